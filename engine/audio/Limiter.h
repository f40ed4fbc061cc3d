#pragma once
// The last stage of the mix. The mixer sums its channels in floating point, so loud moments
// where several sounds meet go past full scale instead of clipping; this stage scales the
// sum by a fixed headroom and then limits its peaks: the gain drops at once to keep every
// sample under the ceiling and climbs back smoothly, so the loudest moments are turned down
// rather than cut off (which crackles). The gain is shared by all channels of a frame, so
// the stereo image holds. Runs on the audio thread; it touches nothing else.
#include <cstddef>

namespace engine {

class Limiter {
public:
    // The mix's fixed scale (about -3 dB): one effect over the music stays clear of the
    // ceiling; more at once is the limiter's.
    static constexpr float kHeadroom = 0.7f;
    // No sample leaves above this fraction of full scale.
    static constexpr float kCeiling = 0.97f;
    // Seconds the gain takes to climb about two thirds of the way back after a peak.
    static constexpr double kReleaseSeconds = 0.15;

    explicit Limiter(int sampleRate);

    // `frames` interleaved frames of `channels` samples each, in place.
    void process(float* samples, std::size_t frames, int channels);
    // The limiter's gain now (1 when it is not acting), on top of the headroom.
    float gain() const { return gain_; }

private:
    float gain_ = 1.0f;
    float release_;  // the share of the way back to 1 the gain climbs per frame
};

}  // namespace engine
