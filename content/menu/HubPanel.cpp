/*
 * Builds the one-player hub: a large continue card, a column of three mode buttons beside it, a
 * back button and a two-player sub-menu that starts hidden. The code here lays out the objects and
 * wires them, while the clicks are carried out by ContinueScript, Multiplayer and StartManager.
 * The builders give the first two scripts the texts, panels and callback they work on, and the
 * buttons' listeners call back into the scripts.
 */
#include "content/menu/HubPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "content/menu/StartAction.h"
#include "content/screens/IconMeaning.h"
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
// Also sizes the match buttons and the height of the round choices in the sub-menu, so a change
// here moves that layout too. Taller than 200, three of them no longer fit beside the 600 tall
// card.
constexpr Vec2 kWay{640.0f, 130.0f};
constexpr float kColumnGap = 80.0f;
constexpr int kWays = 3;  // the column beside the card: modes, endless, two players
constexpr Vec2 kVersusCard{900.0f, 860.0f};
// The continue card and the column of ways sit side by side, centred together.
constexpr float kRowWidth = kContinue.x + kColumnGap + kWay.x;

// Makes a listener that looks the target up through its Ref on each click, so a click after the
// component is gone does nothing instead of using a dangling pointer.
template <class T>
std::function<void()> call(T* target, void (T::*action)()) {
    engine::Ref<T> ref(target);
    return [ref, action] {
        if (T* t = ref.get()) (t->*action)();
    };
}

// The big continue card: what was played last and the best endless run.
void continueCard(GameObject* hub, ContinueScript* script) {
    // The row is 820 + 80 + 640 = 1540 wide and centred, so the card's centre lies at (820 - 1540)
    // / 2 = -360 and the card spans -770 to 50.
    float x = (kContinue.x - kRowWidth) * 0.5f;
    GameObject* o = placed(hub, "btnContinue", {0.5f, 0.5f}, {x, 40.0f}, kContinue);
    screens::ButtonLook look = screens::primaryLook();
    screens::plate(o, look.face, screens::kPanelRadius, screens::kPanelShadow);
    o->addComponent<engine::Button>()->onClick.addListener(call(script, &ContinueScript::OnClickContinue));
    screens::icon(placed(o, "Icon", {0.5f, 0.0f}, {0.0f, 56.0f}, {150.0f, 150.0f}), IconKind::Play, look.ink);
    // "Continue", or on a new profile what the card starts (ContinueScript words it).
    script->txtCaption = screens::valueLabel(placed(o, "txtCaption", {0.5f, 0.0f}, {0.0f, 230.0f}, {kContinue.x - 64.0f, 90.0f}),
                                             type::kHeading, look.ink);
    script->txtInfo = screens::valueLabel(placed(o, "txtInfo", {0.5f, 0.0f}, {0.0f, 340.0f}, {kContinue.x - 64.0f, 64.0f}),
                                          type::kButton, look.ink);
    // With 110 of height and 40 left below, this bar starts at 450 in the 600 tall card, under the
    // info line that ends at 404.
    GameObject* best = placed(o, "BestKill", {0.5f, 1.0f}, {0.0f, -40.0f}, {kContinue.x - 96.0f, 110.0f});
    screens::plate(best, colors::kSecondary, screens::kButtonRadius);
    screens::icon(placed(best, "Icon", {0.0f, 0.5f}, {28.0f, 0.0f}, {56.0f, 56.0f}), iconFor(IconMeaning::BestKills),
                  colors::kHighlight);
    // Starts at 100, past the icon that ends at 28 + 56 = 84; taking off 128 leaves 28 free on the
    // right, equal to the icon's inset on the left.
    engine::Text* kills = screens::valueLabel(placed(best, "txtbestKIll", {0.0f, 0.5f}, {100.0f, 0.0f},
                                                     {kContinue.x - 96.0f - 128.0f, 64.0f}),
                                              type::kBody, colors::kText);
    kills->tabularDigits = true;
    script->txtbestKIll = kills;
}

// Returns the button without a listener; the caller adds the one for its mode.
engine::Button* way(GameObject* hub, const char* name, int row, IconKind icon, const char* key) {
    float x = (kRowWidth - kWay.x) * 0.5f;
    // Spreads the rows so the column's top and bottom line up with the card's: the gap is (600 - 3
    // * 130) / 2 = 105, which centres rows 0, 1 and 2 at y -195, 40 and 275. The 40 in y is the
    // card's own offset, and the two must change together.
    float gap = (kContinue.y - kWays * kWay.y) / (kWays - 1);
    float y = 40.0f - kContinue.y * 0.5f + kWay.y * 0.5f + row * (kWay.y + gap);
    return screens::wideButton(placed(hub, name, {0.5f, 0.5f}, {x, y}, kWay), icon, key, screens::secondaryLook());
}

