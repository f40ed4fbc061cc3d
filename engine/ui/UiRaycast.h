#pragma once
// What the pointer would hit: the visible pointer targets of every canvas, topmost first.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Engine;
class GameObject;

struct UiTarget {
    GameObject* object = nullptr;
    UiFrame frame;
};

// Objects that take the pointer: an enabled PointerTarget (widget, panel, scroll view) or a
// Graphic marked as a raycast target.
bool takesPointer(const GameObject& object);
// Every visible target, the one drawn last first.
std::vector<UiTarget> uiTargets(Engine& engine, Vec2 output);
// The topmost target under a pixel.
std::optional<UiTarget> uiRaycast(Engine& engine, Vec2 pixel, Vec2 output);
// The output size the UI lays out on: the input system's, else the reference resolution.
Vec2 uiOutputSize(Engine& engine);

}  // namespace engine
