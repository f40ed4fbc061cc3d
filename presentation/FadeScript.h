#pragma once
// The full-screen fade between screens, on real time: loadIn uncovers the screen (opaque to
// clear), loadOut covers it (clear to opaque). Clicks are blocked while a fade runs and
// after a fade-out.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class FadeScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> blockClick;  // the input blocker
    engine::Ref<engine::Image> img;             // the full-screen image
    engine::Color32 colorNormal{0, 0, 0, 255};  // the fade colour

    void awake() override;
    void update() override;

    void setAlpha(std::uint8_t value);
    void loadIn(float duration);
    void loadOut(float duration);
    void offblock();

    bool fadingIn() const { return isLoadIn; }
    bool fadingOut() const { return isLoadOut; }
    engine::Color32 color() const { return colorTemp; }

private:
    float timer = 0.0f;    // fade-in elapsed
    float timerII = 0.0f;  // fade-out elapsed
    float timeMax = 0.0f;
    bool isLoadIn = false;
    bool isLoadOut = false;
    bool isPlay = false;  // the last fade was a fade-in
    engine::Color32 colorTemp;
};
