#pragma once
// One step of the pre-fight countdown (also the win and loss banner): sets the label,
// shows it and restarts its pop, a show effect on real time from 160 % to 100 % in 0.3 s.
// The last step of the countdown shows in the highlight colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class UiEffect;
}  // namespace engine

class CountdownReadyEffect : public engine::Component {
public:
    static constexpr float kPopFrom = 1.6f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr engine::Color32 kHighlight{0xF2, 0xD1, 0x6B, 255};

    engine::Ref<engine::Text> txtNumber;
    // The label's pop; when the scene gives none, the label's own show effect, else one made
    // on the label at creation.
    engine::Ref<engine::UiEffect> anim;
    engine::Color32 colorNormal{255, 255, 255, 255};

    void awake() override;
    void start() override;

    // Shows `text`; `highlight` gives it the highlight colour.
    void setText(const std::string& text, bool highlight = false);
};
