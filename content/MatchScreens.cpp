#include "content/MatchScreens.h"

// Filled in with the match controller and its screens.
void buildMatchScreens(engine::Engine&, const MatchScreenSetup&) {}
