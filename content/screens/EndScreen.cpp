// The end screen of a level or endless fight: the win or loss title, a won level's stars and
// coins, the three mission rows of a level (filled by the missions), the endless result with
// the revive offer, the buttons to go on (next level, restart, level list, menu), and at the
// card's top right the button that watches the fight just played again.
#include <string>

#include "content/screens/GuiAction.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/RowLayout.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "economy/LoadInfoMission.h"
#include "economy/MissionScript.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/ReplayWatch.h"
#include "modes/EndCelebration.h"
#include "modes/EndGameScript.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{1240.0f, 900.0f};
constexpr float kTitleTop = 32.0f;
constexpr float kTitleHeight = 128.0f;
// Under the title: a won level's stars and coins, or the loss's words.
constexpr float kStripTop = 172.0f;
constexpr Vec2 kStrip{920.0f, 112.0f};
// The mission rows, a little closer than on the mission panel.
constexpr float kRowsTop = 304.0f;
constexpr float kRowStep = 112.0f;
// The endless result's tiles and revive offer.
constexpr float kEndlessTop = 208.0f;
constexpr Vec2 kTile{236.0f, 190.0f};
constexpr float kStar = 96.0f;
constexpr float kStarPitch = kStar + kGap;
constexpr Vec2 kStat{400.0f, 200.0f};
constexpr float kButtonsBottom = 48.0f;  // the row of buttons above the card's bottom
// The watch button in the card's top right corner, level with the title, which leaves room for it.
constexpr Vec2 kWatchCorner{-40.0f, 36.0f};
constexpr float kTitleWidth = kCard.x - 2.0f * (kTarget + 72.0f);

GameObject* title(GameObject* card, const char* name, const char* key, engine::Color color) {
    GameObject* o = placed(card, name, {0.5f, 0.0f}, {0.0f, kTitleTop}, {kTitleWidth, kTitleHeight});
    label(o, key, type::kTitle, color);
    return o;
}

// The won level's strip: three empty stars on the left, each with its lit star over it (shown
// by the celebration), and on the right the coin, the balance and the coins of this fight.
EndCelebration* rewards(GameObject* normal) {
    GameObject* strip = placed(normal, "Rewards", {0.5f, 0.0f}, {0.0f, kStripTop}, kStrip);
    plate(strip, colors::kPlate, kButtonRadius);
    auto* celebration = strip->addComponent<EndCelebration>();
    const float firstStar = -kStrip.x * 0.25f - kStarPitch;
    for (int i = 0; i < EndCelebration::kStars; ++i) {
        std::string n = std::to_string(i + 1);
        Vec2 at{firstStar + kStarPitch * static_cast<float>(i), 0.0f};
        icon(placed(strip, "StarEmpty" + n, {0.5f, 0.5f}, at, {kStar, kStar}), IconKind::Star, colors::kStarEmpty);
        GameObject* lit = placed(strip, "Star" + n, {0.5f, 0.5f}, at, {kStar, kStar});
        icon(lit, IconKind::Star, colors::kStarEarned);
        lit->addComponent<engine::UiEffect>();
        lit->setActive(false);
        celebration->litStars[static_cast<std::size_t>(i)] = lit;
    }
    // The coin, the balance beside it, and the coins of this fight after them.
    constexpr float kCoinSide = 72.0f;
    icon(placed(strip, "Coin", {0.5f, 0.5f}, {64.0f, 0.0f}, {kCoinSide, kCoinSide}), IconKind::Coin, colors::kText);
    engine::Text* balance = valueLabel(placed(strip, "txtBalance", {0.5f, 0.5f}, {196.0f, 0.0f}, {176.0f, 80.0f}),
                                       type::kButton, colors::kText);
    balance->alignment = engine::TextAlign::Left;
    balance->tabularDigits = true;
    engine::Text* earned = valueLabel(placed(strip, "txtCoinsEarned", {0.5f, 0.5f}, {366.0f, 0.0f}, {164.0f, 80.0f}),
                                      type::kHeading, colors::kCoin);
    earned->alignment = engine::TextAlign::Left;
    earned->tabularDigits = true;
    celebration->txtBalance = balance;
    celebration->txtEarned = earned;
    strip->setActive(false);
    return celebration;
}


// A tile with a caption and a big number.
engine::Text* statTile(GameObject* parent, const char* name, const char* key, float x) {
    GameObject* tile = placed(parent, name, {0.5f, 0.0f}, {x, 0.0f}, kStat);
    plate(tile, colors::kPlate, kPanelRadius);
    label(placed(tile, "Caption", {0.5f, 0.0f}, {0.0f, 24.0f}, {360.0f, 44.0f}), key, type::kBody, colors::kMuted);
    engine::Text* value = valueLabel(placed(tile, "Value", {0.5f, 1.0f}, {0.0f, -24.0f}, {360.0f, 110.0f}),
                                     type::kTitle, colors::kText);
    value->tabularDigits = true;
    return value;
}

