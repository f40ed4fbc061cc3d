/*
 * Packs a camera's state into a plain view and picks the camera that shows the scene.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

CameraView Camera::view() const {
    return {transform().position().xy(), orthographicSize_, background_};
}

Camera* Camera::findMain(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : engine.enabledOfType<Camera>()) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
        // Only a fallback: a tagged camera later in the list still wins.
        if (!first) first = camera;
    }
    return first;
}

}  // namespace engine
