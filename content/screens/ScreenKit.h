#pragma once
// The building blocks the match screens are made of: laid-out objects, plates, labels that
// take their text from the language tables, buttons with an icon and a caption, covers.
#include <functional>
#include <string>
#include <string_view>

#include "content/screens/IconPainter.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class MissionScript;
class UiIcon;

namespace screens {

// A child of `parent` with a rectangle anchored at one point of the parent's rectangle
// (see RectTransform::place).
engine::GameObject* placed(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
// A child that fills its parent, less `inset` on every side.
engine::GameObject* filled(engine::GameObject* parent, std::string name, float inset = 0.0f);
engine::RectTransform& rectOf(engine::GameObject* object);

// A filled, rounded plate on the object.
engine::Image* plate(engine::GameObject* object, engine::Color color, float radius, float shadow = 0.0f);

// A label on the object showing the text of `key` from the language tables.
engine::Text* label(engine::GameObject* object, std::string_view key, float size, engine::Color color);
// A label whose text the match code sets (numbers, names).
engine::Text* valueLabel(engine::GameObject* object, float size, engine::Color color);

UiIcon* icon(engine::GameObject* object, IconKind kind, engine::Color color);

// How a button looks: its face and the colour of its icon and caption.
struct ButtonLook {
    engine::Color face;
    engine::Color ink;
};
ButtonLook primaryLook();
ButtonLook secondaryLook();

// A button that is only an icon.
engine::Button* iconButton(engine::GameObject* object, IconKind kind, ButtonLook look);
// Makes `button` a back button: a press hides `panel`, then calls `then` (if any).
void closesPanel(engine::Button* button, engine::GameObject* panel, std::function<void()> then);
// A tile: the icon above, the caption below.
engine::Button* tileButton(engine::GameObject* object, IconKind kind, std::string_view key, ButtonLook look);
// A wide button: the icon on the left, the caption beside it.
engine::Button* wideButton(engine::GameObject* object, IconKind kind, std::string_view key, ButtonLook look);

// The dimmed screen behind a panel and the rounded card in its middle.
engine::GameObject* panelCard(engine::GameObject* panel, engine::Vec2 size);
// A cover over something that is not available: it takes the pointer and shows a lock.
engine::GameObject* lockCover(engine::GameObject* parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size);

// One mission row, `top` from the top of its parent: a "txtMission" label for the mission's
// text and its mark, a tick "checkY" when the mission is met and "checkX" when not: before
// the fight an empty ring (still to do), after it a cross (not met this time).
constexpr float kMissionRowStep = 120.0f;
enum class UnmetMark { Pending, Failed };
MissionScript* missionRow(engine::GameObject* parent, std::string name, float top, UnmetMark unmet = UnmetMark::Failed);

}  // namespace screens
