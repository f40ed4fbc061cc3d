#include "content/MainMenu.h"

#include <algorithm>
#include <string>

#include "content/LevelStart.h"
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
#include "settings/Localize.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kGround = Color::rgba8(0x14, 0x12, 0x1F);
constexpr Color kUpper = Color::rgba8(0x2B, 0x25, 0x47);
constexpr Color kLower = Color::rgba8(0x1F, 0x33, 0x3A);
constexpr Color kLine = Color::rgba8(0xF2, 0xD1, 0x6B);
constexpr Color kPanel = Color::rgba8(0x23, 0x25, 0x3A, 245);
constexpr Color kPrimary = Color::rgba8(0xF2, 0xB3, 0x3D);
constexpr Color kPrimaryText = Color::rgba8(0x1A, 0x1A, 0x1A);
constexpr Color kSecondary = Color::rgba8(0x3A, 0x3F, 0x58);
constexpr Color kText = Color::rgba8(0xF5, 0xF5, 0xF7);
constexpr Color kMuted = Color::rgba8(0xA9, 0xAE, 0xC4);
constexpr Color kCoin = Color::rgba8(0xFF, 0xC8, 0x3D);

constexpr float kLevelSize = 200.0f;
constexpr float kLevelGap = 48.0f;

GameObject* box(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    o->addComponent<engine::RectTransform>()->place(anchor, position, size);
    return o;
}

// A band between two heights of the screen (fractions from the top), full width.
void band(GameObject* parent, std::string name, float top, float bottom, float extra, Color color) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    auto* rect = o->addComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, top};
    rect->anchorMax = {1.0f, bottom};
    rect->size = {0.0f, extra};
    o->addComponent<engine::Image>()->color = color;
}

engine::Text* label(GameObject* o, const std::string& text, float size, Color color) {
    auto* t = o->addComponent<engine::Text>();
    t->setText(text);
    t->size = size;
    t->color = color;
    return t;
}

// A label that shows the text of `key` in the current language.
engine::Text* localizedLabel(GameObject* o, std::string_view key, float size, Color color) {
    engine::Text* text = label(o, std::string(), size, color);
    o->addComponent<Localize>(std::string(key));
    return text;
}

engine::Image* roundedFill(GameObject* o, Color color, float radius) {
    auto* image = o->addComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

// A wide secondary button with a localized caption.
engine::Button* wideButton(GameObject* parent, std::string name, Vec2 position, std::string_view key) {
    GameObject* o = box(parent, std::move(name), {0.5f, 1.0f}, position, {520.0f, 130.0f});
    roundedFill(o, kSecondary, 22.0f)->shadow = 8.0f;
    localizedLabel(box(o, "txtCaption", {0.5f, 0.5f}, {}, {500.0f, 110.0f}), key, 44.0f, kText);
    return o->addComponent<engine::Button>();
}

// One level button: its number, and its stars once reachable; locked, it is faded and
// takes no clicks.
void levelButton(GameObject* row, const MODEINFO& mode, int level) {
    float x = (level - 1) * (kLevelSize + kLevelGap);
    GameObject* o = box(row, "btnLevel" + std::to_string(level), {0.0f, 0.5f}, {x, 0.0f}, {kLevelSize, kLevelSize});
    int state = engine::PlayerPrefs::GetInt(StoredKeys::Level(mode.keyMode, level));
    bool locked = state == LEVEL_LOCKED;
    roundedFill(o, locked ? kSecondary : kPrimary, 22.0f)->shadow = 8.0f;
    label(box(o, "txtLevel", {0.5f, 0.0f}, {0.0f, 24.0f}, {180.0f, 100.0f}), std::to_string(level), 64.0f,
          locked ? kMuted : kPrimaryText);
    auto* button = o->addComponent<engine::Button>();
    button->interactable = !locked;
    if (!locked) {
        int stars = state == LEVEL_REACHABLE ? 0 : state;
        for (int star = 0; star < 3; ++star) {
            GameObject* s = box(o, "star" + std::to_string(star + 1), {0.5f, 1.0f}, {(star - 1) * 48.0f, -22.0f},
                                {36.0f, 36.0f});
            auto* image = s->addComponent<engine::Image>();
            image->circle = true;
            image->color = star < stars ? Color::rgba8(0xFF, 0xD2, 0x3F) : Color::rgba8(0x4A, 0x4E, 0x66);
        }
    }
    std::string modeKey = mode.keyMode;
    engine::Engine* engine = &row->engine();
    button->onClick.addListener([engine, modeKey, level] {
        prepareLevelStart(modeKey, level);
        engine->loadScene(sceneNames::level(modeKey, level));
    });
}

void levelPanel(GameObject* canvas) {
    if (RAMMode::MODEINFOS.empty()) return;
    const MODEINFO& mode = RAMMode::MODEINFOS.front();
    int levels = std::min(kMenuLevelButtons, mode.maxLevel);
    GameObject* panel = box(canvas, "LevelPanel", {0.5f, 0.5f}, {0.0f, 10.0f}, {1400.0f, 480.0f});
    roundedFill(panel, kPanel, 28.0f)->shadow = 16.0f;
    localizedLabel(box(panel, "txtMode", {0.5f, 0.0f}, {0.0f, 40.0f}, {1200.0f, 90.0f}), mode.nameUI, 64.0f, kText);
    float rowWidth = levels * kLevelSize + (levels - 1) * kLevelGap;
    GameObject* row = box(panel, "LevelRow", {0.5f, 0.5f}, {0.0f, 50.0f}, {rowWidth, kLevelSize});
    for (int level = 1; level <= levels; ++level) levelButton(row, mode, level);
}
}  // namespace

void buildMainMenu(engine::Engine& engine) {
    if (engine::PlayerPrefs::GetInt(StoredKeys::ToLevel) == 1) {
        engine::PlayerPrefs::SetInt(StoredKeys::ToLevel, 0);
        engine::PlayerPrefs::Save();
    }
    engine.time().setTimeScale(1.0f);
    GameObject* canvas = engine.createObject(std::string(sceneNames::MainMenu));
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    band(canvas, "Ground", 0.0f, 1.0f, 0.0f, kGround);
    band(canvas, "UpperHalf", 0.0f, 0.5f, 0.0f, kUpper);
    band(canvas, "LowerHalf", 0.5f, 1.0f, 0.0f, kLower);
    band(canvas, "SplitLine", 0.5f, 0.5f, 4.0f, kLine);
    localizedLabel(box(canvas, "txtTitle", {0.5f, 0.0f}, {0.0f, 70.0f}, {1600.0f, 170.0f}), "SPLITFALL", 120.0f, kLine);
    label(box(canvas, "txtCoin", {1.0f, 0.0f}, {-44.0f, 44.0f}, {360.0f, 80.0f}), std::to_string(CoinManager::coin),
          44.0f, kCoin)
        ->alignment = engine::TextAlign::Right;
    levelPanel(canvas);
    engine::Button* two = wideButton(canvas, "btnTwoPlayer", {-290.0f, -90.0f}, "Two players");
    engine::Button* boxer = wideButton(canvas, "btnBoxer", {290.0f, -90.0f}, "Boxer match");
    engine::Engine* e = &engine;
    two->onClick.addListener([e] { e->loadScene(sceneNames::TwoPlayer); });
    boxer->onClick.addListener([e] { e->loadScene(sceneNames::TwoPlayerBoxer); });
}
