#pragma once
// One on/off switch of the options ("MUSIC", "SOUND" or "VIBRATION"): shows its on or off
// face for the stored value, and a press flips it, stores it and has the audio controller
// apply it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class OptionChil : public engine::Component {
public:
    std::string key;
    std::vector<engine::Ref<engine::Button>> bttn;
    engine::Ref<engine::GameObject> go_On;
    engine::Ref<engine::GameObject> go_Off;

    void start() override;
    void changeStatus(bool status);
    void OnClickButton();
    void UpToPref();

    bool status() const { return _status; }

private:
    bool _status = false;
};
