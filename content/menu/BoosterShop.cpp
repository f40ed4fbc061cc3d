/*
 * Builds the booster shop's row of three cards and its purchase pop-up. A table here gives each
 * card its button name, icon and texts, while the stored key and the price come from two other
 * arrays read at the same index, so all three must keep one order. Each card carries an
 * Item_Booster with its key, price, count label and button, and the panel's Booster_Item is handed
 * the pop-up.
 */
#include "content/menu/BoosterShop.h"

#include <array>
#include <string>

#include "content/menu/PriceDim.h"
#include "content/menu/PurchasePopup.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/Booster_Item.h"
#include "economy/EventAnimBuyCompleted.h"
#include "economy/Item_Booster.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/StoredKeys.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using namespace screens;

namespace {

// The name also becomes part of the card object's name ("Item_" and the key), so changing a
// language key renames that object too.
struct Shelf {
    const char* button;
    IconKind icon;
    const char* name;  // language key: the card's title and the pop-up's text
    const char* what;  // language key: what the booster does
};

// In the stored counts' order: health, strength, kill.
constexpr std::array<Shelf, 3> kShelves{{
    {"btnBuyHealth", iconFor(IconMeaning::Health), "Health", "Full health, once a fight"},
    {"btnBuyStrength", iconFor(IconMeaning::Power), "Power", "Double damage for the fight"},
    {"btnBuyKill", iconFor(IconMeaning::KillAll), "Kill all", "Every enemy falls at once"},
}};

constexpr Vec2 kCard{420.0f, 420.0f};
constexpr Vec2 kBuy{300.0f, kTarget};
// The pop-up's plate goes over the shop's title (its middle this far below the card's top),
// in place of it for a moment.
constexpr float kTitleMiddle = 112.0f;
constexpr engine::Color kCoinInk = engine::Color::rgba8(0xFF, 0xC8, 0x3D);

// The buy button: a coin and the price, dimmed while the balance falls short.
engine::Button* buyButton(GameObject* card, const Shelf& shelf, int amount) {
    // Anchored to the card's bottom edge with y running downwards, so the negative offset lifts
    // the button into the card.
    GameObject* o = placed(card, shelf.button, {0.5f, 1.0f}, {0.0f, -16.0f}, kBuy);
    ButtonLook look = primaryLook();
    plate(o, look.face, kButtonRadius, kButtonShadow);
    auto* button = o->addComponent<engine::Button>();
    icon(placed(o, "Coin", {0.0f, 0.5f}, {28.0f, 0.0f}, {60.0f, 60.0f}), IconKind::Coin, kCoinInk);
    // The label starts at 100, past the coin that ends at 28 + 60 = 88, and is 300 - 128 = 172
    // wide, which leaves the same 28 at the right as the coin has at the left.
    engine::Text* price =
        valueLabel(placed(o, "txtPrice", {0.0f, 0.5f}, {100.0f, 0.0f}, {kBuy.x - 128.0f, 72.0f}), type::kButton, look.ink);
    price->tabularDigits = true;
    price->setText(std::to_string(amount));
    // The function returns the amount copied when the card was built; a later change to the item's
    // price would reach neither this nor the label.
    o->addComponent<PriceDim>()->price = [amount] { return amount; };
    return button;
}

// The rows are measured down from the card's top: icon 16 to 104, name 112 to 166, description 168
// to 202, owned count from 206. A taller row has to push the ones below it down.
void boosterCard(GameObject* shelfRow, const Shelf& shelf, std::string_view key, int price, float x) {
    GameObject* card = placed(shelfRow, std::string("Item_") + shelf.name, {0.5f, 0.5f}, {x, 0.0f}, kCard);
    plate(card, colors::kPlate, kPanelRadius);
    icon(placed(card, "Icon", {0.5f, 0.0f}, {0.0f, 16.0f}, {88.0f, 88.0f}), shelf.icon, colors::kHighlight);
    label(placed(card, "txtName", {0.5f, 0.0f}, {0.0f, 112.0f}, {kCard.x - 32.0f, 54.0f}), shelf.name, type::kButton,
          colors::kText);
    label(placed(card, "txtWhat", {0.5f, 0.0f}, {0.0f, 168.0f}, {kCard.x - 48.0f, 34.0f}), shelf.what, type::kCaption,
          colors::kMuted);
    engine::Text* owned =
        valueLabel(placed(card, "txtValue", {0.5f, 0.0f}, {0.0f, 206.0f}, {kCard.x - 32.0f, type::kHeading}), type::kHeading,
                   colors::kHighlight);
    owned->tabularDigits = true;
    auto* item = card->addComponent<Item_Booster>();
    item->txtValue = owned;
    item->key_Booster = std::string(key);
    item->keyUI = shelf.name;
    item->price = price;
    item->btnBuy = buyButton(card, shelf, price);
}

}  // namespace

void buildBoosterShelf(GameObject* panel, GameObject* card) {
    auto* shop = panel->addComponent<Booster_Item>();
    // Three cards with two spaces of 2 * kGap between them.
    constexpr float kWidth = 3.0f * kCard.x + 4.0f * kGap;
    GameObject* row = placed(card, "Items", {0.5f, 0.5f}, {0.0f, 4.0f}, {kWidth, kCard.y});
    for (std::size_t i = 0; i < kShelves.size(); ++i) {
        // Steps of -1, 0 and 1 centre the row on its middle card. The 1.0f is the middle index of
        // three, so a fourth card needs a change here and in kWidth.
        float x = (static_cast<float>(i) - 1.0f) * (kCard.x + kGap * 2.0f);
        boosterCard(row, kShelves[i], StoredKeys::Boosters[i], kBoosterPrices[i], x);
    }
    EventAnimBuyCompleted* popup = buildPurchasePopup(panel);
    // The pop-up must come back with its panel already set, since the reference is used at once.
    RectTransform& popupRect = rectOf(popup->panel.get());
    Vec2 cardSize = rectOf(card).size;
    // The offset counts from the centre, so half the card's height is taken off: a card 800 high
    // gives 112 - 400 = -288, which is 112 below its top. The plate keeps its own height and ends
    // 80 short of the card at each side.
    popupRect.place({0.5f, 0.5f}, {0.0f, kTitleMiddle - cardSize.y * 0.5f}, {cardSize.x - 160.0f, popupRect.size.y});
    shop->eventbuy = popup;
}
