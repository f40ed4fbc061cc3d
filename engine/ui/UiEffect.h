#pragma once
// Shows and hides a UI object with motion: a scale from `fromScale`, a fade from clear, a
// slide from `slideFrom` (reference units away), each on or off. Runs on real time, so
// it plays while the game's time scale is 0.
//
// Shown and hidden stay the object's activation: activating the object plays the show
// effect (with playOnEnable); hide() plays the hide effect and then deactivates it. rewind()
// starts the running effect again from its beginning.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiEffect : public Component {
public:
    UiEffect() { ignoreContacts(); }

    bool scale = true;
    bool fade = true;
    float fromScale = 0.9f;
    Vec2 slideFrom;  // zero: no slide
    // How far past the end an easing swings back from (0: none; 0.1 a small overshoot).
    float overshoot = 0.0f;
    float showSeconds = 0.25f;
    float hideSeconds = 0.15f;
    bool playOnEnable = true;

    UiEvent<> onShown;
    UiEvent<> onHidden;

    enum class Phase { Idle, Showing, Hiding };
    Phase phase() const { return phase_; }
    // 0 at the start of the running effect, 1 at its end (1 when idle).
    float progress() const;

    // Activates the object and plays the show effect from the start (again, when it is
    // shown already); while hiding, it turns back from where it is; while showing, it goes on.
    void show();
    // Plays the hide effect, then deactivates the object; at once when it is not visible;
    // while showing, it turns back from where it is.
    void hide();
    // The running effect starts again from its beginning.
    void rewind();

    void onEnable() override;
    void update() override;

private:
    void begin(Phase phase);
    void turnAround(Phase phase);
    // How far towards shown the object is: 0 hidden, 1 shown.
    float shownAmount() const;
    void apply();
    void finish();

    Phase phase_ = Phase::Idle;
    float elapsed_ = 0.0f;
    std::uint64_t begunFrame_ = 0;
};

}  // namespace engine
