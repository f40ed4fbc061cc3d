#pragma once
// The menu's social window:
// - the title's tile "btnSocial" (in the rail's bottom slot);
// - the window "GUISocial" it opens: "btnShare" and "btnInvite", each paying 50 coins once
//   per arming and covered by "blockShare" / "blockInvite" once paid, and "btnBackSocial".
// Both rewards are armed again whenever a day of the daily reward is collected.
namespace engine {
class GameObject;
}  // namespace engine

class FacebookManager;

// The title's tile; the window's builder wires it.
void buildSocialTile(engine::GameObject* title);

// Builds the window (hidden) and the "FacebookManager" object (the scene sets its pop-up);
// wires the title's tile and arms the rewards on every collection of the daily window `daily`.
FacebookManager* buildSocialWindow(engine::GameObject* canvas, engine::GameObject* title, engine::GameObject* daily);
