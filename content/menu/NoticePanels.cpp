// The small panels that open over the title: the notice of content still to come, the exit
// confirmation and the booster shop.
#include <string>

#include "content/menu/BoosterShop.h"
#include "content/menu/StartAction.h"
#include "content/menu/MenuPanels.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using namespace screens;

namespace {

// Shared by the coming-soon notice and the exit confirmation, so a change here resizes both.
constexpr Vec2 kNotice{1100.0f, 640.0f};
constexpr Vec2 kShop{1500.0f, 780.0f};  // clear of the coin badge above it
constexpr Vec2 kChoice{380.0f, 130.0f};
constexpr Vec2 kBack{420.0f, kTarget};

// Gives back two objects: the panel filling the canvas, which the builders return for showing and
// hiding, and through the reference the card on it, which holds the visible content. The value
// card had before the call is overwritten.
GameObject* cardPanel(GameObject* canvas, const char* name, Vec2 size, GameObject*& card) {
    GameObject* panel = filled(canvas, name);
    panel->addComponent<engine::Panel>();
    card = panelCard(panel, size);
    return panel;
}

// The size is the card's own: taking 96 off its width leaves a margin of 48 on either side, so the
// 1100 wide notice gets a 1004 wide heading. The key is the text passed to the label.
void heading(GameObject* card, const char* name, const char* key, Vec2 size) {
    label(placed(card, name, {0.5f, 0.0f}, {0.0f, 48.0f}, {size.x - 96.0f, 128.0f}), key, type::kTitle, colors::kText);
}

engine::Button* backButton(GameObject* card, const char* name, void (StartManager::*operation)()) {
    // Anchored to the card's bottom edge; y grows downwards here, so the negative offset lifts the
    // button into the card.
    GameObject* o = placed(card, name, {0.5f, 1.0f}, {0.0f, -48.0f}, kBack);
    engine::Button* button = wideButton(o, IconKind::Back, "Back", secondaryLook());
    // Lets the Back key press this button too.
    button->backAction = true;
    button->onClick.addListener(menu::startAction(operation));
    return button;
}

}  // namespace

GameObject* buildComingSoonPanel(GameObject* canvas) {
    GameObject* card = nullptr;
    GameObject* panel = cardPanel(canvas, "GUIComingSoon", kNotice, card);
    heading(card, "txtComingSoon", "COMING SOON", kNotice);
    label(placed(card, "txtComingSoonHint", {0.5f, 0.5f}, {0.0f, -10.0f}, {kNotice.x - 160.0f, 60.0f}),
          "More fights are on the way", type::kBody, colors::kMuted);
    backButton(card, "btnBackComingSoon", &StartManager::click_Back_ComingSoon);
    return panel;
}

GameObject* buildExitPanel(GameObject* canvas) {
    GameObject* card = nullptr;
    GameObject* panel = cardPanel(canvas, "GUIExit", kNotice, card);
    heading(card, "txtExit", "Quit the game?", kNotice);
    icon(placed(card, "Icon", {0.5f, 0.5f}, {0.0f, -20.0f}, {120.0f, 120.0f}), iconFor(IconMeaning::Quit), colors::kMuted);
    // Half the distance between the two centres, so the buttons sit evenly about the card's middle
    // with kGap between their facing edges.
    float x = (kChoice.x + kGap) * 0.5f;
    GameObject* yes = placed(card, "btnYesExit", {0.5f, 1.0f}, {-x, -56.0f}, kChoice);
    wideButton(yes, iconFor(IconMeaning::Quit), "Yes", ButtonLook{colors::kDanger, colors::kText})
        ->onClick.addListener(menu::startAction(&StartManager::click_Yes_Exit));
    GameObject* no = placed(card, "btnNoExit", {0.5f, 1.0f}, {x, -56.0f}, kChoice);
    engine::Button* stay = wideButton(no, IconKind::Play, "No", primaryLook());
    // Set on "No" and not on "Yes", so the Back key closes the question instead of quitting.
    stay->backAction = true;
    stay->onClick.addListener(menu::startAction(&StartManager::click_No_Exit));
    return panel;
}

GameObject* buildBoostersPanel(GameObject* canvas) {
    GameObject* card = nullptr;
    GameObject* panel = cardPanel(canvas, "GUIBoosters", kShop, card);
    heading(card, "txtBoosters", "BOOSTER SHOP", kShop);
    // The shelf is given the panel as well as the card, so it needs both to exist by now.
    buildBoosterShelf(panel, card);
    backButton(card, "btnBackBoosters", &StartManager::clik_Back_Boosters);
    return panel;
}
