#pragma once
// Dims a price button to the disabled look (40 %: face, coin and number alike) while the
// balance is below its price, looked at whenever the button shows and the wallet's balance
// changes. The button stays pressable: a press without the coins says so.
#include <functional>

#include "engine/core/Component.h"

class PriceDim : public engine::Component {
public:
    std::function<int()> price;  // read at each look: a mode's price is known only once its page is filled

    void awake() override;
    void onEnable() override;
    void start() override;

    // The opacity the button takes with that balance.
    float alphaFor(int balance) const;

private:
    void look(int balance);
};
