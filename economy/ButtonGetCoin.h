#pragma once
// One step of the daily reward: its day name (the localization key of its title and the
// stored key of its collected flag), its coins, the collect button and the cover shown while
// the step cannot be collected. A tap collects the step once, and the window closes 1.5 s of
// real time later. The window that owns the steps installs what a collection does to it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ButtonGetCoin : public engine::Component {
public:
    static constexpr float kCloseDelay = 1.5f;  // real seconds

    std::string day;
    std::string coin;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> block;
    // Shown while the step's reward has been collected (optional).
    engine::Ref<engine::GameObject> tick;
    // Called once per collection, after the coins are paid: what else a collected day
    // gives is the scene's to bind.
    engine::UiEvent<> onCollected;
    // Installed by the owning window: `onCollecting(day)` runs as the step is collected,
    // before its coins are paid; `onCloseDue` when the window is due to close.
    std::function<void(const std::string&)> onCollecting;
    std::function<void()> onCloseDue;

    void _Start(std::string nameDay, int _coin);
    void _blockButton(bool state);
    // Reads the stored collected flag.
    bool check__();
    void onClickBtn();

    bool collected() const { return coinGeted; }

private:
    engine::Routine delay();
    void showTick();

    bool coinGeted = false;
    bool bound_ = false;
};
