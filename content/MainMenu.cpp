/*
 * Builds the main menu from code each time its scene loads: background bands, title, coin balance,
 * level buttons and two scene buttons. What it shows is a snapshot of PlayerPrefs, CoinManager and
 * RAMMode taken at that moment; nothing here refreshes it later. The mode table must therefore be
 * filled before the menu is built. A press on a level button first writes the level into RAMMode
 * and then loads its scene.
 */
#include "content/MainMenu.h"

#include <algorithm>
#include <string>

#include "content/LevelStart.h"
#include "content/SceneAudio.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "content/screens/UiIcon.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/LevelProgress.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using screens::placed;
namespace colors = screens::colors;
namespace type = screens::type;

namespace {
constexpr Color kUpper = Color::rgba8(0x2B, 0x25, 0x47);
constexpr Color kLower = Color::rgba8(0x1F, 0x33, 0x3A);
constexpr Color kCoin = Color::rgba8(0xFF, 0xC8, 0x3D);

constexpr float kLevelSize = 200.0f;
constexpr float kLevelGap = 48.0f;
constexpr float kStar = 44.0f;

// A band between two heights of the screen (fractions from the top), full width.
void band(GameObject* parent, std::string name, float top, float bottom, float extra, Color color) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    auto& rect = screens::rectOf(o);
    rect.anchorMin = {0.0f, top};
    rect.anchorMax = {1.0f, bottom};
    // The size adds to the span between the anchors: zero width keeps the full screen width, and
    // extra is added to the height.
    rect.size = {0.0f, extra};
    o->addComponent<engine::Image>()->color = color;
}

// One level button: its number, and its stars once reachable; locked, it shows a lock, is
// faded and takes no clicks.
void levelButton(GameObject* row, const MODEINFO& mode, int level) {
    // Buttons step by 248 from the row's left edge: level 1 sits at 0, level 3 at 496.
    float x = (level - 1) * (kLevelSize + kLevelGap);
    GameObject* o = placed(row, "btnLevel" + std::to_string(level), {0.0f, 0.5f}, {x, 0.0f}, {kLevelSize, kLevelSize});
    // One stored number holds both lock state and result: LEVEL_LOCKED, LEVEL_REACHABLE, or else
    // the stars won.
    int state = engine::PlayerPrefs::GetInt(StoredKeys::Level(mode.keyMode, level));
    bool locked = state == LEVEL_LOCKED;
    screens::ButtonLook look = locked ? screens::secondaryLook() : screens::primaryLook();
    screens::plate(o, look.face, screens::kButtonRadius, screens::kButtonShadow);
    screens::valueLabel(placed(o, "txtLevel", {0.5f, 0.0f}, {0.0f, 24.0f}, {180.0f, 100.0f}), type::kHeading, look.ink)
        ->setText(std::to_string(level));
    auto* button = o->addComponent<engine::Button>();
    button->interactable = !locked;
    if (locked) {
        screens::icon(placed(o, "Lock", {0.5f, 1.0f}, {0.0f, -22.0f}, {kStar, kStar}), IconKind::Lock, colors::kMuted);
    } else {
        // LEVEL_REACHABLE is a marker and not a star count, so it is shown as no stars. A state of
        // 2 lights the first two of the three.
        int stars = state == LEVEL_REACHABLE ? 0 : state;
        for (int star = 0; star < 3; ++star) {
            // Offsets of -52, 0 and 52 centre the stars, with 8 between neighbours that are 44
            // wide.
            GameObject* s = placed(o, "star" + std::to_string(star + 1), {0.5f, 1.0f}, {(star - 1) * 52.0f, -22.0f},
                                   {kStar, kStar});
            screens::icon(s, IconKind::Star, star < stars ? colors::kStarEarned : colors::kStarEmpty);
        }
    }
    // The listener keeps its own copy of the key and does not refer into MODEINFOS, so it does not
    // depend on that entry staying in place.
    std::string modeKey = mode.keyMode;
    engine::Engine* engine = &row->engine();
    button->onClick.addListener([engine, modeKey, level] {
        // Must come before the load, so that RAMMode already describes this level when its scene
        // is built.
        prepareLevelStart(modeKey, level);
        engine->loadScene(sceneNames::level(modeKey, level));
    });
}

