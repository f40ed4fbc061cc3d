#pragma once
// Small steps on references that a scene gives a component: show or hide an object, set a
// label's text. An unset or destroyed reference is skipped.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Shows or hides a component's object.
template <class T>
void setShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().setActive(shown);
}

inline void setLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}
