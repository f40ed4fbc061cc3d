#pragma once
// The hub's continue card: the level started last (mode name and level) with a button that
// starts it again, and the best endless kill count. Before any level was started the card
// offers the first level of the first mode instead ("Start: Classic 1"), so a new player is
// one tap from the first fight. Read before the first frame and again each time the hub shows,
// so a language chosen meanwhile in the options words it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "modes/LevelChoice.h"

namespace engine {
class Text;
}

class ContinueScript : public engine::Component {
public:
    engine::Ref<engine::Text> txtCaption;   // "Continue", or what the first start plays
    engine::Ref<engine::Text> txtInfo;      // the level to continue
    engine::Ref<engine::Text> txtbestKIll;  // the best endless kills
    std::string modeName;
    int levelName = 0;
    int bestkill = 0;
    bool continueLevel = false;  // a level was started before
    bool firstStart = false;     // no level was started yet and the first one is reachable

    void start() override;
    void onEnable() override;

    // Starts the level last started as a first completion; without one, the first level of
    // the first mode as its level button would; nothing when neither is there.
    void OnClickContinue();

private:
    void refresh();
    LevelChoice firstLevel() const;
};
