// The title panel: the game's name over the fighters' picture on the split line, the big
// play button below it and a row of smaller tiles for everything else.
#include <string>

#include "content/menu/FighterPose.h"
#include "content/menu/LeaderboardPanel.h"
#include "content/menu/StartAction.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/SocialWindow.h"
#include "content/menu/VideoCoinsPanel.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using namespace screens;

namespace {

constexpr Vec2 kPlay{620.0f, 150.0f};
constexpr Vec2 kTile{200.0f, 170.0f};
constexpr float kNameSize = 168.0f;
constexpr float kColumn = 0.3f;  // the centre line of the name and the buttons, across the screen

// A child centred on the title's column, `y` below the split line (negative: above it).
GameObject* inColumn(GameObject* panel, std::string name, float y, Vec2 size) {
    GameObject* o = placed(panel, std::move(name), {kColumn, 0.5f}, {0.0f, y}, size);
    rectOf(o).pivot = {0.5f, 0.5f};
    return o;
}

struct Tile {
    const char* name;
    IconKind icon;
    const char* caption;
    void (StartManager::*operation)();
};

}  // namespace

GameObject* buildTitlePanel(GameObject* canvas) {
    GameObject* panel = filled(canvas, "GUIStart");
    // Left half: the name and the buttons; right half: the picture standing on the line.
    label(inColumn(panel, "txtTitle", -290.0f, {1000.0f, 200.0f}), "SPLITFALL", kNameSize, colors::kHighlight);
    label(inColumn(panel, "txtTagline", -160.0f, {900.0f, 60.0f}), "Ragdoll duels on a split arena", type::kButton,
          colors::kMuted);

    GameObject* picture = placed(panel, "FighterPose", {0.72f, 0.5f}, {0.0f, 0.0f}, {600.0f, 400.0f});
    rectOf(picture).pivot = {0.5f, 1.0f};
    auto* pose = picture->addComponent<FighterPose>();
    pose->kicker = colors::kPlayer;
    pose->thrown = colors::kDanger;
    pose->spark = colors::kHighlight;
    pose->mirrorGround = menu::kLowerHalf;
    // The lower half under the fighters holds the corner tiles: no reflection to run under them.
    pose->reflection = false;

    GameObject* play = inColumn(panel, "btnOnePlayer", 150.0f, kPlay);
    wideButton(play, IconKind::Play, "开始游戏", primaryLook())->onClick.addListener(menu::startAction(&StartManager::one_player));

    const Tile tiles[] = {
        {"btnOptions", IconKind::Sliders, "Options", &StartManager::click_Options},
        {"btnBoosters", iconFor(IconMeaning::Boosters), "Boosters", &StartManager::click_Boosters},
        {"btnDaily", IconKind::Coin, "Daily", nullptr},
        {"btnExit", iconFor(IconMeaning::Quit), "退出游戏", &StartManager::click_Exit},
    };
    constexpr int kTiles = sizeof tiles / sizeof tiles[0];
    float rowWidth = kTiles * kTile.x + (kTiles - 1) * kGap;
    GameObject* row = inColumn(panel, "Tiles", 360.0f, {rowWidth, kTile.y});
    for (int i = 0; i < kTiles; ++i) {
        const Tile& t = tiles[i];
        float x = i * (kTile.x + kGap);
        GameObject* o = placed(row, t.name, {0.0f, 0.5f}, {x, 0.0f}, kTile);
        engine::Button* button = tileButton(o, t.icon, t.caption, secondaryLook());
        if (t.operation) button->onClick.addListener(menu::startAction(t.operation));
    }
    // On the title the Back key asks whether to leave the game.
    row->children().back()->getComponent<engine::Button>()->backAction = true;
    buildVideoCoinsTile(panel);
    buildSocialTile(panel);
    buildTitleRankButtons(panel);
    return panel;
}
