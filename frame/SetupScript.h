#pragma once
// Per-fighter settings on the fighter's root: side, body layer, hit colours and automatic
// strikes. Body parts find it by searching upwards and read it directly.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SetupScript : public engine::Component {
public:
    engine::Color colorNormal;
    engine::Color colorHit;
    engine::Color coloHitA;
    std::string nameLayer_body;   // "Player" for the player's fighter
    float timedelay = 0.0f;
    std::string fix_nameOfLayer;  // physics layer of every body part
    bool autoAttack = false;
    float ratioAttack = 100.0f;   // percent chance that an automatic strike happens

    bool isPlayer() const { return nameLayer_body == "Player"; }
};
