#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    : release_(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(sampleRate, 1))))) {}

void Limiter::process(float* samples, std::size_t frames, int channels) {
    if (channels <= 0) return;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]) * kHeadroom);
        // Climb back towards 1, but never above what keeps this frame under the ceiling.
        gain_ += (1.0f - gain_) * release_;
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        float scale = kHeadroom * gain_;
        // The clamp only catches the last bit of rounding in the product.
        for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * scale, -kCeiling, kCeiling);
    }
}

}  // namespace engine
