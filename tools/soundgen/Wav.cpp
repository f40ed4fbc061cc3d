/*
 * Turns float samples into 16-bit mono PCM, wraps them in a 44-byte RIFF header, writes the bytes
 * to disk and computes level figures. Writing runs through toPcm and then encodeWav. measure takes
 * the same kind of integer samples, so its figures describe the quantised sound, not the floats.
 */
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace soundgen {

namespace {

// Appends the low byte first, as RIFF requires, whatever the host byte order: value 0x1234 with
// bytes 2 gives 34 12.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> toPcm(const Buffer& buffer) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(buffer.size());
    for (float x : buffer.samples) {
        // Without the clamp, 1.5 would scale to 49151 and not fit in 16 bits. Scaling is
        // symmetric, so -1.0 gives -32767 and -32768 is never produced.
        float clamped = std::clamp(x, -1.0f, 1.0f);
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
    }
    return pcm;
}

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int rate) {
    auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    put(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    putTag(out, "data");
    put(out, dataBytes, 4);
    for (std::int16_t s : pcm) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool writeWav(const std::string& path, const Buffer& buffer) {
    std::vector<std::uint8_t> bytes = encodeWav(toPcm(buffer));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

Figures measure(const std::vector<std::int16_t>& pcm, int rate) {
    Figures f;
    // Empty input keeps the zero defaults and avoids dividing by zero below.
    if (pcm.empty()) return f;
    f.seconds = static_cast<double>(pcm.size()) / rate;
    double sum = 0.0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        double x = pcm[i] / 32768.0;
        f.peak = std::max(f.peak, std::abs(x));
        sum += x * x;
        // These limits match the extremes toPcm can emit.
        if (pcm[i] >= 32767 || pcm[i] <= -32767) ++f.clipped;
        if (i > 0) f.largestStep = std::max(f.largestStep, std::abs(x - pcm[i - 1] / 32768.0));
    }
    f.rms = std::sqrt(sum / static_cast<double>(pcm.size()));
    f.seamStep = std::abs(pcm.front() / 32768.0 - pcm.back() / 32768.0);
    return f;
}

}  // namespace soundgen
