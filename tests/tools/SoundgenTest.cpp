// The generated sounds: each has a sensible length, stays clear of full scale, one-shots
// start and end at rest, loops join without a jump, and the music sits under the effects.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/Wav.h"

namespace {

struct Expected {
    double minSeconds, maxSeconds;
};

// The transparent std::less<> lets find() compare recipe.name as it is, without building a
// std::string key.
const std::map<std::string, Expected, std::less<>> kLengths = {
    {"hit", {0.1, 0.3}},        {"damage", {0.2, 0.5}},     {"death", {0.5, 1.2}}, {"countdown", {3.2, 4.0}},
    {"click", {0.02, 0.1}},     {"music_menu", {6.0, 20.0}}, {"music_fight", {6.0, 20.0}},
    {"shot", {0.15, 0.4}},      {"sting_win", {1.0, 2.5}},   {"sting_lose", {1.0, 2.5}},
};

soundgen::Figures figuresOf(const soundgen::SoundRecipe& recipe) {
    return soundgen::measure(soundgen::toPcm(recipe.render()));
}

}  // namespace

TEST(Soundgen, EverySoundHasItsLengthAndNoClipping) {
    // Works together with the lookup below: a recipe without a row fails the find, and a row left
    // over from a removed recipe makes the counts differ.
    ASSERT_EQ(soundgen::recipes().size(), kLengths.size());
    for (const soundgen::SoundRecipe& recipe : soundgen::recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        auto expected = kLengths.find(recipe.name);
        ASSERT_NE(expected, kLengths.end());
        std::vector<std::int16_t> pcm = soundgen::toPcm(recipe.render());
        soundgen::Figures f = soundgen::measure(pcm);
        EXPECT_GE(f.seconds, expected->second.minSeconds);
        EXPECT_LE(f.seconds, expected->second.maxSeconds);
        EXPECT_EQ(f.clipped, 0u);
        EXPECT_LT(f.peak, 0.95);
        EXPECT_GT(f.rms, 0.02) << "audible";
        // 330 is about 1% of the 16-bit full scale of 32767, small enough not to click. Loops are
        // left out because their ends are judged against each other, by the seam test.
        if (!recipe.loops) {
            EXPECT_LT(std::abs(pcm.front()), 330) << "starts at rest";
            EXPECT_LT(std::abs(pcm.back()), 330) << "ends at rest";
        }
    }
}

TEST(Soundgen, LoopsJoinWithoutAJump) {
    for (const soundgen::SoundRecipe& recipe : soundgen::recipes()) {
        if (!recipe.loops) continue;
        SCOPED_TRACE(std::string(recipe.name));
        soundgen::Figures f = figuresOf(recipe);
        EXPECT_LE(f.seamStep, 0.05);
        // The fixed limit alone would let a smooth, quiet loop click at the join, so the seam is
        // also held to the steps the waveform makes anyway.
        EXPECT_LE(f.seamStep, f.largestStep) << "no step across the seam larger than any inside";
    }
}

TEST(Soundgen, MusicSitsUnderTheEffects) {
    double loudestMusic = 0.0;
    double quietestHit = 1.0;
    for (const soundgen::SoundRecipe& recipe : soundgen::recipes()) {
        soundgen::Figures f = figuresOf(recipe);
        std::string name(recipe.name);
        if (recipe.loops) loudestMusic = std::max(loudestMusic, f.rms);
        if (name == "hit" || name == "damage" || name == "death") quietestHit = std::min(quietestHit, f.rms);
    }
    // A factor of 0.75 is about 2.5 dB: if the quietest of the three effects has an rms of 0.20,
    // the loudest loop has to stay below 0.15.
    EXPECT_LT(loudestMusic, quietestHit * 0.75);
}

TEST(Soundgen, TheWavHeaderDescribesTheSamples) {
    std::vector<std::int16_t> pcm = {0, 1000, -1000, 0};
    std::vector<std::uint8_t> wav = soundgen::encodeWav(pcm, 22050);
    // 44 header bytes, then four samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[40] | wav[41] << 8, 8);  // data bytes
    // WAV data is little-endian. Sample 1 starts at 44 + 2 = 46, and 1000 is 0x03E8, so byte 46
    // holds 0xE8 and byte 47 holds 0x03.
    EXPECT_EQ(static_cast<std::int16_t>(wav[46] | wav[47] << 8), 1000);
}