// One round or the best of three, side by side above the matches: a choice, not an action,
// so both keep the secondary face and the chosen one is ringed in the highlight colour.
void roundsChoice(GameObject* card, Multiplayer* multiplayer) {
    // Two halves and the gap add up to kWay.x, so the pair is as wide as the match buttons below.
    constexpr float kHalf = (kWay.x - screens::kGap) * 0.5f;
    constexpr float kRing = 6.0f;
    struct Choice {
        const char* name;
        const char* key;
        int bestOf;
        float x;
    };
    const Choice choices[] = {{"btnOneRound", "1 round", 1, -(kHalf + screens::kGap) * 0.5f},
                              {"btnBestOfThree", "Best of 3", 3, (kHalf + screens::kGap) * 0.5f}};
    // Both lists keep the order of choices, because showRounds picks the chosen one by index.
    std::vector<engine::Ref<engine::Image>> rings;
    std::vector<engine::Ref<engine::Text>> captions;
    engine::Ref<Multiplayer> menu(multiplayer);
    for (const Choice& c : choices) {
        GameObject* o = placed(card, c.name, {0.5f, 0.0f}, {c.x, 176.0f}, {kHalf, kWay.y});
        // The ring is the rim of this plate left visible around Face. It starts in the face's
        // colour, so it stays unseen until showRounds colours it.
        rings.emplace_back(screens::plate(o, colors::kSecondary, screens::kButtonRadius + kRing, screens::kButtonShadow));
        GameObject* face = screens::filled(o, "Face", kRing);
        screens::plate(face, colors::kSecondary, screens::kButtonRadius);
        captions.emplace_back(screens::label(face, c.key, type::kButton, colors::kMuted));
        int bestOf = c.bestOf;
        o->addComponent<engine::Button>()->onClick.addListener([menu, bestOf] {
            if (Multiplayer* m = menu.get()) m->chooseRounds(bestOf);
        });
    }
    // Assigned after the loop because the callback keeps copies of the lists, which must be full
    // by then.
    multiplayer->showRounds = [rings, captions](int bestOf) {
        for (std::size_t i = 0; i < rings.size(); ++i) {
            // Index 0 is the single round, and a bestOf other than 1 picks the second choice: for
            // 3, index 0 compares true with false and is not chosen, index 1 compares false with
            // false and is.
            bool chosen = (i == 0) == (bestOf == 1);
            if (engine::Image* ring = rings[i].get()) ring->color = chosen ? colors::kHighlight : colors::kSecondary;
            if (engine::Text* caption = captions[i].get()) caption->color = chosen ? colors::kText : colors::kMuted;
        }
    };
}

// The two-player sub-menu: one round or the best of three, then the classic match and the
// boxer match, over the hub.
Multiplayer* versusMenu(GameObject* hub) {
    GameObject* panel = screens::filled(hub, "GUIMultiplayer");
    panel->addComponent<engine::Panel>();
    // The script sits on the hub, so it is not switched off together with the panel it works on.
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
                             {"btnBoxer", iconFor(IconMeaning::Boxer), "Boxer match", &Multiplayer::click_Boxer}};
    roundsChoice(card, multiplayer);
    // 176 repeats the top offset used in roundsChoice; the first match button starts two gaps
    // below the choices.
    float y = 176.0f + kWay.y + screens::kGap * 2.0f;
    for (const Entry& e : entries) {
        GameObject* o = placed(card, e.name, {0.5f, 0.0f}, {0.0f, y}, {kWay.x, kWay.y});
        screens::wideButton(o, e.icon, e.key, screens::primaryLook())
            ->onClick.addListener(call(multiplayer, e.action));
        y += kWay.y + screens::kGap;
    }
    GameObject* back = placed(card, "btnBackMultiplayer", {0.5f, 1.0f}, {0.0f, -48.0f}, {420.0f, screens::kTarget});
    engine::Button* button = screens::wideButton(back, iconFor(IconMeaning::Back), "Back", screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(call(multiplayer, &Multiplayer::back_multiplayer));
    // Takes the pointer while a match loads.
    GameObject* block = screens::filled(panel, "panelBlock");
    screens::plate(block, colors::kCover, 0.0f)->raycastTarget = true;
    multiplayer->panelBlock = block;
    // Has to start hidden, since it fills the panel over the card and would keep the pointer from
    // its buttons.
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
    way(hub, "btnEndless", 1, iconFor(IconMeaning::Endless), "Endless")
        ->onClick.addListener(menu::startAction(&StartManager::click_EndlessMode));
    engine::Button* versus = way(hub, "btnTwoPlayer", 2, iconFor(IconMeaning::Versus), "Two players");
    GameObject* back = placed(hub, "btnBackHub", {0.0f, 0.0f}, {screens::kSafeMargin, screens::kSafeMargin},
                              {120.0f, 120.0f});
    engine::Button* button = screens::iconButton(back, iconFor(IconMeaning::Back), screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(menu::startAction(&StartManager::click_Back_Continue));
    // The sub-menu is built only here, so its panel is added after the hub's other children, which
    // it is meant to cover.
    versus->onClick.addListener(call(versusMenu(hub), &Multiplayer::clickMultiplayer));
    return hub;
}
