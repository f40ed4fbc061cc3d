/*
 * Turns a slot number into a tile holder inside one shared Rail object under the title. The rail
 * is anchored by its bottom right corner, and slots count leftwards, then upwards from there.
 */
#include "content/menu/TitleRail.h"

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace menu {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

namespace {

constexpr Vec2 kTile{200.0f, 170.0f};
constexpr int kColumns = 2;
constexpr int kRows = 2;
constexpr float kTileRow = 360.0f;  // the bottom row's centre below the split line, as the title's tiles

GameObject* titleRail(GameObject* title) {
    // Finding the rail by name lets the tile builders share one, whichever runs first.
    if (GameObject* rail = title->findChild("Rail")) return rail;
    Vec2 size{kColumns * kTile.x + (kColumns - 1) * kGap, kRows * kTile.y + (kRows - 1) * kGap};
    GameObject* rail = placed(title, "Rail", {1.0f, 0.5f}, {-kSafeMargin, kTileRow + kTile.y * 0.5f}, size);
    rectOf(rail).pivot = {1.0f, 1.0f};
    return rail;
}

}  // namespace

GameObject* railSlot(GameObject* title, int slot, std::string name) {
    // Slot 3 gives column 1 and row 1: one tile and gap left, one up.
    float x = -static_cast<float>(slot % kColumns) * (kTile.x + kGap);
    float y = -static_cast<float>(slot / kColumns) * (kTile.y + kGap);
    return placed(titleRail(title), std::move(name), {1.0f, 1.0f}, {x, y}, kTile);
}

}  // namespace menu
