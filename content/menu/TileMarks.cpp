#include "content/menu/TileMarks.h"

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace menu {

using namespace screens;

namespace {
constexpr float kRim = 6.0f;
}  // namespace

engine::GameObject* litRim(engine::GameObject* holder, std::string name) {
    engine::GameObject* rim = filled(holder, std::move(name), -kRim);
    plate(rim, colors::kHighlight, kButtonRadius + kRim);
    return rim;
}

engine::GameObject* spentCover(engine::GameObject* holder, std::string name, IconKind mark, engine::Color ink) {
    engine::GameObject* cover = filled(holder, std::move(name));
    plate(cover, colors::kCover, kButtonRadius)->raycastTarget = true;
    icon(placed(cover, "Mark", {0.5f, 0.5f}, {}, {kIcon, kIcon}), mark, ink);
    return cover;
}

}  // namespace menu
