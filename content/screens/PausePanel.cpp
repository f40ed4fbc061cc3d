// The level pause panel: resume, restart, level list and menu; the three boosters, each
// with its owned count and a cover shown while none is owned (one cover over all of them in
// the endless mode); the switch between the left- and right-hand stick layouts; the options button,
// which swaps the panel for the options panel until its Back.
#include <array>

#include "content/screens/ControlsLegend.h"
#include "content/screens/DeviceControls.h"
#include "content/screens/GuiAction.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/OptionsPanel.h"
#include "content/screens/RowLayout.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/GUIManager.h"
#include "modes/BoosterScript.h"
#include "modes/PauseGameScript.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{1240.0f, 920.0f};
constexpr Vec2 kTile{236.0f, 200.0f};
constexpr Vec2 kBooster{220.0f, 168.0f};

// The four tiles take 4 * 236 + 3 * 24 = 1016 units of the row's 1144, so a wider tile or a fifth
// entry needs these sizes checked again.
void mainButtons(GameObject* card, GUIManager* gui) {
    GameObject* row = placed(card, "Buttons", {0.5f, 0.0f}, {0.0f, 200.0f}, {kCard.x - 96.0f, kTile.y});
    row->addComponent<RowLayout>()->spacing = kGap;
    struct Entry {
        const char* name;
        IconKind icon;
        const char* key;
        bool primary;
        void (GUIManager::*action)();
    };
    // RowLayout walks the children in creation order, so the order of the entries is the order on
    // the screen from left to right.
    const Entry entries[] = {
        {"btnResume", IconKind::Play, "Resume", true, &GUIManager::click_UnPause},
        {"btnRestart", IconKind::Restart, "Restart", false, &GUIManager::click_Restart},
        {"btnLevels", IconKind::List, "Levels", false, &GUIManager::click_ToLevels},
        {"btnMenu", IconKind::Home, "Menu", false, &GUIManager::ToMainMenu},
    };
    for (const Entry& e : entries) {
        // The position is left empty because RowLayout::arrange overwrites it; only the size given
        // here counts, both for the row and for tileButton, which reads it to lay out the icon and
        // the caption.
        GameObject* o = placed(row, e.name, {0.5f, 0.5f}, {}, kTile);
        engine::Button* button = tileButton(o, e.icon, e.key, e.primary ? primaryLook() : secondaryLook());
        button->onClick.addListener(guiAction(gui, e.action));
        // Back on the pause panel resumes the fight.
        button->backAction = e.action == &GUIManager::click_UnPause;
    }
}

// The owned count in the tile's top right corner.
engine::Text* countBadge(GameObject* tile) {
    // Half the height as the corner radius, 21 units, gives the plate fully round ends.
    constexpr Vec2 kBadge{64.0f, 42.0f};  // clear of the icon
    GameObject* badge = placed(tile, "Count", {1.0f, 0.0f}, {-6.0f, 6.0f}, kBadge);
    plate(badge, colors::kPrimary, kBadge.y * 0.5f);
    engine::Text* count = valueLabel(filled(badge, "txtCount"), type::kCaption, colors::kPrimaryInk);
    count->tabularDigits = true;
    return count;
}

