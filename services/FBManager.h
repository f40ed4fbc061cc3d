#pragma once
// The social network's side of the social window. Nothing here reaches a network: sharing
// and inviting pay their coins through FacebookManager alone, and log-in does nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class FBManager : public engine::Component {
public:
    // The read permissions a log-in would ask for.
    std::vector<std::string> perms{"public_profile", "email", "user_friends"};

    void awake() override;

    void Login();
    void ShareLink();
    void Invite();
};
