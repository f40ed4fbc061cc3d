/*
 * Drains the bridge's two queues from an input hook and routes each message to the components of
 * the object it names. The hook first logs the notes on unreadable messages, then looks up each
 * message's object and offers the message to its targets. A message that nobody takes ends as a
 * warning, and the loop goes on with the next.
 */
#include "engine/platform/DeviceBridgeHook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTarget.h"

namespace engine {
namespace {

std::string describe(const BridgeMessage& message) {
    return message.object + "." + message.method + "(\"" + message.argument + "\")";
}

void deliver(Engine& engine, const BridgeMessage& message) {
    GameObject* object = engine.find(message.object);
    if (!object) {
        Log::warning("Device message " + describe(message) + " dropped: no active object named '" + message.object +
                     "'");
        return;
    }
    bool taken = false;
    // The list is a copy: a target may add or destroy components while it handles the message.
    for (MessageTarget* target : object->getComponents<MessageTarget>()) {
        // Every target is offered the message, even after one has taken it; `taken` only decides
        // whether the warning below is logged.
        if (target->receiveMessage(message.method, message.argument)) taken = true;
    }
    if (!taken) {
        Log::warning("Device message " + describe(message) + " dropped: nothing on '" + message.object +
                     "' takes that method with that argument");
    }
}

}  // namespace

void deliverDeviceMessages(Engine& engine, DeviceBridge& bridge) {
    for (const std::string& why : bridge.takeUnreadable()) Log::warning("Device message dropped: " + why);
    for (const BridgeMessage& message : bridge.takeMessages()) deliver(engine, message);
}

void connectDeviceBridge(Engine& engine, DeviceBridge& bridge) {
    engine.setService<DeviceBridge>(&bridge);
    engine.addInputHook([&engine, &bridge] { deliverDeviceMessages(engine, bridge); });
}

}  // namespace engine
