// The panel before a level's fight: the level's missions (their rows are filled by the
// scene's MissionManager) and the button that starts the fight.
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "economy/LoadInfoMission.h"
#include "economy/MissionScript.h"
#include "modes/PanelMission.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{1160.0f, 860.0f};
// Measured from the card's top edge: the heading ends at 48 + 136 = 184, which leaves 32 units
// above the first row.
constexpr float kRowsTop = 216.0f;


}  // namespace

GameObject* buildMissionPanel(GameObject* canvas) {
    GameObject* panel = filled(canvas, "MissionPanel");
    panel->addComponent<engine::Panel>();
    auto* opener = panel->addComponent<PanelMission>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtMissions", {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 136.0f}), "MISSIONS",
          type::kTitle, colors::kText);
    auto* rows = panel->addComponent<LoadInfoMission>();
    // Before the fight a mission not met yet is still to do: a neutral ring, not a cross.
    rows->missA = missionRow(card, "missA", kRowsTop, UnmetMark::Pending);
    rows->missB = missionRow(card, "missB", kRowsTop + kMissionRowStep, UnmetMark::Pending);
    rows->missC = missionRow(card, "missC", kRowsTop + 2.0f * kMissionRowStep, UnmetMark::Pending);
    GameObject* start = placed(card, "btnStartMission", {0.5f, 1.0f}, {0.0f, -64.0f}, {600.0f, 150.0f});
    engine::Ref<PanelMission> shown(opener);
    wideButton(start, IconKind::Play, "Start", primaryLook())->onClick.addListener([shown] {
        if (PanelMission* p = shown.get()) p->clickStart();
    });
    return panel;
}

}  // namespace screens