// Needs parts.script to be set already, since the covers are stored on it. One index ties
// everything together: entry i gives the tile, BoosterScript::index, parts.boosters[i] and
// pause->blockItem[i], so reordering the entries changes what each index means for all of them.
void boosters(GameObject* card, PauseParts& parts) {
    PauseGameScript* pause = parts.script;
    label(placed(card, "txtBoosters", {0.5f, 0.0f}, {0.0f, 436.0f}, {800.0f, 48.0f}), "Boosters", type::kBody,
          colors::kMuted);
    // Three tiles and the two gaps between them: 3 * 220 + 2 * 24 = 708 units.
    float width = 3.0f * kBooster.x + 2.0f * kGap;
    GameObject* row = placed(card, "Boosters", {0.5f, 0.0f}, {0.0f, 496.0f}, {width, kBooster.y});
    struct Entry {
        const char* button;
        const char* cover;
        IconKind icon;
        const char* key;
    };
    const std::array<Entry, 3> entries{{
        {"btnBoosterHealth", "blockHealth", iconFor(IconMeaning::Health), "Health"},
        {"btnBoosterStrength", "blockStrength", iconFor(IconMeaning::Power), "Power"},
        {"btnBoosterKill", "blockKill", iconFor(IconMeaning::KillAll), "Kill all"},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Tiles start at 0, 244 and 488 from the row's left edge. There is no RowLayout on this
        // row: it would move the covers as well, as they are children of the same row.
        Vec2 at{static_cast<float>(i) * (kBooster.x + kGap), 0.0f};
        GameObject* tile = placed(row, entries[i].button, {0.0f, 0.0f}, at, kBooster);
        auto* booster = tile->addComponent<BoosterScript>();
        booster->btn = tileButton(tile, entries[i].icon, entries[i].key, secondaryLook());
        booster->txtInfo = countBadge(tile);
        booster->index = static_cast<int>(i);
        parts.boosters[i] = booster;
        // The cover is a sibling of the tile with the same place and size, created after it, so it
        // can be shown and hidden without touching the tile's own active state.
        pause->blockItem[i] = lockCover(row, entries[i].cover, {0.0f, 0.0f}, at, kBooster);
    }
    // 24 units larger than the row each way, 732 by 192, so it reaches 12 past the tiles on every
    // side.
    GameObject* endless = lockCover(row, "panelBlockModeEndless", {0.5f, 0.5f}, {}, {width + 24.0f, kBooster.y + 24.0f});
    // The lock moves up from the centre to leave room for the caption below it. The child is found
    // by the name lockCover gives it, and the result is used unchecked, so the two names must stay
    // the same.
    rectOf(endless->findChild("Lock")).position = {0.0f, -28.0f};
    label(placed(endless, "txtNotInEndless", {0.5f, 1.0f}, {0.0f, -24.0f}, {width - 48.0f, 48.0f}),
          "Not in endless mode", type::kBody, colors::kMuted);
    pause->panelBlockModeEndless = endless;
}

// Both layout buttons are built at the very same place in the group, so just one of them may be
// active at a time; buildPausePanel starts with the right one hidden.
GameObject* layoutButton(GameObject* group, const char* name, const char* key, GUIManager* gui,
                         void (GUIManager::*action)()) {
    GameObject* o = placed(group, name, {0.5f, 1.0f}, {0.0f, -56.0f}, {560.0f, 128.0f});
    wideButton(o, IconKind::Joystick, key, secondaryLook())->onClick.addListener(guiAction(gui, action));
    return o;
}

// Under the boosters, where the touch layout buttons are.
void deviceControls(GameObject* card, GameObject* touch) {
    // The room is 184 tall and stands 48 above the card's bottom edge, which covers the band of
    // the layout buttons, 128 tall and 56 above that edge.
    GameObject* room = placed(card, "DeviceControls", {0.5f, 1.0f}, {0.0f, -48.0f}, {kCard.x - 96.0f, 184.0f});
    auto* controls = room->addComponent<DeviceControls>();
    // Group 0 is the touch group, built by the caller directly on the card; groups 1 and 2 are the
    // legends built here inside the room. The touch group alone is left active at the start, so
    // that the three do not show on top of each other.
    controls->groups = {touch, controlsLegend(room, "ControlsKeyboard", engine::BindingDevice::Keyboard, LegendShape::Row),
                        controlsLegend(room, "ControlsGamepad", engine::BindingDevice::Gamepad, LegendShape::Row)};
    controls->groups[1].get()->setActive(false);
    controls->groups[2].get()->setActive(false);
}

// The options panel is a child of the canvas and not of the pause panel; otherwise hiding the
// pause panel would hide the options with it. Both listeners hold Ref handles and check them at
// the press, as they run long after this function has returned.
void optionsButton(GameObject* canvas, GameObject* card, GameObject* panel) {
    // This callback is the way back: it shows the pause panel again, undoing the hide done by the
    // options button below.
    GameObject* options = buildOptionsPanel(canvas, [pause = engine::Ref<GameObject>(panel)] {
        if (GameObject* p = pause.get()) p->setActive(true);
    });
    options->setActive(false);
    GameObject* o = placed(card, "btnOptions", {1.0f, 0.0f}, {-40.0f, 40.0f}, {kTarget, kTarget});
    iconButton(o, IconKind::Sliders, secondaryLook())
        ->onClick.addListener([pause = engine::Ref<GameObject>(panel), shown = engine::Ref<GameObject>(options)] {
            // The two panels swap within one press, so they are not left showing together.
            if (GameObject* p = pause.get()) p->setActive(false);
            if (GameObject* s = shown.get()) s->setActive(true);
        });
}

}  // namespace

// The order of the calls matters: the script must exist before boosters stores covers on it, and
// the touch group before deviceControls takes it. The rows are placed by fixed offsets from the
// card's top (title 48, tiles 200, boosters' heading 436, boosters 496), so a taller row means
// moving those under it by hand.
PauseParts buildPausePanel(GameObject* canvas, GUIManager* gui) {
    GameObject* panel = filled(canvas, "PausePanel");
    panel->addComponent<engine::Panel>();
    PauseParts parts;
    parts.script = panel->addComponent<PauseGameScript>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtPaused", {0.5f, 0.0f}, {0.0f, 48.0f}, {kCard.x - 96.0f, 128.0f}), "PAUSED", type::kTitle,
          colors::kText);
    mainButtons(card, gui);
    boosters(card, parts);
    // The controls of the device in hand: on touch the layout buttons, each showing the layout
    // in use (a press switches to the other one); on a keyboard or a pad the drawn controls.
    GameObject* touch = filled(card, "ControlsTouch");
    parts.btnJoyLeft = layoutButton(touch, "btnJoyLeft", "Joystick: left", gui, &GUIManager::changeJoyToLeft);
    parts.btnJoyRight = layoutButton(touch, "btnJoyRight", "Joystick: right", gui, &GUIManager::changeJoyToRight);
    // Matches the start state of one visible layout button; the pointers to both go back to the
    // caller in PauseParts, so that they can be switched later.
    parts.btnJoyRight->setActive(false);
    deviceControls(card, touch);
    optionsButton(canvas, card, panel);
    return parts;
}

}  // namespace screens
