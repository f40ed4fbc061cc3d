#pragma once
// 16-bit mono PCM WAV encoding and the figures the sounds are checked by.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

std::vector<std::int16_t> toPcm(const Buffer& buffer);
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int rate = kRate);
bool writeWav(const std::string& path, const Buffer& buffer);

struct Figures {
    double seconds = 0.0;
    double peak = 0.0;  // of full scale
    double rms = 0.0;
    std::size_t clipped = 0;  // samples at full scale
    // |last - first| sample step across the loop point, and the largest step inside.
    double seamStep = 0.0;
    double largestStep = 0.0;
};
Figures measure(const std::vector<std::int16_t>& pcm, int rate = kRate);

}  // namespace soundgen
