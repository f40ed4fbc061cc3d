// The coin balance, in the top right corner of every menu panel.
#include <string>

#include "content/menu/CoinBadge.h"
#include "content/menu/MenuPanels.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"

using engine::Vec2;
using namespace screens;

namespace {
constexpr Vec2 kBadge{340.0f, 96.0f};
constexpr engine::Color kCoinInk = engine::Color::rgba8(0xFF, 0xC8, 0x3D);
}  // namespace

// Shows the present balance first, because the subscription only brings later changes; from then
// on the total comes with the event.
void CoinBadge::start() {
    show(CoinManager::coin);
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged& e) { show(e.total); });
}

void CoinBadge::show(int balance) { setLabel(label, std::to_string(balance)); }

// Returns the number's label for the caller's use; the CoinBadge component on the plate keeps
// writing to that same label.
engine::Text* buildCoinBadge(engine::GameObject* canvas) {
    engine::GameObject* badge =
        placed(canvas, "CoinBadge", {1.0f, 0.0f}, {-kSafeMargin, kSafeMargin}, kBadge);
    // A radius of half the height, 48, rounds the ends fully.
    plate(badge, colors::kHud, kBadge.y * 0.5f);
    icon(placed(badge, "Coin", {0.0f, 0.5f}, {14.0f, 0.0f}, {68.0f, 68.0f}), IconKind::Coin, kCoinInk);
    // Ends 32 inside the right edge and is 340 - 130 = 210 wide, so it begins at 98, clear of the
    // coin that ends at 14 + 68 = 82.
    engine::Text* balance =
        valueLabel(placed(badge, "txtCoin", {1.0f, 0.5f}, {-32.0f, 0.0f}, {kBadge.x - 130.0f, 64.0f}), type::kButton,
                   kCoinInk);
    // A longer number grows to the left, towards the coin, while its last digit stays in place.
    balance->alignment = engine::TextAlign::Right;
    balance->tabularDigits = true;
    badge->addComponent<CoinBadge>()->label = balance;
    return balance;
}
