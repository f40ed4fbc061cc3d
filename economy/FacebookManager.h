#pragma once
// The coin side of the social window: sharing the game and inviting a friend are each worth
// 50 coins once per arming. Armed: flag true, stored key 1, cover hidden; spent: flag false,
// key 0, cover shown. Only resetInvite_Share(true) arms them again, so on a fresh install
// (keys absent) both are spent until it runs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

class EventAnimBuyCompleted;

class FacebookManager : public engine::Component {
public:
    static constexpr int kReward = 50;

    static inline engine::Ref<FacebookManager> Instance;

    // The reward pop-up.
    engine::Ref<EventAnimBuyCompleted> buyComplete;
    engine::Ref<engine::GameObject> faceWindow;
    static inline bool invite = false;
    static inline bool share = false;
    // Covers over a button whose reward is spent.
    engine::Ref<engine::GameObject> blockShare;
    engine::Ref<engine::GameObject> blockInvite;

    void awake() override;

    void activeFaceWindow(bool state);
    // true arms both rewards (and stores it); false only shows them spent.
    void resetInvite_Share(bool state);
    void AddCoinOnShare();
    void AddCoinOnInvite();
};