// The title, then between it and the buttons a column of the two counts and the revive
// offer; once the offer is gone (a revive is taken once) the counts close up in the middle.
GameObject* endlessResult(GameObject* card, EndGameScript* end, GameObject*& revive) {
    GameObject* group = filled(card, "endLessModeGo");
    title(group, "txtGameOver", "GAME OVER", colors::kHighlight);
    float bottom = kCard.y - kButtonsBottom - kTile.y - kGap;
    GameObject* middle = placed(group, "Result", {0.5f, 0.0f}, {0.0f, kEndlessTop}, {kCard.x - 96.0f, bottom - kEndlessTop});
    auto* column = middle->addComponent<RowLayout>();
    column->vertical = true;
    column->spacing = 36.0f;
    GameObject* counts = placed(middle, "Counts", {0.5f, 0.5f}, {}, {2.0f * kStat.x + kGap, kStat.y});
    end->txtCurrentkill = statTile(counts, "Kills", "Kills", -0.5f * (kStat.x + kGap));
    end->txtBestkill = statTile(counts, "Best", "Best", 0.5f * (kStat.x + kGap));
    GameObject* offer = placed(middle, "ReviveOffer", {0.5f, 0.5f}, {}, {640.0f, 128.0f});
    revive = placed(offer, "btnRellumAds", {0.5f, 0.5f}, {}, rectOf(offer).size);
    wideButton(revive, IconKind::Heart, "Revive", primaryLook());
    return group;
}

void buttons(GameObject* card, EndGameScript* end, GUIManager* gui) {
    GameObject* row = placed(card, "Buttons", {0.5f, 1.0f}, {0.0f, -kButtonsBottom}, {kCard.x - 96.0f, kTile.y});
    row->addComponent<RowLayout>()->spacing = kGap;
    struct Entry {
        const char* name;
        IconKind icon;
        const char* key;
        void (GUIManager::*action)();
    };
    const Entry entries[] = {
        {"btnMenu", IconKind::Home, "Menu", &GUIManager::ToMainMenu},
        {"btnLevels", IconKind::List, "Levels", &GUIManager::click_ToLevels},
        {"btnRestart", IconKind::Restart, "Restart", &GUIManager::click_Restart},
    };
    for (const Entry& e : entries) {
        tileButton(placed(row, e.name, {0.5f, 0.5f}, {}, kTile), e.icon, e.key, secondaryLook())
            ->onClick.addListener(guiAction(gui, e.action));
    }
    GameObject* next = placed(row, "btnNextLevel", {0.5f, 0.5f}, {}, {kTile.x * 1.5f, kTile.y});
    tileButton(next, iconFor(IconMeaning::NextLevel), "Next level", primaryLook())->onClick.addListener(guiAction(gui, &GUIManager::click_NextLevel));
    // Shown by a win only: a loss and the endless result have no next level.
    next->setActive(false);
    end->btnNextLevel = next;
}

// Shown where the run can open the viewer (the session offers it); a press ends the fight's
// recording and the viewer opens on it.
void watchButton(GameObject* card) {
    engine::Engine& engine = card->engine();
    GameObject* o = placed(card, "btnWatchReplay", {1.0f, 0.0f}, kWatchCorner, {kTarget, kTarget});
    iconButton(o, IconKind::Play, secondaryLook())->onClick.addListener([&engine] {
        if (ReplayWatch* watch = engine.service<ReplayWatch>()) watch->watchLastFight();
    });
    o->setActive(engine.service<ReplayWatch>() != nullptr);
}

}  // namespace

EndParts buildEndScreen(GameObject* canvas, GUIManager* gui) {
    GameObject* panel = filled(canvas, "EndGamePanel");
    panel->addComponent<engine::Panel>();
    EndParts parts;
    EndGameScript* end = parts.script = panel->addComponent<EndGameScript>();
    GameObject* card = panelCard(panel, kCard);
    // The level's face: its title and mission rows; the endless result takes its place.
    GameObject* normal = filled(card, "endgameNormal");
    end->titleWin = title(normal, "titleWin", "VICTORY", colors::kSuccess);
    end->titleLose = title(normal, "titleLose", "DEFEAT", colors::kDanger);
    // Shown with the loss title where a won level has its stars, calmly, over the missions.
    GameObject* hint = placed(end->titleLose.get(), "txtTryAgain", {0.5f, 1.0f},
                              {0.0f, kStripTop + kStrip.y - kTitleTop - kTitleHeight}, {kStrip.x, kStrip.y});
    label(hint, "Your fighter fell. Try again!", type::kHeading * 0.75f, colors::kMuted);
    end->celebration = rewards(normal);
    auto* rows = parts.missions = normal->addComponent<LoadInfoMission>();
    rows->missA = missionRow(normal, "mes1", kRowsTop);
    rows->missB = missionRow(normal, "mes2", kRowsTop + kRowStep);
    rows->missC = missionRow(normal, "mes3", kRowsTop + 2.0f * kRowStep);
    end->mes1 = &rows->missA->gameObject();
    end->mes2 = &rows->missB->gameObject();
    end->mes3 = &rows->missC->gameObject();
    end->endgameNormal = normal;
    end->endLessModeGo = endlessResult(card, end, parts.btnRellumAds);
    buttons(card, end, gui);
    watchButton(card);
    return parts;
}

}  // namespace screens
