#pragma once
// The attack kind of every object that can hurt a body part. Body parts only use it to
// recognise bullets; damage does not depend on the kind.
#include <cstdint>

#include "engine/core/Component.h"

enum class TYPE_ATTACK : std::int32_t {
    KICK = 0,
    PUNCH,
    STICK,
    SWORD,
    DAGGER,
    BATON,
    GLOVES,
    NUNCHAKU,
    SPIKES,
    PISTOL,
    BULLET,
    MAC10,
    AXE,
    BUTT
};

class TypeAttack : public engine::Component {
public:
    TYPE_ATTACK typeAttack = TYPE_ATTACK::KICK;
};
