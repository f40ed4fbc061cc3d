/*
 * Renders sounds by summing tones and noise bursts into a float buffer and then shaping the whole
 * mix. addTone and addNoise turn seconds into sample indices, run each sample through generator,
 * filter and envelope, and hand it to Buffer::add, which wraps or drops what runs past the end.
 * Layers only add up, while saturate, fadeEnds and normalize rewrite every sample they cover, so
 * they belong after the last layer. Noise depends on its seed alone, so a recipe renders the same
 * each time.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Buffer::Buffer(double seconds, bool loop)
    : samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), loops(loop) {}

void Buffer::add(std::size_t i, float value) {
    // Also keeps the modulo below from dividing by zero.
    if (samples.empty()) return;
    if (i >= samples.size()) {
        if (!loops) return;
        i %= samples.size();
    }
    samples[i] += value;
}

float Noise::next() {
    // Unsigned overflow is intended: the state steps modulo 2^32.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 to just under 2, so the result
    // reaches -1 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

LowPass::LowPass(double cutoff)
    : a_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kRate))) {}

float LowPass::operator()(float x) {
    // Each output builds on the last, so every voice needs its own filter, fed in sample order.
    y_ += a_ * (x - y_);
    return y_;
}

float oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        // Starts at its peak: 1 at p = 0, -1 at 0.5.
        case Wave::Triangle: return static_cast<float>(4.0 * std::abs(p - 0.5) - 1.0);
        case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
        case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    }
    return 0.0f;
}

float decay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    // With an attack of 0 this is never true, so t / 0 cannot happen.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

float pad(double t, double attack, double release, double length) {
    if (t < 0.0 || t >= length) return 0.0f;
    double up = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // With a length of 0.2 and a release of 0.05, t = 0.175 gives 0.5.
    double down = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
    return static_cast<float>(up * down);
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void addTone(Buffer& out, double start, const Tone& tone) {
    auto first = static_cast<std::size_t>(std::lround(start * kRate));
    auto count = static_cast<std::size_t>(std::lround(tone.seconds * kRate));
    double ratio = tone.f1 / tone.f0;
    double spread = std::pow(2.0, tone.detune / 1200.0);
    double phase = 0.0;
    double phase2 = 0.25;
    LowPass filter(tone.cutoff > 0.0 ? tone.cutoff : 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Equal times give equal pitch ratios: halfway from 740 to 150 Hz is about 333 Hz, not
        // 445.
        double f = tone.f0 * std::pow(ratio, t / tone.seconds);
        // Phase is summed step by step because the pitch changes; computing it as f * t would bend
        // the sweep.
        phase += f / kRate;
        phase2 += f * spread / kRate;
        float x = oscillator(tone.wave, phase);
        // Averaging keeps two voices within the range of one.
        if (tone.detune != 0.0) x = 0.5f * (x + oscillator(tone.wave, phase2));
        if (tone.cutoff > 0.0) x = filter(x);
        float env = tone.envelope ? tone.envelope(t) : 1.0f;
        out.add(first + i, tone.gain * env * x);
    }
}

void addNoise(Buffer& out, double start, double seconds, float gain, double low, double high,
              std::uint32_t seed, const std::function<float(double)>& envelope) {
    auto first = static_cast<std::size_t>(std::lround(start * kRate));
    auto count = static_cast<std::size_t>(std::lround(seconds * kRate));
    Noise noise(seed);
    HighPass highPass(low > 0.0 ? low : 1.0);
    LowPass lowPass(high > 0.0 ? high : 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        float x = noise.next();
        if (low > 0.0) x = highPass(x);
        if (high > 0.0) x = lowPass(x);
        // The envelope is called unchecked, so it must hold a function; addTone accepts an empty
        // one.
        out.add(first + i, gain * envelope(static_cast<double>(i) / kRate) * x);
    }
}

void saturate(Buffer& buffer, float drive) {
    // Dividing by tanh(drive) keeps 1 at 1 and lifts quieter samples: with drive 2, 0.5 becomes
    // about 0.79. The drive must not be 0.
    for (float& x : buffer.samples) x = std::tanh(drive * x) / std::tanh(drive);
}

void normalize(Buffer& buffer, float peak) {
    float largest = 0.0f;
    for (float x : buffer.samples) largest = std::max(largest, std::abs(x));
    // Silence has no peak to scale by.
    if (largest <= 0.0f) return;
    for (float& x : buffer.samples) x *= peak / largest;
}

void fadeEnds(Buffer& buffer, double seconds) {
    // Capped at half the buffer so the two fades never overlap; 0.002 s is 44 samples.
    auto n = std::min(buffer.size() / 2, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        buffer.samples[i] *= g;
        buffer.samples[buffer.size() - 1 - i] *= g;
    }
}

}  // namespace soundgen
