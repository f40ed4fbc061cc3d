// The panel before a level's fight: the level's missions (their rows are filled by the
// missions) and the button that starts the fight.
#include "content/screens/GuiAction.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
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

GameObject* buildMissionPanel(GameObject* canvas, GUIManager* gui) {
    GameObject* panel = filled(canvas, "MissionPanel");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtMissions", {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 136.0f}), "MISSIONS",
          type::kTitle, colors::kText);
    missionRow(card, "missA", kRowsTop);
    missionRow(card, "missB", kRowsTop + kMissionRowStep);
    missionRow(card, "missC", kRowsTop + 2.0f * kMissionRowStep);
    // Anchored to the card's bottom edge, so the negative offset lifts it 64 units.
    GameObject* start = placed(card, "btnStartMission", {0.5f, 1.0f}, {0.0f, -64.0f}, {600.0f, 150.0f});
    auto startFight = guiAction(gui, &GUIManager::SkipMission);
    // The click handler is stored in the button, so it holds a Ref and asks it for the panel at
    // each click.
    engine::Ref<GameObject> shown(panel);
    wideButton(start, IconKind::Play, "Start", primaryLook())->onClick.addListener([startFight, shown] {
        // The fight is started first and the panel is hidden after it; the Ref is read only then,
        // so a panel that went away during the call is skipped.
        startFight();
        if (GameObject* p = shown.get()) p->setActive(false);
    });
    return panel;
}

}  // namespace screens
