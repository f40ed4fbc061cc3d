#pragma once
// The purchase pop-up of the menu's shops.
namespace engine {
class GameObject;
}
class EventAnimBuyCompleted;

// Builds "PurchasePopup" on the canvas: a small plate in the upper middle whose message pops
// in, stays a second and goes; hidden until EventAnimBuyCompleted::setText or setTextCoin
// is called with a text already in the player's language.
EventAnimBuyCompleted* buildPurchasePopup(engine::GameObject* canvas);
