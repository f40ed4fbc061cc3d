#pragma once
// The hub's continue line: the level started last (mode name and level) with a button that
// starts it again, and the best endless kill count. Read once, before the first frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ContinueScript : public engine::Component {
public:
    engine::Ref<engine::Text> txtInfo;      // the level to continue
    engine::Ref<engine::Text> txtbestKIll;  // the best endless kills
    std::string modeName;
    int levelName = 0;
    int bestkill = 0;
    bool continueLevel = false;  // a level was started before

    void start() override;

    // Starts the level last started as a first completion; nothing without one.
    void OnClickContinue();
};
