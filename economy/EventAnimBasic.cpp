/*
 * Deactivates the component's own object or its parent; without a parent, disableGoParent() does
 * nothing.
 */
#include "economy/EventAnimBasic.h"

#include "engine/core/GameObject.h"

void EventAnimBasic::disableGo() { gameObject().setActive(false); }

void EventAnimBasic::disableGoParent() {
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
}
