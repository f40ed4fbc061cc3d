#pragma once
// One booster button on the pause screen: shows how many of its kind the player owns, is
// pressable only while that is above 0, and fires the booster through the call the scene
// installs with the fight's booster manager.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class BoosterScript : public engine::Component {
public:
    std::function<void(int)> fire;  // fires the booster of the given kind; none fires nothing
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> txtInfo;
    int index = 0;  // the booster kind: 0 health, 1 strength, 2 kill

    void awake() override;

    // Shows the count and enables the button exactly when it is above 0.
    void setInfo(int value);
    void checkEnable();
    void OnClickBtn();

    int shownValue() const { return Value; }

private:
    int Value = 0;
    bool state = false;
};
