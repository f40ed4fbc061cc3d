#pragma once
// Sits on a fighter's centre point ("FollowPoint" on the player's fighter, "CenterPoint" on
// others) and moves it between the root and the head: while the fighter lies dead, whatever
// tracks the centre point tracks the head instead.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class AutoCheckOut : public engine::Component {
public:
    void start() override;
    // Under the head, at its origin.
    void _findParentHead();
    // Back under the root, at (0, -2.71).
    void findParentPlayer();

private:
    engine::Ref<engine::GameObject> headPlayer;
    engine::Ref<engine::GameObject> _parent;
};
