// The two-player match's own panels: the pause panel (resume, start again, menu) and the
// result panel that names the winner (play again, menu).
#include <functional>

#include "content/screens/RowLayout.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "modes/SoloModeManager.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

// Contents are kCard.x - 96 = 904 wide and centred, which leaves 48 free on either side.
constexpr Vec2 kCard{1000.0f, 760.0f};
constexpr Vec2 kTile{260.0f, 190.0f};

// The listener keeps an engine::Ref and asks it for the manager at each press, so once the Ref
// yields null the press does nothing instead of using a stale pointer.
std::function<void()> onSolo(SoloModeManager* solo, void (SoloModeManager::*action)()) {
    engine::Ref<SoloModeManager> ref(solo);
    return [ref, action] {
        if (SoloModeManager* s = ref.get()) (s->*action)();
    };
}

// Gives the caller two objects: the returned panel is the whole screen to show or hide, and
// `card`, set through the reference, is the parent for its contents.
GameObject* soloPanel(GameObject* canvas, const char* name, GameObject*& card) {
    GameObject* panel = filled(canvas, name);
    panel->addComponent<engine::Panel>();
    card = panelCard(panel, kCard);
    return panel;
}

GameObject* pausePanel(GameObject* canvas, SoloModeManager* solo) {
    GameObject* card = nullptr;
    GameObject* panel = soloPanel(canvas, "SoloPausePanel", card);
    label(placed(card, "txtPaused", {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 136.0f}), "PAUSED", type::kTitle,
          colors::kText);
    GameObject* resume = placed(card, "btnSoloResume", {0.5f, 0.0f}, {0.0f, 232.0f}, {560.0f, 150.0f});
    engine::Button* resumeButton = wideButton(resume, IconKind::Play, "Resume", primaryLook());
    resumeButton->onClick.addListener(onSolo(solo, &SoloModeManager::click_Resume));
    // Resume is the button that answers the back action here; the result panel marks none.
    resumeButton->backAction = true;
    // Measured up from the card's bottom edge: the row's top is at 760 - 64 - 190 = 506, clear of
    // the Resume button, which ends at 232 + 150 = 382.
    GameObject* row = placed(card, "Buttons", {0.5f, 1.0f}, {0.0f, -64.0f}, {kCard.x - 96.0f, kTile.y});
    row->addComponent<RowLayout>()->spacing = kGap;
    // This button calls click_Reset, while the result panel's button of the same name calls
    // click_Retry. Both tiles get the same anchor and no offset, so their places in the row come
    // from its RowLayout.
    tileButton(placed(row, "btnSoloRetry", {0.5f, 0.5f}, {}, kTile), IconKind::Restart, "Restart", secondaryLook())
        ->onClick.addListener(onSolo(solo, &SoloModeManager::click_Reset));
    tileButton(placed(row, "btnSoloMenu", {0.5f, 0.5f}, {}, kTile), IconKind::Home, "Menu", secondaryLook())
        ->onClick.addListener(onSolo(solo, &SoloModeManager::click_Menu));
    return panel;
}

GameObject* resultPanel(GameObject* canvas, SoloModeManager* solo) {
    GameObject* card = nullptr;
    GameObject* panel = soloPanel(canvas, "SoloEndPanel", card);
    GameObject* stars = placed(card, "Stars", {0.5f, 0.0f}, {0.0f, 56.0f}, {360.0f, 96.0f});
    // The x offsets come out as -112, 0 and 112. The middle star is larger (96 against 72) and,
    // since y grows downwards here, sits 16 higher than its neighbours. All three use the earned
    // colour whatever the score.
    for (int i = 0; i < 3; ++i) {
        float side = i == 1 ? 96.0f : 72.0f;
        icon(placed(stars, "Star", {0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * 112.0f, i == 1 ? -8.0f : 8.0f}, {side, side}),
             IconKind::Star, colors::kStarEarned);
    }
    label(placed(card, "txtMatchOver", {0.5f, 0.0f}, {0.0f, 168.0f}, {kCard.x - 96.0f, 48.0f}), "Match over",
          type::kBody, colors::kMuted);
    // Built without words; the manager receives the label through txtTitle to fill in.
    solo->txtTitle = valueLabel(placed(card, "txtSoloResult", {0.5f, 0.0f}, {0.0f, 232.0f}, {kCard.x - 96.0f, 150.0f}),
                                type::kTitle, colors::kHighlight);
    engine::Text* score = valueLabel(placed(card, "txtSoloScore", {0.5f, 0.0f}, {0.0f, 392.0f}, {kCard.x - 96.0f, 72.0f}),
                                     type::kHeading, colors::kText);
    // Digits of equal width keep the score from shifting sideways when its numbers change.
    score->tabularDigits = true;
    solo->txtScore = score;
    // The score line starts hidden, so setting its text is not enough: its object must also be
    // made active.
    score->gameObject().setActive(false);
    GameObject* row = placed(card, "Buttons", {0.5f, 1.0f}, {0.0f, -64.0f}, {kCard.x - 96.0f, 150.0f});
    row->addComponent<RowLayout>()->spacing = kGap;
    // The widths 340 and 440 add up to 780 of the row's 904, so kGap has to stay within the
    // remaining 124.
    wideButton(placed(row, "btnSoloMenu", {0.5f, 0.5f}, {}, {340.0f, 150.0f}), IconKind::Home, "Menu", secondaryLook())
        ->onClick.addListener(onSolo(solo, &SoloModeManager::click_Menu));
    wideButton(placed(row, "btnSoloRetry", {0.5f, 0.5f}, {}, {440.0f, 150.0f}), IconKind::Restart, "Play again", primaryLook())
        ->onClick.addListener(onSolo(solo, &SoloModeManager::click_Retry));
    return panel;
}

}  // namespace

// The manager is added before the panels because their listeners refer to it and resultPanel
// writes its text fields.
SoloModeManager* buildSoloPanels(GameObject* canvas) {
    auto* solo = canvas->addComponent<SoloModeManager>();
    solo->SoloModePauseGame = pausePanel(canvas, solo);
    solo->SoloModeEndgame = resultPanel(canvas, solo);
    return solo;
}

}  // namespace screens
