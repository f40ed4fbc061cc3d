/*
 * Compares the stored palette option with the one last worn at every update, and repaints the
 * fighter only when they differ. A change of role alone therefore repaints nothing.
 */
#include "content/SideLookScript.h"

#include "combat/SwapColorOnHit.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SetupScript.h"
#include "settings/PlayOptions.h"

// The fighter was built in the stored palette.
void SideLookScript::awake() { colourBlind_ = PlayOptions::colourBlindPalette(); }

void SideLookScript::update() {
    bool wanted = PlayOptions::colourBlindPalette();
    if (wanted != colourBlind_) wear(wanted);
}

// Updates the setup's colours as well as the parts, so both hold the same look. A fighter without
// a SetupScript still gets its parts and edges repainted.
void SideLookScript::wear(bool colourBlind) {
    colourBlind_ = colourBlind;
    const SideLook& look = sideLook(role, colourBlind);
    if (auto* setup = getComponent<SetupScript>()) {
        setup->colorNormal = look.fill;
        setup->coloHitA = look.hitAfter;
    }
    for (SwapColorOnHit* part : gameObject().getComponentsInChildren<SwapColorOnHit>(true)) {
        part->repaint(look.fill, look.hitAfter);
    }
    for (engine::SpriteRenderer* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sprite->gameObject().name() == kEdgeName) sprite->setColor(look.edge);
    }
}
