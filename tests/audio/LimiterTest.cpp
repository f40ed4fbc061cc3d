// The mix's last stage on sums the float mixer makes: however many loud sounds meet, nothing
// leaves at full scale once SDL turns the frames into 16-bit samples; a single sound only
// takes the headroom, and after a loud moment the gain climbs back smoothly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"

using engine::Limiter;

namespace {

constexpr int kRate = 44100;

// `seconds` of stereo frames: the sum of `voices` tones of `amplitude` each, as the mixer's
// channels add up before any limit.
std::vector<float> summedTones(int voices, float amplitude, double seconds) {
    std::size_t frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(frames * 2, 0.0f);
    for (int v = 0; v < voices; ++v) {
        double hz = 110.0 * (v + 1) + 7.0 * v;
        for (std::size_t f = 0; f < frames; ++f) {
            auto x = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * f / kRate));
            out[2 * f] += x;
            out[2 * f + 1] += v % 2 ? -x : x;
        }
    }
    return out;
}

// Frames with a sample at 16-bit full scale after SDL's float to 16-bit conversion (clamp
// to -1..1, times 32767).
int clippedFrames(const std::vector<float>& samples) {
    int clipped = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        bool full = false;
        for (std::size_t c = 0; c < 2; ++c) {
            auto s16 = static_cast<std::int32_t>(std::clamp(samples[i + c], -1.0f, 1.0f) * 32767.0f);
            full = full || s16 >= 32767 || s16 <= -32767;
        }
        clipped += full ? 1 : 0;
    }
    return clipped;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(Limiter, ManyLoudSoundsAtOnceLeaveNothingAtFullScale) {
    for (int voices : {2, 4, 8, 32}) {
        SCOPED_TRACE(voices);
        std::vector<float> mix = summedTones(voices, 0.9f, 0.5);
        ASSERT_GT(clippedFrames(mix), 1000) << "the sum alone would clip";
        Limiter limiter(kRate);
        limiter.process(mix.data(), mix.size() / 2, 2);
        EXPECT_LE(peakOf(mix), Limiter::kCeiling);
        EXPECT_EQ(clippedFrames(mix), 0);
        EXPECT_GT(peakOf(mix), 0.8f * Limiter::kCeiling) << "loud stays loud";
    }
}

TEST(Limiter, OneSoundOverTheMusicOnlyTakesTheHeadroom) {
    std::vector<float> sound = summedTones(1, 0.9f, 0.2);
    std::vector<float> music = summedTones(1, 0.27f, 0.2);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += music[i];
    std::vector<float> limited = sound;
    Limiter limiter(kRate);
    limiter.process(limited.data(), limited.size() / 2, 2);
    for (std::size_t i = 0; i < sound.size(); ++i) ASSERT_FLOAT_EQ(limited[i], sound[i] * Limiter::kHeadroom) << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}

TEST(Limiter, AfterALoudMomentTheGainClimbsBackSmoothly) {
    Limiter limiter(kRate);
    std::vector<float> loud = summedTones(8, 0.9f, 0.1);
    limiter.process(loud.data(), loud.size() / 2, 2);
    ASSERT_LT(limiter.gain(), 0.5f);

    // Quiet frames afterwards: the gain rises a little each frame, never jumps.
    std::vector<float> quiet(2 * 2 * kRate, 0.1f);  // two seconds
    float previous = limiter.gain();
    float largestStep = 0.0f;
    for (std::size_t f = 0; f < quiet.size() / 2; ++f) {
        limiter.process(quiet.data() + 2 * f, 1, 2);
        largestStep = std::max(largestStep, limiter.gain() - previous);
        previous = limiter.gain();
        if (f == static_cast<std::size_t>(Limiter::kReleaseSeconds * kRate)) {
            EXPECT_LT(limiter.gain(), 0.9f) << "not back at once";
        }
    }
    EXPECT_LT(largestStep, 2e-4f);
    EXPECT_GT(limiter.gain(), 0.999f) << "back within two seconds";
}

TEST(Limiter, BothChannelsOfAFrameShareTheGain) {
    std::vector<float> frames = {3.0f, 0.3f, -2.0f, 0.5f};
    Limiter limiter(kRate);
    limiter.process(frames.data(), 2, 2);
    EXPECT_FLOAT_EQ(frames[0] / frames[1], 10.0f);
    EXPECT_FLOAT_EQ(frames[2] / frames[3], -4.0f);
    EXPECT_LE(std::fabs(frames[0]), Limiter::kCeiling);
}

}  // namespace
