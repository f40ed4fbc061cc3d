#pragma once
// The kind of match a fight scene holds: the boxer variant, the endless run, a two-player
// match, a mode's last level. The scene sets it on its match controller, which derives from
// this, so the components below the controller (the fighters and their parts, the camera,
// the roster, the fight's screen) read it without knowing the controller.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class MatchKind : public engine::Component {
public:
    bool modeBoxer = false;      // the boxer variant of the two-player match
    bool EndlessMode = false;    // the endless scene
    bool TwoPlayerSolo = false;  // a two-player match
    bool endMode = false;        // this level is the last of its mode

    // The scene's match controller, inactive ones included unless told otherwise; null in a
    // scene without one.
    static const MatchKind* of(const engine::Engine& engine, bool includeInactive = true) {
        return engine.findObjectOfType<MatchKind>(includeInactive);
    }
};
