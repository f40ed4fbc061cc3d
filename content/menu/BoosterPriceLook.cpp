/*
 * Recolours a buy button's face and price by comparing a balance with the amount; a balance equal
 * to the amount counts as affordable.
 */
#include "content/menu/BoosterPriceLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"

void BoosterPriceLook::awake() {
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged& e) { look(e.total); });
}

void BoosterPriceLook::onEnable() { look(CoinManager::coin); }

void BoosterPriceLook::start() { look(CoinManager::coin); }

void BoosterPriceLook::look(int balance) {
    bool affordable = balance >= amount;
    // The two references are checked separately, so a button with only one of them still gets that
    // one coloured.
    if (engine::Image* f = face.get()) f->color = affordable ? affordableFace : shortFace;
    if (engine::Text* p = price.get()) p->color = affordable ? affordableInk : shortInk;
}
