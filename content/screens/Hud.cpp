// The fight's on-screen layer: pause at the top left, the timer at the top centre, the coins
// at the top right, the stick in a bottom corner (the second player's in the other one), the
// countdown in the middle and the win and loss banner above it.
#include <string>

#include "content/screens/HudHealthBar.h"
#include "content/screens/OverheadHealthBars.h"
#include "content/SideLooks.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "content/screens/StickPlacement.h"
#include "engine/core/Engine.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "modes/GUIScreenSpace.h"
#include "presentation/CountdownReadyEffect.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kStickSide = 340.0f;
constexpr Vec2 kTimerBox{300.0f, kHudTimerHeight};
constexpr float kPauseSide = 132.0f;
// One player's bar sits under the level's caption, from beside the pause button to a gap
// short of the timer; two players' bars sit level with the timer on either side of it,
// sharing the room up to the coin label, so both are as wide.
constexpr float kBarHeight = 40.0f;
constexpr float kOnePlayerBarLeft = kSafeMargin + kPauseSide + kGap;
constexpr Vec2 kOnePlayerBar{960.0f - kTimerBox.x * 0.5f - kGap - kOnePlayerBarLeft, kBarHeight};
constexpr float kOnePlayerBarTop = kSafeMargin + 114.0f;
constexpr float kTwoPlayerBar = 378.0f;

// A stick in a bottom corner (anchor x 0: left, 1: right), feeding the two named axes.
GameObject* stickLayout(GameObject* parent, std::string name, float side, const char* horizontal,
                        const char* vertical, engine::Color knob) {
    float inward = side == 0.0f ? kSafeMargin : -kSafeMargin;
    GameObject* layout = placed(parent, std::move(name), {side, 1.0f}, {inward, -kSafeMargin}, {kStickSide, kStickSide});
    GameObject* stickObject = filled(layout, "Stick");
    auto* stick = stickObject->addComponent<engine::OnScreenJoystick>();
    stick->horizontalAxis = horizontal;
    stick->verticalAxis = vertical;
    stickObject->addComponent<StickPlacement>();
    auto* view = stickObject->addComponent<engine::JoystickView>();
    view->baseColor = engine::Color::rgba8(0xF5, 0xF5, 0xF7, 46);
    view->knobColor = knob;
    return layout;
}

// The endless mode's caption is the kill counter's, which the on-screen layer writes in the
// current language.
void timer(GameObject* play, GUIScreenSpace* hud, bool endless) {
    plate(placed(play, "TimerBox", {0.5f, 0.0f}, {0.0f, kSafeMargin}, kTimerBox), colors::kHud, kPanelRadius);
    GameObject* caption = placed(play, "txtTitle", {0.5f, 0.0f}, {0.0f, kSafeMargin + 14.0f}, {280.0f, 40.0f});
    if (endless) {
        valueLabel(caption, type::kCaption, colors::kMuted);
    } else {
        label(caption, "Time", type::kCaption, colors::kMuted);
    }
    engine::Text* time = valueLabel(placed(play, "txtTime", {0.5f, 0.0f}, {0.0f, kSafeMargin + 54.0f}, {280.0f, 84.0f}),
                                    type::kHeading, colors::kText);
    time->tabularDigits = true;
    time->setText(std::to_string(0));  // until the fight's first second
    hud->txtTime = time;
}

void coins(GameObject* canvas, GUIScreenSpace* hud) {
    GameObject* box = placed(canvas, "txtCoin", {1.0f, 0.0f}, {-kSafeMargin, kSafeMargin}, {320.0f, 120.0f});
    plate(box, colors::kHud, kPanelRadius);
    engine::Text* amount = valueLabel(box, type::kHeading, colors::kText);
    amount->alignment = engine::TextAlign::Right;
    amount->padding = 32.0f;
    amount->tabularDigits = true;
    icon(placed(box, "Coin", {0.0f, 0.5f}, {24.0f, 0.0f}, {76.0f, 76.0f}), IconKind::Coin, colors::kText);
    hud->txtCoin = amount;
}

// A big line of text that pops in the middle of the screen, over a plate.
CountdownReadyEffect* popText(GameObject* canvas, std::string holder, std::string name, Vec2 position, Vec2 size,
                              float textSize, bool round) {
    GameObject* display = filled(canvas, std::move(holder));
    auto* effect = display->addComponent<CountdownReadyEffect>();
    effect->colorNormal = engine::Color32::from(colors::kText);
    GameObject* line = placed(display, std::move(name), {0.5f, 0.5f}, position, size);
    engine::Image* backing = plate(line, colors::kHud, round ? 0.0f : kPanelRadius, kPanelShadow);
    backing->circle = round;
    effect->txtNumber = valueLabel(line, textSize, colors::kText);
    line->addComponent<engine::UiEffect>();
    return effect;
}

