#pragma once
// Small building blocks for the game's sounds: a mono float buffer, oscillators with pitch
// sweeps, envelopes, noise, one-pole filters, saturation and level fitting.
#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;

struct Buffer {
    std::vector<float> samples;
    bool loops = false;  // notes running past the end wrap to the start
    explicit Buffer(double seconds, bool loop = false);
    std::size_t size() const { return samples.size(); }
    // Adds `value` at sample index `i`, wrapping for loops, dropping past the end otherwise.
    void add(std::size_t i, float value);
};

enum class Wave { Sine, Triangle, Saw, Square };

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next();

private:
    std::uint32_t state_;
};

// One-pole filters; cutoff in Hz.
class LowPass {
public:
    explicit LowPass(double cutoff);
    float operator()(float x);

private:
    float a_;
    float y_ = 0.0f;
};

class HighPass {
public:
    explicit HighPass(double cutoff) : low_(cutoff) {}
    float operator()(float x) { return x - low_(x); }

private:
    LowPass low_;
};

float oscillator(Wave wave, double phase);  // phase in cycles
// exp(-t / tau) after an attack of `attack` seconds.
float decay(double t, double attack, double tau);
// Attack, then hold at 1, then a release to 0 ending at `length`.
float pad(double t, double attack, double release, double length);
double midiToHz(double note);

// A tone from `start` seconds, `seconds` long, pitch from f0 to f1 (exponential sweep), shaped
// by `envelope(t)` and an optional low-pass, mixed in at `gain`.
struct Tone {
    Wave wave = Wave::Sine;
    double f0 = 440.0;
    double f1 = 440.0;
    double seconds = 0.1;
    float gain = 1.0f;
    double cutoff = 0.0;  // 0: no filter
    double detune = 0.0;  // a second voice this many cents up, for width
    std::function<float(double)> envelope;
};
void addTone(Buffer& out, double start, const Tone& tone);

// A noise burst: filtered between `low` and `high` Hz (0 = open), shaped by `envelope`.
void addNoise(Buffer& out, double start, double seconds, float gain, double low, double high,
              std::uint32_t seed, const std::function<float(double)>& envelope);

void saturate(Buffer& buffer, float drive);
// Scales the buffer so its largest sample is `peak`.
void normalize(Buffer& buffer, float peak);
// Short fades at both ends so a one-shot starts and stops without a click.
void fadeEnds(Buffer& buffer, double seconds);

}  // namespace soundgen