void levelPanel(GameObject* canvas) {
    // With no modes, as after a mode list that failed to load, the menu goes without the panel;
    // front() on an empty list would be undefined.
    if (RAMMode::MODEINFOS.empty()) return;
    const MODEINFO& mode = RAMMode::MODEINFOS.front();
    // A mode with fewer levels gets fewer buttons, so none leads to a level beyond its count.
    int levels = std::min(kMenuLevelButtons, mode.maxLevel);
    GameObject* panel = placed(canvas, "LevelPanel", {0.5f, 0.5f}, {0.0f, 10.0f}, {1400.0f, 480.0f});
    screens::plate(panel, colors::kPanel, screens::kPanelRadius, screens::kPanelShadow);
    screens::label(placed(panel, "txtMode", {0.5f, 0.0f}, {0.0f, 40.0f}, {1200.0f, 90.0f}), mode.nameUI, type::kHeading,
                   colors::kText);
    // One gap fewer than buttons: five give 5 * 200 + 4 * 48 = 1192, which fits the 1400 wide
    // panel; three give 696. The exact width keeps the row centred.
    float rowWidth = levels * kLevelSize + (levels - 1) * kLevelGap;
    GameObject* row = placed(panel, "LevelRow", {0.5f, 0.5f}, {0.0f, 50.0f}, {rowWidth, kLevelSize});
    for (int level = 1; level <= levels; ++level) levelButton(row, mode, level);
}

engine::Button* sceneButton(GameObject* canvas, std::string name, float x, std::string_view key,
                            std::string_view scene) {
    GameObject* o = placed(canvas, std::move(name), {0.5f, 1.0f}, {x, -90.0f}, {560.0f, 130.0f});
    engine::Button* button = screens::wideButton(o, IconKind::Joystick, key, screens::secondaryLook());
    engine::Engine* engine = &canvas->engine();
    // The scene name is captured as a view, so its text must outlive the button; the callers pass
    // names from sceneNames.
    button->onClick.addListener([engine, scene] { engine->loadScene(scene); });
    return button;
}
}  // namespace

void buildMainMenu(engine::Engine& engine) {
    // Preferences are written and saved just when the flag is set, so an ordinary visit to the
    // menu costs no save.
    if (engine::PlayerPrefs::GetInt(StoredKeys::ToLevel) == 1) {
        engine::PlayerPrefs::SetInt(StoredKeys::ToLevel, 0);
        engine::PlayerPrefs::Save();
    }
    // The time scale belongs to the engine and not to a scene, so the menu sets normal speed
    // itself whatever the scene before it left.
    engine.time().setTimeScale(1.0f);
    GameObject* canvas = engine.createObject(std::string(sceneNames::MainMenu));
    screens::rectOf(canvas);
    canvas->addComponent<engine::Canvas>();
    band(canvas, "Ground", 0.0f, 1.0f, 0.0f, colors::kGround);
    band(canvas, "UpperHalf", 0.0f, 0.5f, 0.0f, kUpper);
    band(canvas, "LowerHalf", 0.5f, 1.0f, 0.0f, kLower);
    // Both edges lie at 0.5, so the band has no height of its own and the extra 4 makes the line.
    band(canvas, "SplitLine", 0.5f, 0.5f, 4.0f, colors::kHighlight);
    screens::label(placed(canvas, "txtTitle", {0.5f, 0.0f}, {0.0f, 70.0f}, {1600.0f, 170.0f}), "SPLITFALL",
                   type::kTitle, colors::kHighlight);
    GameObject* coins = placed(canvas, "Coins", {1.0f, 0.0f}, {-screens::kSafeMargin, 44.0f}, {360.0f, 80.0f});
    screens::icon(placed(coins, "Coin", {1.0f, 0.5f}, {}, {56.0f, 56.0f}), IconKind::Coin, kCoin);
    // The offset of 68 clears the 56 wide coin and leaves 12 between. Right alignment lets a
    // longer balance grow away from the coin.
    engine::Text* balance = screens::valueLabel(placed(coins, "txtCoin", {1.0f, 0.5f}, {-68.0f, 0.0f}, {280.0f, 64.0f}),
                                                type::kButton, kCoin);
    balance->alignment = engine::TextAlign::Right;
    balance->setText(std::to_string(CoinManager::coin));
    levelPanel(canvas);
    // Two 560 wide buttons at -310 and 310 leave 60 between them.
    sceneButton(canvas, "btnTwoPlayer", -310.0f, "Two players", sceneNames::TwoPlayer);
    sceneButton(canvas, "btnBoxer", 310.0f, "Boxer match", sceneNames::TwoPlayerBoxer);
    buildSceneAudio(engine, SceneMusic::Menu);
}
