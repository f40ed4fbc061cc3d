#pragma once
// A read-only view of a component list's members as T (each member is a T).
#include "engine/core/TypedView.h"

namespace engine {

class Component;

template <class T>
using ComponentsOf = TypedView<T, Component*>;

}  // namespace engine
