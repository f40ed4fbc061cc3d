// The end screen of a level or endless fight: the win or loss title, the three mission rows
// of a level (filled by the missions), the endless result with the revive offer, and the
// buttons to go on (next level, restart, level list, menu).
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
#include "modes/EndGameScript.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{1240.0f, 860.0f};
constexpr float kRowsTop = 208.0f;
constexpr Vec2 kTile{236.0f, 190.0f};
constexpr Vec2 kStat{400.0f, 200.0f};
constexpr float kButtonsBottom = 48.0f;  // the row of buttons above the card's bottom

GameObject* title(GameObject* card, const char* name, const char* key, engine::Color color) {
    GameObject* o = placed(card, name, {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 136.0f});
    label(o, key, type::kTitle, color);
    return o;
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
    GameObject* middle = placed(group, "Result", {0.5f, 0.0f}, {0.0f, kRowsTop}, {kCard.x - 96.0f, bottom - kRowsTop});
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
    // Shown with the loss title, where a won level lists its missions.
    GameObject* hint = placed(end->titleLose.get(), "txtTryAgain", {0.5f, 1.0f}, {0.0f, 260.0f}, {900.0f, 64.0f});
    label(hint, "Your fighter fell. Try again!", type::kHeading * 0.75f, colors::kMuted);
    icon(placed(hint, "Heart", {0.5f, 0.0f}, {0.0f, -150.0f}, {120.0f, 120.0f}), IconKind::Heart, colors::kDanger);
    auto* rows = parts.missions = normal->addComponent<LoadInfoMission>();
    rows->missA = missionRow(normal, "mes1", kRowsTop);
    rows->missB = missionRow(normal, "mes2", kRowsTop + kMissionRowStep);
    rows->missC = missionRow(normal, "mes3", kRowsTop + 2.0f * kMissionRowStep);
    end->mes1 = &rows->missA->gameObject();
    end->mes2 = &rows->missB->gameObject();
    end->mes3 = &rows->missC->gameObject();
    end->endgameNormal = normal;
    end->endLessModeGo = endlessResult(card, end, parts.btnRellumAds);
    buttons(card, end, gui);
    return parts;
}

}  // namespace screens
