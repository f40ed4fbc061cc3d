// The full-screen fade between screens, in the deepest ground colour, with the blocker that
// keeps clicks off while it runs.
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "presentation/FadeScript.h"

namespace screens {

FadeScript* buildFade(engine::GameObject* canvas) {
    engine::GameObject* cover = filled(canvas, "Fade");
    engine::Image* image = plate(cover, colors::kGround, 0.0f);
    auto* fade = cover->addComponent<FadeScript>();
    fade->img = image;
    fade->colorNormal = engine::Color32::from(colors::kGround);
    engine::GameObject* blocker = filled(cover, "blockClick");
    plate(blocker, engine::Color::rgba8(0, 0, 0, 0), 0.0f)->raycastTarget = true;
    fade->blockClick = blocker;
    return fade;
}

}  // namespace screens
