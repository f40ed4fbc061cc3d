#pragma once
// A floating text of a pool: shows its text rising and fading (the text motion's own rise and
// time), and after 1 s of game time hides its item and rewinds the motion, so that it starts
// from the beginning when shown again. The text sits on a child of the item, which the
// motion moves from the child's place at creation (a little above the item, so that the text
// clears the effect it labels).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "presentation/TextBox.h"

namespace engine {
class TextRenderer;
class FloatingText;
}  // namespace engine

class TitleSkillEffect : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.0f;

    engine::Ref<engine::TextRenderer> txtTitle;
    engine::Ref<engine::FloatingText> anim;
    // An optional dark copy of the title drawn behind it, so that the text reads over white
    // flashes and sparks; it follows the title's text, motion, size and fading.
    engine::Ref<engine::TextRenderer> txtShadow;

    void awake() override;
    void lateUpdate() override;
    void SetText(const std::string& text);

    // The text is rising and not yet faded out.
    bool floating() const;
    // Game seconds until it has faded out; 0 when it is not floating.
    float secondsLeft() const;
    // The box the title and its shadow will cover `seconds` of game time from now, at the
    // largest size of the motion's pop, showing `text`. A text that is not floating is taken
    // as shown now from where it stands.
    presentation::TextBox boxAfter(float seconds, std::string_view text) const;
    // The same for the text it shows.
    presentation::TextBox boxAfter(float seconds) const;

private:
    engine::Vec3 restPosition{};
    engine::Vec3 shadowOffset{};
    float titleHeight = 0.0f;
    float titleAlpha = 1.0f;
    float shadowAlpha = 1.0f;
    engine::RoutineHandle hiding;
    engine::Routine hideLater();
    void rewind();
};

// Marks the coin text's template; it carries no behaviour.
class EffectTextCoin : public engine::Component {};
