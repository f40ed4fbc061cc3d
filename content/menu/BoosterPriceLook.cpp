#include "content/menu/BoosterPriceLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"

void BoosterPriceLook::update() {
    bool affordable = CoinManager::coin >= amount;
    if (engine::Image* f = face.get()) f->color = affordable ? affordableFace : shortFace;
    if (engine::Text* p = price.get()) p->color = affordable ? affordableInk : shortInk;
}
