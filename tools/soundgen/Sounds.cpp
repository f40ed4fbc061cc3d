#include "tools/soundgen/Sounds.h"

#include <array>

namespace soundgen {

namespace {

auto decayEnv(double attack, double tau) {
    return [attack, tau](double t) { return decay(t, attack, tau); };
}

// A bright, dry smack: a high noise crack over a short falling click and a little body.
Buffer hit() {
    Buffer out(0.2);
    addNoise(out, 0.0, 0.12, 0.9f, 1800.0, 9000.0, 7u, decayEnv(0.001, 0.018));
    addTone(out, 0.0, {Wave::Triangle, 2400.0, 700.0, 0.05, 0.6f, 0.0, 0.0, decayEnv(0.0005, 0.012)});
    addTone(out, 0.0, {Wave::Sine, 260.0, 140.0, 0.12, 0.5f, 0.0, 0.0, decayEnv(0.002, 0.03)});
    saturate(out, 1.8f);
    fadeEnds(out, 0.002);
    normalize(out, 0.89f);
    return out;
}

// Lower and heavier: a sweeping sub thump with a dull noise body.
Buffer damage() {
    Buffer out(0.38);
    addTone(out, 0.0, {Wave::Sine, 150.0, 48.0, 0.36, 1.0f, 0.0, 0.0, decayEnv(0.003, 0.09)});
    addTone(out, 0.0, {Wave::Square, 110.0, 60.0, 0.2, 0.25f, 600.0, 0.0, decayEnv(0.002, 0.05)});
    addNoise(out, 0.0, 0.2, 0.7f, 80.0, 1400.0, 11u, decayEnv(0.001, 0.035));
    saturate(out, 2.2f);
    fadeEnds(out, 0.003);
    normalize(out, 0.89f);
    return out;
}

// A short falling sting: a detuned saw diving an octave and a half, over a low hit.
Buffer death() {
    Buffer out(0.95);
    auto sting = [](double t) { return decay(t, 0.01, 0.35) * pad(t, 0.0, 0.12, 0.9); };
    addTone(out, 0.0, {Wave::Saw, 740.0, 150.0, 0.9, 0.55f, 2600.0, 14.0, sting});
    addTone(out, 0.0, {Wave::Square, 370.0, 75.0, 0.9, 0.2f, 1500.0, 0.0, sting});
    addTone(out, 0.0, {Wave::Sine, 120.0, 45.0, 0.4, 0.8f, 0.0, 0.0, decayEnv(0.003, 0.12)});
    addNoise(out, 0.0, 0.25, 0.35f, 200.0, 3000.0, 23u, decayEnv(0.001, 0.06));
    saturate(out, 1.5f);
    fadeEnds(out, 0.004);
    normalize(out, 0.85f);
    return out;
}

void beep(Buffer& out, double start, double hz, double seconds, float gain) {
    auto env = [seconds](double t) { return pad(t, 0.004, 0.05, seconds) * decay(t, 0.0, seconds * 1.5); };
    addTone(out, start, {Wave::Square, hz, hz, seconds, 0.35f * gain, 3200.0, 0.0, env});
    addTone(out, start, {Wave::Sine, hz, hz, seconds, 0.6f * gain, 0.0, 0.0, env});
    addTone(out, start, {Wave::Sine, hz * 2.0, hz * 2.0, seconds, 0.15f * gain, 0.0, 0.0, env});
}

// "3", "2", "1" one second apart on a low beep, then "GO!" high with a fifth above it.
Buffer countdown() {
    Buffer out(3.7);
    for (int i = 0; i < 3; ++i) beep(out, i, midiToHz(69), 0.2, 1.0f);
    beep(out, 3.0, midiToHz(81), 0.55, 1.0f);
    beep(out, 3.0, midiToHz(88), 0.55, 0.5f);
    fadeEnds(out, 0.003);
    normalize(out, 0.7f);
    return out;
}

// A soft tick for buttons.
Buffer click() {
    Buffer out(0.06);
    addTone(out, 0.0, {Wave::Sine, 1900.0, 1400.0, 0.05, 0.7f, 0.0, 0.0, decayEnv(0.0005, 0.008)});
    addNoise(out, 0.0, 0.02, 0.3f, 2000.0, 7000.0, 5u, decayEnv(0.0003, 0.003));
    fadeEnds(out, 0.001);
    normalize(out, 0.45f);
    return out;
}

// A gunshot in the same dry family as the hits: a wide noise crack that dies in a few
// milliseconds, a snapping click on top and a short low boom under it.
Buffer shot() {
    Buffer out(0.28);
    addNoise(out, 0.0, 0.2, 1.0f, 400.0, 11000.0, 31u, decayEnv(0.0004, 0.022));
    addTone(out, 0.0, {Wave::Square, 3200.0, 900.0, 0.03, 0.35f, 6000.0, 0.0, decayEnv(0.0002, 0.006)});
    addTone(out, 0.0, {Wave::Sine, 180.0, 55.0, 0.25, 0.8f, 0.0, 0.0, decayEnv(0.002, 0.05)});
    saturate(out, 2.4f);
    fadeEnds(out, 0.002);
    normalize(out, 0.88f);
    return out;
}

// One chord of a loop: root note (MIDI) and the chord's intervals.
struct Chord {
    int root;
    std::array<int, 3> notes;
};

void padChord(Buffer& out, double start, double seconds, const Chord& chord, float gain) {
    for (int n : chord.notes) {
        double hz = midiToHz(chord.root + n);
        auto env = [seconds](double t) { return pad(t, 0.25, 0.4, seconds); };
        addTone(out, start, {Wave::Saw, hz, hz, seconds, gain, 900.0, 9.0, env});
    }
}

void kick(Buffer& out, double start, float gain) {
    addTone(out, start, {Wave::Sine, 130.0, 45.0, 0.25, gain, 0.0, 0.0, decayEnv(0.002, 0.07)});
}

void snare(Buffer& out, double start, float gain, std::uint32_t seed) {
    addNoise(out, start, 0.18, gain, 900.0, 6000.0, seed, decayEnv(0.001, 0.045));
    addTone(out, start, {Wave::Triangle, 220.0, 180.0, 0.1, gain * 0.5f, 0.0, 0.0, decayEnv(0.001, 0.03)});
}

void hat(Buffer& out, double start, float gain, std::uint32_t seed) {
    addNoise(out, start, 0.05, gain, 6000.0, 0.0, seed, decayEnv(0.0005, 0.012));
}

void bassNote(Buffer& out, double start, double seconds, int note, float gain) {
    double hz = midiToHz(note);
    auto env = [seconds](double t) { return pad(t, 0.005, 0.04, seconds) * decay(t, 0.0, 0.5); };
    addTone(out, start, {Wave::Saw, hz, hz, seconds, gain, 500.0, 0.0, env});
    addTone(out, start, {Wave::Sine, hz, hz, seconds, gain * 0.8f, 0.0, 0.0, env});
}

// A bell-like note of the stings: a triangle with a soft square an octave up, ringing out.
void stingNote(Buffer& out, double start, int note, double seconds, float gain) {
    double hz = midiToHz(note);
    auto env = [seconds](double t) { return pad(t, 0.006, seconds * 0.5, seconds) * decay(t, 0.0, seconds * 0.6); };
    addTone(out, start, {Wave::Triangle, hz, hz, seconds, gain, 0.0, 6.0, env});
    addTone(out, start, {Wave::Square, hz * 2.0, hz * 2.0, seconds, gain * 0.12f, 2800.0, 0.0, env});
}

// The win: a quick rising major arpeggio that lands on a ringing chord an octave up.
Buffer stingWin() {
    Buffer out(1.6);
    const int notes[] = {72, 76, 79};  // C, E, G
    for (int i = 0; i < 3; ++i) stingNote(out, 0.11 * i, notes[i], 0.3, 0.6f);
    for (int n : {84, 88, 91}) stingNote(out, 0.33, n, 1.25, 0.42f);  // the C major chord above
    kick(out, 0.33, 0.35f);
    fadeEnds(out, 0.004);
    normalize(out, 0.8f);
    return out;
}

// The loss: a slow falling minor line and a low chord, soft rather than alarming.
Buffer stingLose() {
    Buffer out(1.8);
    const int notes[] = {67, 63, 60};  // G, E flat, C
    for (int i = 0; i < 3; ++i) stingNote(out, 0.2 * i, notes[i], 0.45, 0.5f);
    for (int n : {48, 55, 63}) stingNote(out, 0.6, n, 1.15, 0.36f);  // C minor, low
    fadeEnds(out, 0.004);
    normalize(out, 0.72f);
    return out;
}

// The menu: an easy 100 bpm, C - Am - F - G pads, a walking bass, soft kick and hats.
Buffer musicMenu() {
    constexpr double beat = 0.6;  // 100 bpm: 13230 samples a beat
    const std::array<Chord, 4> chords = {{{60, {0, 4, 7}}, {57, {0, 3, 7}}, {53, {0, 4, 7}}, {55, {0, 4, 7}}}};
    Buffer out(16 * beat, true);
    for (int bar = 0; bar < 4; ++bar) {
        double at = bar * 4 * beat;
        padChord(out, at, 4 * beat, chords[bar], 0.16f);
        for (int b = 0; b < 4; ++b) {
            int note = chords[bar].root - 24 + (b == 2 ? 7 : 0);
            bassNote(out, at + b * beat, beat * 0.9, note, 0.35f);
            if (b % 2 == 0) kick(out, at + b * beat, 0.5f);
            hat(out, at + b * beat + beat / 2, 0.12f, 100u + static_cast<std::uint32_t>(bar * 4 + b));
        }
    }
    normalize(out, 0.42f);
    return out;
}

// The fight: a driving 126 bpm, Am - F - C - G, eighth-note bass, kick, snare on two and four.
Buffer musicFight() {
    constexpr double beat = 60.0 / 126.0;  // 10500 samples a beat
    const std::array<Chord, 4> chords = {{{57, {0, 3, 7}}, {53, {0, 4, 7}}, {60, {0, 4, 7}}, {55, {0, 4, 7}}}};
    Buffer out(16 * beat, true);
    for (int bar = 0; bar < 4; ++bar) {
        double at = bar * 4 * beat;
        padChord(out, at, 4 * beat, chords[bar], 0.11f);
        for (int e = 0; e < 8; ++e) {
            int note = chords[bar].root - 24 + (e % 4 == 3 ? 12 : 0);
            bassNote(out, at + e * beat / 2, beat * 0.45, note, 0.3f);
            auto seed = static_cast<std::uint32_t>(200 + bar * 8 + e);
            hat(out, at + e * beat / 2, e % 2 ? 0.14f : 0.08f, seed);
        }
        for (int b = 0; b < 4; ++b) {
            kick(out, at + b * beat, 0.7f);
            if (b % 2 == 1) snare(out, at + b * beat, 0.35f, 300u + static_cast<std::uint32_t>(bar * 4 + b));
        }
    }
    saturate(out, 1.3f);
    normalize(out, 0.45f);
    return out;
}

}  // namespace

const std::vector<SoundRecipe>& recipes() {
    static const std::vector<SoundRecipe> all = {
        {"hit", false, hit},
        {"damage", false, damage},
        {"death", false, death},
        {"countdown", false, countdown},
        {"click", false, click},
        {"shot", false, shot},
        {"sting_win", false, stingWin},
        {"sting_lose", false, stingLose},
        {"music_menu", true, musicMenu},
        {"music_fight", true, musicFight},
    };
    return all;
}

}  // namespace soundgen