// The enemies' bars under everything else of the layer, then the players'.
void healthBars(GameObject* play, bool twoPlayer) {
    filled(play, "EnemyBars")->addComponent<OverheadHealthBars>();
    if (!twoPlayer) {
        placed(play, "PlayerBar", {0.0f, 0.0f}, {kOnePlayerBarLeft, kOnePlayerBarTop}, kOnePlayerBar)
            ->addComponent<HudHealthBar>();
        return;
    }
    float x = kTimerBox.x * 0.5f + kGap + kTwoPlayerBar * 0.5f;
    float y = kSafeMargin + (kTimerBox.y - kBarHeight) * 0.5f;
    placed(play, "PlayerBar", {0.5f, 0.0f}, {-x, y}, {kTwoPlayerBar, kBarHeight})->addComponent<HudHealthBar>();
    auto* second = placed(play, "SecondPlayerBar", {0.5f, 0.0f}, {x, y}, {kTwoPlayerBar, kBarHeight})
                       ->addComponent<HudHealthBar>();
    second->side = HudHealthBar::Side::Second;
    second->mirrored = true;
}

}  // namespace

GUIScreenSpace* buildHud(GameObject* canvas, const MatchScreenSetup& setup) {
    auto* hud = canvas->addComponent<GUIScreenSpace>();
    GameObject* play = filled(canvas, "GUIPlay");
    hud->GUIPlay = play;
    healthBars(play, setup.twoPlayer);
    timer(play, hud, setup.endless);
    // In two-player matches each stick's knob wears its fighter's colour, in the chosen palette.
    engine::Color knob = setup.twoPlayer ? sideLook(SideRole::Player).fill : engine::Color::rgba8(0xF5, 0xF5, 0xF7, 170);
    hud->canvasJoyLeft = stickLayout(play, "canvasJoyLeft", 0.0f, "Horizontal", "Vertical", knob);
    GameObject* right = stickLayout(play, "canvasJoyRight", 1.0f, "Horizontal", "Vertical", knob);
    hud->canvasJoyRight = right;
    coins(canvas, hud);

    GameObject* pause = placed(canvas, "btnPause", {0.0f, 0.0f}, {kSafeMargin, kSafeMargin}, {132.0f, 132.0f});
    engine::Ref<GUIScreenSpace> screen(hud);
    engine::Button* pauseButton = iconButton(pause, IconKind::Pause, secondaryLook());
    pauseButton->onClick.addListener([screen] {
        if (GUIScreenSpace* s = screen.get()) s->clickPause();
    });
    // Back pauses the fight; the arrow keys steer the fighter, so focus never lands here.
    pauseButton->backAction = true;
    pauseButton->navigable = false;
    hud->btnPause = pause;

    hud->countdownready = popText(canvas, "Countdown", "txtCountdown", {0.0f, 0.0f}, {360.0f, 360.0f}, 220.0f, true);
    hud->panelWin_Lose = popText(canvas, "Banner", "txtBanner", {0.0f, -100.0f}, {1280.0f, 220.0f}, type::kTitle, false);
    engine::UiEffect* pop = hud->countdownready->txtNumber->getComponent<engine::UiEffect>();
    pop->fromScale = 1.6f;
    pop->fade = false;
    pop->showSeconds = 0.3f;
    // The banner slides in from the left, under the timer, and swings a little past its place.
    GameObject* ribbon = &hud->panelWin_Lose->txtNumber->gameObject();
    engine::UiEffect* slide = ribbon->getComponent<engine::UiEffect>();
    slide->scale = false;
    slide->slideFrom = {-1400.0f, 0.0f};
    slide->overshoot = 0.12f;
    slide->showSeconds = 0.4f;
    // The split's bright line runs along the banner's lower edge.
    plate(placed(ribbon, "Line", {0.5f, 1.0f}, {0.0f, -18.0f}, {1280.0f - 2.0f * kPanelRadius, 6.0f}), colors::kHighlight, 3.0f);

    if (setup.twoPlayer) {
        // Each player has one stick, in their own corner: the layout choice does not apply.
        right->setActive(false);
        GameObject* second = filled(canvas, "CanvasPlayerSecond");
        stickLayout(second, "JoySecond", 1.0f, "Horizontal2", "Vertical2",
                    sideLook(SideRole::SecondPlayer).fill);
        hud->CanvasPlayerSecond = second;
    }
    return hud;
}

}  // namespace screens
