#include "content/menu/DailyWindow.h"

#include <string>
#include <vector>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/ButtonGetCoin.h"
#include "economy/DailyManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "frame/StoredKeys.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

constexpr Vec2 kCard{1680.0f, 740.0f};  // clear of the coin badge above it
constexpr Vec2 kDay{232.0f, 420.0f};
constexpr float kDayStep = kDay.x + kGap;
constexpr float kRim = 6.0f;  // the lit edge of today's card
constexpr int kCoins[] = {100, 150, 200, 250, 300, 500};
constexpr engine::Color kCoinInk = engine::Color::rgba8(0xFF, 0xC8, 0x3D);
// Lighter than the usual cover: a covered day's coins stay readable (the card itself is
// shown disabled beneath it).
constexpr engine::Color kDayCover = engine::Color::rgba8(0x14, 0x12, 0x1F, 110);

// One day card: the button with the lit rim, the day's name, a coin and its amount; above
// it the cover over days that cannot be collected now (beside the button, not inside it, so
// it takes the pointer from it) and the tick shown once collected.
ButtonGetCoin* dayCard(GameObject* card, int index) {
    float x = (static_cast<float>(index) - 2.5f) * kDayStep;
    std::string number = std::to_string(index + 1);
    GameObject* slot = placed(card, "Day" + number, {0.5f, 0.5f}, {x, 30.0f}, kDay);
    GameObject* o = filled(slot, "btnDay" + number);
    plate(o, colors::kHighlight, kButtonRadius + kRim, kButtonShadow);
    auto* button = o->addComponent<engine::Button>();
    auto* day = o->addComponent<ButtonGetCoin>();
    day->btn = button;

    GameObject* face = filled(o, "Face", kRim);
    plate(face, colors::kPlate, kButtonRadius);
    day->txtTitle = valueLabel(placed(face, "txtTitle", {0.5f, 0.0f}, {0.0f, 28.0f}, {kDay.x - 32.0f, 60.0f}),
                               type::kButton, colors::kText);
    icon(placed(face, "Coin", {0.5f, 0.5f}, {0.0f, -10.0f}, {120.0f, 120.0f}), IconKind::Coin, kCoinInk);
    engine::Text* amount = valueLabel(placed(face, "txtCoin", {0.5f, 1.0f}, {0.0f, -40.0f}, {kDay.x - 32.0f, 72.0f}),
                                      type::kHeading, kCoinInk);
    amount->tabularDigits = true;
    day->txtCoin = amount;

    GameObject* block = filled(slot, "Block");
    rectOf(block).stacks = true;  // covers the day it locks
    plate(block, kDayCover, kButtonRadius + kRim)->raycastTarget = true;
    day->block = block;

    GameObject* tick = placed(slot, "Collected", {0.5f, 0.5f}, {0.0f, -10.0f}, {120.0f, 120.0f});
    plate(tick, colors::kSuccess, 60.0f)->circle = true;
    icon(placed(tick, "Tick", {0.5f, 0.5f}, {}, {kIcon, kIcon}), IconKind::Tick, colors::kText);
    tick->setActive(false);
    day->tick = tick;
    return day;
}

}  // namespace

GameObject* buildDailyWindow(GameObject* canvas) {
    engine::Engine& engine = canvas->engine();
    // Every field is set before any of the components wakes up.
    engine.beginConstruction();
    GameObject* window = filled(canvas, "DailyWindow");
    window->addComponent<engine::Panel>();
    GameObject* card = panelCard(window, kCard);
    label(placed(card, "txtDaily", {0.5f, 0.0f}, {0.0f, 40.0f}, {kCard.x - 360.0f, 128.0f}), "Daily reward",
          type::kHeading, colors::kText);
    label(placed(card, "txtDailyHint", {0.5f, 1.0f}, {0.0f, -56.0f}, {kCard.x - 160.0f, 60.0f}),
          "Come back every day for more coins", type::kBody, colors::kMuted);

    std::vector<engine::Ref<ButtonGetCoin>> days;
    for (int i = 0; i < static_cast<int>(StoredKeys::RewardDays.size()); ++i) days.emplace_back(dayCard(card, i));

    GameObject* close = placed(card, "btnCloseDaily", {0.0f, 0.0f}, {40.0f, 40.0f}, {120.0f, 120.0f});
    engine::Button* closeButton = iconButton(close, IconKind::Back, secondaryLook());
    closeButton->backAction = true;

    auto* manager = window->addComponent<DailyManager>();
    manager->winDaily = window;
    manager->btnGetCoin = std::move(days);
    for (std::string_view key : StoredKeys::RewardDays) manager->nameDay.emplace_back(key);
    manager->Coins.assign(std::begin(kCoins), std::end(kCoins));
    engine::Ref<DailyManager> ref(manager);
    closeButton->onClick.addListener([ref] {
        if (DailyManager* m = ref.get()) m->clickBackDaily();
    });
    engine.endConstruction();
    return window;
}
