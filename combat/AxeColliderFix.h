#pragma once
// Marks an axe's blade object. It carries no behaviour: the weapon finds its blade by name.
#include "engine/core/Component.h"

class AxeColliderFix : public engine::Component {};
