#pragma once
// The enemy fighters that levels name: "weak", "normal", "strong" and "boss". A variant holds
// what sets one enemy apart from another (its look, health, launch force, speed, attack range
// and how often its limbs strike); enemyFighter turns it into the settings of the fighter
// template, steered by EnemyMovement.
#include <string>
#include <string_view>
#include <vector>

#include "content/FighterTemplate.h"

struct EnemyVariant {
    std::string name;
    SideRole look;  // its colours, in the palette the options have chosen
    int health = 10;
    float power = 7000.0f;
    float moveSpeed = 8.5f;
    float rangeAttack = 3.0f;
    float ratioAttack = 100.0f;  // percent chance that an automatic strike happens
    bool wideBar = false;  // the boss: a wider health bar over it
};

// Every named variant, weakest first.
const std::vector<EnemyVariant>& enemyVariants();
// The variant called `name`; null, with an error line naming the known ones, for any other.
const EnemyVariant* enemyVariant(std::string_view name);
// An enemy fighter of the variant, on the first enemy body layer; the caller names it and
// gives it its layer when a scene holds several.
FighterSettings enemyFighter(const EnemyVariant& variant);
