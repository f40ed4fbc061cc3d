#pragma once
// The booster shop's shelf inside "GUIBoosters": one card per booster kind (picture, name,
// what it does, the owned count "X n" and a buy button "btnBuyHealth", "btnBuyStrength",
// "btnBuyKill" showing the price), the shop's Booster_Item on the panel and its purchase
// pop-up. The panel's coin label is the menu's coin badge, set by the menu.
#include <array>

namespace engine {
class GameObject;
}

void buildBoosterShelf(engine::GameObject* panel, engine::GameObject* card);

// The price in coins of one booster, in the stored counts' order: health, strength, kill.
inline constexpr std::array<int, 3> kBoosterPrices{150, 200, 300};
