#pragma once
// The text lookup every user-visible text goes through: the current language's table (see
// CurrentLanguage), with the device language chosen first when nothing has chosen one yet.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "settings/CurrentLanguage.h"

namespace engine {
class GameObject;
}

class Localization1 : public engine::Component, public CurrentLanguage {
public:
    using CurrentLanguage::Get;

    // The lookup game code uses: chooses the device language first if nothing has yet.
    // The requesting object does not change the result.
    static std::string Get(const engine::GameObject& requester, std::string_view key);
};
