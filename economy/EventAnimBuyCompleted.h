#pragma once
// The purchase pop-up: a short message ("Health +1", "+ 50") that pops in, stays a moment
// and goes away by itself. Hidden until a text is set.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class UiEffect;
}  // namespace engine

class EventAnimBuyCompleted : public engine::Component {
public:
    static constexpr float kHoldSeconds = 1.0f;  // real seconds shown between the pop in and out

    engine::Ref<engine::Text> txtTitle;
    // The pop-up's motion, on `panel`: its end puts the pop-up away.
    engine::Ref<engine::UiEffect> anim;
    engine::Ref<engine::GameObject> panel;

    void start() override;

    // Shows `text` followed by " +1".
    void setText(const std::string& text);
    // Shows `text` as it is.
    void setTextCoin(const std::string& text);
    // Stops the motion and hides the panel; bound to the end of the motion.
    void disableAnim();

private:
    void play(std::string shown);
    engine::Routine delayHide();

    bool bound_ = false;
    engine::RoutineHandle hold_;
};
