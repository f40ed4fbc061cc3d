#include "content/menu/TitleRail.h"

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"

namespace menu {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

namespace {

constexpr Vec2 kTile{200.0f, 170.0f};
constexpr int kSlots = 2;

GameObject* titleRail(GameObject* title) {
    if (GameObject* rail = title->findChild("Rail")) return rail;
    Vec2 size{kTile.x, kSlots * kTile.y + (kSlots - 1) * kGap};
    return placed(title, "Rail", {1.0f, 1.0f}, {-kSafeMargin, -kSafeMargin}, size);
}

}  // namespace

GameObject* railSlot(GameObject* title, int slot, std::string name) {
    float y = -static_cast<float>(slot) * (kTile.y + kGap);
    return placed(titleRail(title), std::move(name), {0.5f, 1.0f}, {0.0f, y}, kTile);
}

}  // namespace menu
