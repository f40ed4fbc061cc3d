#pragma once
// A component that takes messages by method name from outside the game (the device bridge
// delivers them to the components of a named scene object).
#include <string_view>

namespace engine {

class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // Handles `method` with its one text argument (empty when the sender gave none); false when
    // this target has no such method or the argument does not fit it.
    virtual bool receiveMessage(std::string_view method, std::string_view argument) = 0;
};

}  // namespace engine
