/*
 * Builds the pop-up's object tree in code: a root over the canvas, a plate with an inset face, a
 * title text and a UiEffect. The root's EventAnimBuyCompleted gets pointers to the title, the
 * effect and the panel before construction ends, and the caller receives that component to drive
 * the message.
 */
#include "content/menu/PurchasePopup.h"

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/EventAnimBuyCompleted.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

constexpr Vec2 kPlate{720.0f, 140.0f};
constexpr float kRim = 5.0f;

}  // namespace

EventAnimBuyCompleted* buildPurchasePopup(GameObject* canvas) {
    engine::Engine& engine = canvas->engine();
    engine.beginConstruction();
    GameObject* root = filled(canvas, "PurchasePopup");
    GameObject* panel = placed(root, "Panel", {0.5f, 0.0f}, {0.0f, 220.0f}, kPlate);
    // A lit edge sets it apart from the panel it pops up over.
    plate(panel, colors::kSuccess, kPanelRadius, kPanelShadow);
    // Taking the 5 unit inset off the radius too keeps the rim equally wide round the corners.
    plate(filled(panel, "Face", kRim), colors::kPanel, kPanelRadius - kRim);
    auto* motion = panel->addComponent<engine::UiEffect>();
    motion->overshoot = 0.1f;
    engine::Text* title = valueLabel(filled(panel, "txtTitle", kGap), type::kHeading, colors::kSuccess);
    auto* popup = root->addComponent<EventAnimBuyCompleted>();
    popup->txtTitle = title;
    popup->anim = motion;
    popup->panel = panel;
    engine.endConstruction();
    return popup;
}
