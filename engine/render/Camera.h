#pragma once
// An orthographic camera on a scene object: it looks at its object's world position, shows
// `orthographicSize` world units above and below the centre and clears to its background.
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public Component {
public:
    Camera() { ignoreContacts(); }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color) { background_ = color; }

    // The camera's current view, read from its object's transform.
    CameraView view() const;
    Vec2 worldToScreen(Vec2 world, OutputSize output) const { return view().worldToScreen(world, output); }
    Vec2 screenToWorld(Vec2 screen, OutputSize output) const { return view().screenToWorld(screen, output); }

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled
    // camera; null when the scene has none.
    static Camera* findMain(const Engine& engine);

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::rgba8(30, 30, 36);
};

}  // namespace engine
