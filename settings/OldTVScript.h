#pragma once
// The old-television effect: a screen overlay of scanlines that appears at once and fades
// out, then hides itself. The fight camera plays it when a glide begins; with reduced motion
// it stays hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UiEffect;
}

class OldTVScript : public engine::Component {
public:
    // The fade of the overlay (on this object): its hide effect is the fade out.
    engine::Ref<engine::UiEffect> twAl;

    void start() override;

    // Shows the overlay and fades it out from the start; nothing with reduced motion.
    void PlayOldTV();
    // Hides the overlay; bound to the end of the fade.
    void OffOldTV();

private:
    bool bound_ = false;
    void bind();
};
