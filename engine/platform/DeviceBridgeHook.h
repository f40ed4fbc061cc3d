#pragma once
// Hooks a device bridge into an engine: the bridge becomes the engine's DeviceBridge service,
// and at the start of every frame (the input phase) the messages queued since the last one
// go to the MessageTarget components of the active object they name. A message that finds no
// such object, or that no target takes (unknown method, argument that does not fit), is
// dropped with one warning line. Messages posted during a frame or a scene load wait for the
// next frame, so they reach what is in the scene then.
//
// The bridge must outlive the engine's frames; whoever owns both (the game session) keeps
// the bridge until the engine is gone.
#include "engine/core/Engine.h"
#include "engine/platform/DeviceBridge.h"

namespace engine {

void connectDeviceBridge(Engine& engine, DeviceBridge& bridge);

// Delivers what the bridge holds now (the input hook's work).
void deliverDeviceMessages(Engine& engine, DeviceBridge& bridge);

}  // namespace engine
