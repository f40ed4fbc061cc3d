// The old-television overlay: a dark veil with bright scanlines across the whole screen,
// which shows at once and fades out.
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffect.h"
#include "settings/OldTVScript.h"

namespace screens {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kLineStep = 12.0f;  // reference units from one scanline to the next
constexpr float kLineHeight = 3.0f;
constexpr int kLines = 120;  // enough for the tallest canvas (1440 units on 4:3)
constexpr engine::Color kVeil = engine::Color::rgba8(0x14, 0x12, 0x1F, 150);
constexpr engine::Color kLine = engine::Color::rgba8(0xF5, 0xF5, 0xF7, 40);

}  // namespace

OldTVScript* buildOldTV(engine::GameObject* canvas) {
    engine::GameObject* overlay = filled(canvas, "OldTV");
    plate(overlay, kVeil, 0.0f);
    for (int i = 0; i < kLines; ++i) {
        engine::GameObject* line = filled(overlay, "Scanline");
        engine::RectTransform& rect = rectOf(line);
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 0.0f};
        rect.pivot = {0.5f, 0.0f};
        rect.size = {0.0f, kLineHeight};
        rect.position = {0.0f, kLineStep * static_cast<float>(i)};
        plate(line, kLine, 0.0f);
    }
    auto* fade = overlay->addComponent<engine::UiEffect>();
    fade->scale = false;
    fade->playOnEnable = false;
    fade->hideSeconds = kFadeSeconds;
    auto* tv = overlay->addComponent<OldTVScript>();
    tv->twAl = fade;
    overlay->setActive(false);
    return tv;
}

}  // namespace screens
