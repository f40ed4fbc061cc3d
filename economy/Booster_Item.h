#pragma once
// The booster shop panel: shows the coin balance, reloaded from the stored settings whenever
// the panel opens and following the wallet's changes, and holds the purchase pop-up its
// items play.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class EventAnimBuyCompleted;

class Booster_Item : public engine::Component {
public:
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<EventAnimBuyCompleted> eventbuy;

    void awake() override;
    void onEnable() override;

    // Shows the balance in memory in txtCoin.
    void showCoin();
};
