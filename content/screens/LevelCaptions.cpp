// The captions of a level: "Level n" beside the pause button, the mode and level in a corner
// of the pause panel's and the end screen's cards.
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "modes/AutoSetInfoLevel.h"

namespace screens {
namespace {

using engine::GameObject;

constexpr float kPauseSide = 132.0f;  // the pause button's side

engine::Text* cornerCaption(GameObject* panel) {
    GameObject* card = panel->findChild("Card");
    if (!card) card = panel;
    engine::Text* text = valueLabel(placed(card, "txtMode", {0.0f, 0.0f}, {40.0f, 28.0f}, {440.0f, 44.0f}),
                                    type::kBody, colors::kMuted);
    text->alignment = engine::TextAlign::Left;
    return text;
}

}  // namespace

void buildLevelCaptions(GameObject* manager, GameObject* hud, GameObject* pausePanel, GameObject* endPanel) {
    auto* captions = manager->addComponent<AutoSetInfoLevel>();
    GameObject* play = hud->findChild("GUIPlay");
    GameObject* box = placed(play ? play : hud, "LevelBox", {0.0f, 0.0f},
                             {kSafeMargin + kPauseSide + kGap, kSafeMargin + 30.0f}, {300.0f, 72.0f});
    plate(box, colors::kHud, kButtonRadius);
    engine::Text* level = valueLabel(filled(box, "txtLevel"), type::kBody, colors::kText);
    captions->txtLevel.emplace_back(level);
    captions->txtMode.emplace_back(cornerCaption(pausePanel));
    captions->txtMode.emplace_back(cornerCaption(endPanel));
}

}  // namespace screens
