/*
 * Sets a button's alpha from whether a balance covers its price. A coin event brings its own
 * total, while showing and starting read CoinManager's balance; look recomputes the alpha from
 * scratch.
 */
#include "content/menu/PriceDim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"

void PriceDim::awake() {
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged& e) { look(e.total); });
}

void PriceDim::onEnable() { look(CoinManager::coin); }

void PriceDim::start() { look(CoinManager::coin); }

float PriceDim::alphaFor(int balance) const {
    // With no price callback the amount is 0, so a balance of 0 dims nothing.
    int amount = price ? price() : 0;
    return balance >= amount ? 1.0f : engine::Selectable::kDisabledAlpha;
}

void PriceDim::look(int balance) {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) rect->alpha = alphaFor(balance);
}
