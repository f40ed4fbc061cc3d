#pragma once
// Whether the frame about to run is a fight frame: the scene's match controller has started
// (before its first frame the match flags are still the defaults), the fight is released
// (the countdown's "GO!" has passed and no pause panel is up) and it is undecided (neither
// won nor lost). Read before the frame, so the frame that decides the fight (the last kill,
// the player's fall) counts, and the frozen mission panel, the countdown, the pause panel and
// the banner and end screen after the outcome do not. Slow-motion frames are fight frames.
#include "frame/BadLogic.h"
#include "modes/GUIManager.h"

namespace bench {

inline bool fightFrameNext() {
    const GUIManager* match = GUIManager::Instance.get();
    return match && match->started() && !BadLogic::pause && !BadLogic::win && !BadLogic::lose;
}

// The match controller has ended the fight and shows the end screen (as --until-outcome stops).
inline bool fightOver() {
    const GUIManager* match = GUIManager::Instance.get();
    return match && match->fightEnded;
}

}  // namespace bench
