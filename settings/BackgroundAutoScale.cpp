/*
 * Sends every fit through autoScale, which starts again from a scale of 1, so repeated fits do not
 * compound.
 */
#include "settings/BackgroundAutoScale.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRaycast.h"

void BackgroundAutoScale::onEnable() { autoScale(); }

void BackgroundAutoScale::start() { startCoroutine(delayFit()); }

void BackgroundAutoScale::lateUpdate() {
    if (_update) autoScale();
}

engine::Routine BackgroundAutoScale::delayFit() {
    co_await engine::WaitForSecondsRealtime{kRefitDelay};
    autoScale();
}

void BackgroundAutoScale::autoScale() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::findMain(engine());
    if (!sprite || !camera) return;
    engine::Transform& self = transform();
    self.setLocalScale({1.0f, 1.0f});
    engine::Vec2 bounds = sprite->size();
    engine::Vec2 screen = engine::uiOutputSize(engine());
    float viewHeight = 2.0f * camera->orthographicSize();
    // An empty sprite or screen keeps the scale of 1 and avoids dividing by zero.
    if (bounds.x <= 0.0f || bounds.y <= 0.0f || screen.y <= 0.0f) return;
    engine::Vec2 scale{1.0f, 1.0f};
    if (!noneX) {
        // On a 1920 by 1080 screen with an orthographic size of 5, the view is 10 high and 1920 *
        // 10 / 1080 = 17.8 wide; a sprite 8 wide gets 2.22.
        scale.x = screen.x * (viewHeight / screen.y) / bounds.x;
        xWidth = scale;
    }
    if (!noneY) {
        scale.y = viewHeight / bounds.y;
        yHeight = scale;
    }
    self.setLocalScale(scale);
}
