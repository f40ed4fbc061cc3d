#pragma once
// The game-speed slider of the options: shows the stored "GAMESPEED" on the slider and as
// "灵敏度: " + the value (again in a new language when it changes), and stores each change
// rounded to one decimal place. The stored value takes effect at the next level start.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class SpeedgameScript : public engine::Component {
public:
    static constexpr const char* kCaptionKey = "灵敏度: ";

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtInfo;

    void start() override;
    void update() override;
    // Bound to the slider's value change.
    void onChangeValue();

private:
    void show(float value);
    float shown_ = 0.0f;
    unsigned revision_ = 0;  // the language revision of the label
};
