#pragma once
// A developer's key for trying the revival by hand: pressing it while the player's fighter
// lies dead puts it together again.
#include <string>

#include "engine/core/Component.h"

class DevReviveKey : public engine::Component {
public:
    std::string key = "R";
    void update() override;
};
