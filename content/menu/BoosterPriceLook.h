#pragma once
// Greys a shop buy button out while the balance is below its price, looked at whenever the
// button shows and the wallet's balance changes; the button stays pressable (a press without
// the coins only logs).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BoosterPriceLook : public engine::Component {
public:
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> price;
    int amount = 0;
    engine::Color affordableFace;
    engine::Color affordableInk;
    engine::Color shortFace;
    engine::Color shortInk;

    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void look(int balance);
};
