#pragma once
// Switches off the parent of its object: on a child of a pooled effect copy, this frees the
// copy for its pool again. Bound to an effect's event in its template.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AutoDisableObject : public engine::Component {
public:
    void disableGameObjectParent() {
        if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
    }
};
