/*
 * Builds the leaderboard screen, with two boards and two buttons, and the title's buttons for the
 * leaderboard and the rating page. board returns its score text, and buildLeaderboardPanel hands
 * both texts and the panel to PanelLeaderboard, which shares a separate object with
 * LeaderboardController. The listeners capture nothing: each looks up a shared Instance when
 * clicked and does nothing if there is none.
 */
#include "content/menu/LeaderboardPanel.h"

#include <string>

#include "content/menu/TitleRail.h"
#include "content/menu/TileMarks.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/DailyManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "services/LeaderboardController.h"
#include "services/PanelLeaderboard.h"

using engine::GameObject;
using engine::Vec2;
using namespace screens;

namespace {

constexpr Vec2 kCard{1400.0f, 740.0f};  // clear of the coin badge above it
constexpr Vec2 kBoard{600.0f, 380.0f};
// Leaves 32 free on each side of a board: 600 - 2 * 32 = 536.
constexpr Vec2 kEntry{536.0f, 120.0f};
constexpr Vec2 kButton{420.0f, kTarget};

// One board: its icon and name, and the player's entry: the place, "You" and the best.
engine::Text* board(GameObject* card, const char* name, IconKind kind, const char* key, float x,
                    const char* scoreName) {
    GameObject* plateObject = placed(card, name, {0.5f, 0.5f}, {x, 0.0f}, kBoard);
    plate(plateObject, colors::kPlate, kButtonRadius);
    icon(placed(plateObject, "Icon", {0.5f, 0.0f}, {0.0f, 24.0f}, {96.0f, 96.0f}), kind, colors::kHighlight);
    label(placed(plateObject, "Caption", {0.5f, 0.0f}, {0.0f, 124.0f}, {kBoard.x - 48.0f, 72.0f}), key,
          type::kHeading, colors::kText);

    // Measured from the board's foot, the entry's top is at 380 - 28 - 120 = 232, clear of the
    // caption that ends at 124 + 72 = 196.
    GameObject* entry = placed(plateObject, "Entry", {0.5f, 1.0f}, {0.0f, -28.0f}, kEntry);
    plate(entry, colors::kPanel, kButtonRadius);
    GameObject* place = placed(entry, "Place", {0.0f, 0.5f}, {24.0f, 0.0f}, {84.0f, 84.0f});
    // A radius of half the 84 side turns the square into a disc, so the two change together.
    plate(place, colors::kHighlight, 42.0f);
    valueLabel(filled(place, "txtPlace"), type::kBody, colors::kPrimaryInk)->setText("1");
    engine::Text* you = label(placed(entry, "txtPlayer", {0.0f, 0.5f}, {132.0f, 0.0f}, {200.0f, 64.0f}), "You",
                              type::kButton, colors::kText);
    // The name's box begins at 132, which is 24 past the disc's end at 24 + 84 = 108.
    you->alignment = engine::TextAlign::Left;
    engine::Text* score =
        valueLabel(placed(entry, scoreName, {1.0f, 0.5f}, {-32.0f, 0.0f}, {200.0f, 84.0f}), type::kHeading,
                   colors::kStarEarned);
    score->alignment = engine::TextAlign::Right;
    score->tabularDigits = true;
    return score;
}

engine::Button* cardButton(GameObject* card, const char* name, IconKind kind, const char* key, float x,
                           ButtonLook look) {
    return wideButton(placed(card, name, {0.5f, 1.0f}, {x, -48.0f}, kButton), kind, key, look);
}

}  // namespace

GameObject* buildLeaderboardPanel(GameObject* canvas) {
    GameObject* panel = filled(canvas, "GUILeaderboard");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtLeaderboard", {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 128.0f}), "LEADERBOARDS",
          type::kTitle, colors::kText);
    // Half a board plus one gap to either side of the centre, which leaves two gaps between the
    // boards.
    float x = (kBoard.x + kGap * 2.0f) * 0.5f;
    engine::Text* stars = board(card, "BoardStars", IconKind::Star, "Stars", -x, "txtStarsBest");
    engine::Text* kills = board(card, "BoardKills", iconFor(IconMeaning::BestKills), "Best kills", x, "txtKillsBest");

    float bx = (kButton.x + kGap) * 0.5f;
    cardButton(card, "btnRank", IconKind::List, "More rankings", -bx, secondaryLook())->onClick.addListener([] {
        if (DailyManager* daily = DailyManager::Instance.get()) daily->Paihang();
    });
    engine::Button* back = cardButton(card, "btnBackLeaderboard", IconKind::Back, "Back", bx, primaryLook());
    back->backAction = true;
    // PanelLeaderboard is added only further down; this works because the lookup waits for the
    // click.
    back->onClick.addListener([] {
        if (PanelLeaderboard* screen = PanelLeaderboard::Instance.get()) screen->close();
    });

    // An object apart from the panel, so that switching the panel off does not switch off the
    // controller and the screen's script with it.
    GameObject* holder = canvas->engine().createObject("Leaderboard");
    holder->addComponent<LeaderboardController>();
    auto* screen = holder->addComponent<PanelLeaderboard>();
    screen->panel = panel;
    screen->txtStars = stars;
    screen->txtBestKills = kills;
    panel->setActive(false);
    return panel;
}

// Needs nothing but the title: the controller and the manager may be created after these buttons,
// as long as they exist by the time of a click.
void buildTitleRankButtons(GameObject* title) {
    tileButton(menu::buttonIn(menu::railSlot(title, 1, "Leaderboard"), "btnLeaderboard"), IconKind::Podium, "Ranking",
               secondaryLook())
        ->onClick.addListener([] {
            if (LeaderboardController* leaderboard = LeaderboardController::Instance.get()) {
                leaderboard->showLeaderBoardsUI();
            }
        });
    tileButton(menu::buttonIn(menu::railSlot(title, 0, "Rate"), "btnRate"), IconKind::Star, "Rate us", secondaryLook())
        ->onClick.addListener([] {
            if (DailyManager* daily = DailyManager::Instance.get()) daily->rateApp();
        });
}
