/*
 * Makes the pieces a tile stacks in its holder: a rim, a child for the button and a cover with a
 * badge. They are children of the same holder, so their stacking follows the order of the calls.
 */
#include "content/menu/TileMarks.h"

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace menu {

using namespace screens;

namespace {
constexpr float kRim = 6.0f;
}  // namespace

// The holder's size is read once, at the call, so it must be set before.
engine::GameObject* buttonIn(engine::GameObject* holder, std::string name) {
    return placed(holder, std::move(name), {0.5f, 0.5f}, {}, rectOf(holder).size);
}

engine::GameObject* litRim(engine::GameObject* holder, std::string name) {
    // The negative inset makes the rim reach 6 beyond the holder on each side.
    engine::GameObject* rim = filled(holder, std::move(name), -kRim);
    plate(rim, colors::kHighlight, kButtonRadius + kRim);
    return rim;
}

engine::GameObject* spentCover(engine::GameObject* holder, std::string name, IconKind mark, engine::Color badge,
                               engine::Vec2 at, float side) {
    engine::GameObject* cover = filled(holder, std::move(name));
    rectOf(cover).stacks = true;  // over the spent reward, on purpose
    plate(cover, colors::kCover, kButtonRadius)->raycastTarget = true;
    engine::GameObject* disc = placed(cover, "Badge", {0.5f, 0.5f}, at, {side, side});
    plate(disc, badge, side * 0.5f)->circle = true;
    icon(placed(disc, "Mark", {0.5f, 0.5f}, {}, {kIcon, kIcon}), mark, colors::kText);
    return cover;
}

}  // namespace menu
