/*
 * Turns the rectangle's pixel frame into fractions of the output for the joystick. When the stick
 * or its frame is missing, or the output is empty, the stick keeps its last placement.
 */
#include "content/screens/StickPlacement.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"

void StickPlacement::follow() {
    auto* stick = getComponent<engine::OnScreenJoystick>();
    if (!stick) return;
    engine::Vec2 output = engine::uiOutputSize(engine());
    std::optional<engine::UiFrame> frame = engine::Canvas::locate(gameObject(), output);
    if (!frame || output.x <= 0.0f || output.y <= 0.0f) return;
    engine::Rect pixels = frame->pixels();
    engine::Vec2 center = pixels.center();
    stick->anchor = {center.x / output.x, center.y / output.y};
    // The radius is a fraction of the output's height: a 300 pixel square on a 1080 high output
    // gives 150 / 1080, about 0.139.
    stick->radius = 0.5f * std::min(pixels.size().x, pixels.size().y) / output.y;
}
