#include "content/menu/HubPanel.h"

#include <functional>
#include <string>

#include "content/menu/StartAction.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "modes/ContinueScript.h"
#include "modes/Multiplayer.h"

using engine::GameObject;
using engine::Vec2;
using screens::placed;
namespace colors = screens::colors;
namespace type = screens::type;

namespace {

constexpr Vec2 kContinue{820.0f, 600.0f};
constexpr Vec2 kWay{640.0f, 130.0f};
constexpr float kColumnGap = 80.0f;
constexpr Vec2 kVersusCard{900.0f, 680.0f};
// The continue card and the column of ways sit side by side, centred together.
constexpr float kRowWidth = kContinue.x + kColumnGap + kWay.x;

template <class T>
std::function<void()> call(T* target, void (T::*action)()) {
    engine::Ref<T> ref(target);
    return [ref, action] {
        if (T* t = ref.get()) (t->*action)();
    };
}

// The big continue card: what was played last and the best endless run.
void continueCard(GameObject* hub, ContinueScript* script) {
    float x = (kContinue.x - kRowWidth) * 0.5f;
    GameObject* o = placed(hub, "btnContinue", {0.5f, 0.5f}, {x, 40.0f}, kContinue);
    screens::ButtonLook look = screens::primaryLook();
    screens::plate(o, look.face, screens::kPanelRadius, screens::kPanelShadow);
    o->addComponent<engine::Button>()->onClick.addListener(call(script, &ContinueScript::OnClickContinue));
    screens::icon(placed(o, "Icon", {0.5f, 0.0f}, {0.0f, 56.0f}, {150.0f, 150.0f}), IconKind::Play, look.ink);
    screens::label(placed(o, "Caption", {0.5f, 0.0f}, {0.0f, 230.0f}, {kContinue.x - 64.0f, 90.0f}), "Continue",
                   type::kHeading, look.ink);
    script->txtInfo = screens::valueLabel(placed(o, "txtInfo", {0.5f, 0.0f}, {0.0f, 340.0f}, {kContinue.x - 64.0f, 64.0f}),
                                          type::kButton, look.ink);
    GameObject* best = placed(o, "BestKill", {0.5f, 1.0f}, {0.0f, -40.0f}, {kContinue.x - 96.0f, 110.0f});
    screens::plate(best, colors::kSecondary, screens::kButtonRadius);
    screens::icon(placed(best, "Icon", {0.0f, 0.5f}, {28.0f, 0.0f}, {56.0f, 56.0f}), IconKind::Kill, colors::kHighlight);
    engine::Text* kills = screens::valueLabel(placed(best, "txtbestKIll", {0.0f, 0.5f}, {100.0f, 0.0f},
                                                     {kContinue.x - 96.0f - 128.0f, 64.0f}),
                                              type::kBody, colors::kText);
    kills->tabularDigits = true;
    script->txtbestKIll = kills;
}

engine::Button* way(GameObject* hub, const char* name, int row, IconKind icon, const char* key) {
    float x = (kRowWidth - kWay.x) * 0.5f;
    float y = 40.0f - kContinue.y * 0.5f + kWay.y * 0.5f + row * (kWay.y + (kContinue.y - 4.0f * kWay.y) / 3.0f);
    return screens::wideButton(placed(hub, name, {0.5f, 0.5f}, {x, y}, kWay), icon, key, screens::secondaryLook());
}

// The two-player sub-menu: the classic match and the boxer match, over the hub.
Multiplayer* versusMenu(GameObject* hub) {
    GameObject* panel = screens::filled(hub, "GUIMultiplayer");
    panel->addComponent<engine::Panel>();
    auto* multiplayer = hub->addComponent<Multiplayer>();
    multiplayer->GUIMultiplayer = panel;
    GameObject* card = screens::panelCard(panel, kVersusCard);
    screens::label(placed(card, "txtTitle", {0.5f, 0.0f}, {0.0f, 48.0f}, {kVersusCard.x - 96.0f, 100.0f}), "Two players",
                   type::kHeading, colors::kText);
    struct Entry {
        const char* name;
        IconKind icon;
        const char* key;
        void (Multiplayer::*action)();
    };
    const Entry entries[] = {{"btnClassic", IconKind::Joystick, "Classic match", &Multiplayer::click_classic},
                             {"btnBoxer", IconKind::Strength, "Boxer match", &Multiplayer::click_Boxer}};
    float y = 190.0f;
    for (const Entry& e : entries) {
        GameObject* o = placed(card, e.name, {0.5f, 0.0f}, {0.0f, y}, {kWay.x, kWay.y});
        screens::wideButton(o, e.icon, e.key, screens::primaryLook())
            ->onClick.addListener(call(multiplayer, e.action));
        y += kWay.y + screens::kGap;
    }
    GameObject* back = placed(card, "btnBackMultiplayer", {0.5f, 1.0f}, {0.0f, -48.0f}, {420.0f, screens::kTarget});
    engine::Button* button = screens::wideButton(back, IconKind::Back, "Back", screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(call(multiplayer, &Multiplayer::back_multiplayer));
    // Takes the pointer while a match loads.
    GameObject* block = screens::filled(panel, "panelBlock");
    screens::plate(block, colors::kCover, 0.0f)->raycastTarget = true;
    multiplayer->panelBlock = block;
    block->setActive(false);
    panel->setActive(false);
    return multiplayer;
}

}  // namespace

GameObject* buildHubPanel(GameObject* canvas) {
    GameObject* hub = screens::filled(canvas, "GUIContinue");
    screens::label(placed(hub, "txtTitle", {0.5f, 0.0f}, {0.0f, screens::kSafeMargin}, {1000.0f, 120.0f}), "One player",
                   type::kHeading, colors::kText);
    continueCard(hub, hub->addComponent<ContinueScript>());
    way(hub, "btnModes", 0, IconKind::List, "Modes")->onClick.addListener(menu::startAction(&StartManager::activeSelectMode));
    way(hub, "btnEndless", 1, IconKind::Kill, "Endless")
        ->onClick.addListener(menu::startAction(&StartManager::click_EndlessMode));
    way(hub, "btnTwoPlayer", 2, IconKind::Joystick, "Two players")
        ->onClick.addListener(menu::startAction(&StartManager::click_2Player));
    engine::Button* versus = way(hub, "btnVersus", 3, IconKind::Strength, "Versus modes");
    GameObject* back = placed(hub, "btnBackHub", {0.0f, 0.0f}, {screens::kSafeMargin, screens::kSafeMargin},
                              {120.0f, 120.0f});
    engine::Button* button = screens::iconButton(back, IconKind::Back, screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(menu::startAction(&StartManager::click_Back_Continue));
    versus->onClick.addListener(call(versusMenu(hub), &Multiplayer::clickMultiplayer));
    return hub;
}
