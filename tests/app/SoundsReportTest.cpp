// The report's "sounds": a headless fight records every clip it starts, with its frame, in
// the order the fight plays them, and never opens an audio device.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "settings/MusicManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Checks the sounds a headless run records, along two routes. Some tests call runHeadless, which
// plays the whole run and writes a JSON report that they parse and compare by clip and frame. The
// others step a GameSession themselves to look at the live audio objects between frames. SetUp
// prepares an autoplayed Classic_1 fight, and the menu tests clear the scene and switch autoplay
// off before they start.
struct SoundsReport : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.dataDir = folder.path().string();
        options.scene = "Classic_1";
        options.autoplay = true;
        options.frames = 1200;
        options.reportFile = (folder.path() / "report.json").string();
    }
};

// Returns -1 for a clip that was never played, so a check that its index is greater than 1 fails
// for a missing clip too.
std::ptrdiff_t firstOf(const std::vector<std::string>& clips, const std::string& clip) {
    auto it = std::find(clips.begin(), clips.end(), clip);
    return it == clips.end() ? -1 : it - clips.begin();
}

}  // namespace

TEST_F(SoundsReport, AFightPlaysCountdownMusicHitsDamageThenDeath) {
    // A fight with a clash (fists or feet meeting, or a parried weapon) before the last blow,
    // run on to its end screen.
    options.scene = "Classic_3";
    options.frames = 1300;
    ASSERT_EQ(runHeadless(options), 0);
    json report = json::parse(std::ifstream(options.reportFile));
    ASSERT_EQ(report["outcome"], "win");
    // The bot's click on the start button is the first sound; buttons are another test's.
    std::vector<std::string> clips;
    std::vector<std::uint64_t> frames;
    for (const json& sound : report["sounds"]) {
        std::uint64_t frame = sound["frame"];
        EXPECT_GE(frame, frames.empty() ? 0 : frames.back()) << "in the order they started";
        if (sound["clip"] == "click") continue;
        clips.push_back(sound["clip"]);
        frames.push_back(frame);
    }
    ASSERT_GE(clips.size(), 7u);
    EXPECT_EQ(clips[0], "music_menu") << "the calm music under the tutorial a fresh profile sees first";
    EXPECT_EQ(clips[1], "countdown");
    EXPECT_EQ(clips[2], "music_fight") << "the music starts when the countdown releases the fight";
    std::ptrdiff_t damage = firstOf(clips, "damage");
    std::ptrdiff_t death = firstOf(clips, "death");
    EXPECT_GT(damage, 2);
    EXPECT_GT(death, damage);
    std::ptrdiff_t hit = firstOf(clips, "hit");
    EXPECT_GT(hit, 2) << "a hit effect sounds";
    EXPECT_LT(hit, death);
    EXPECT_EQ(clips[static_cast<std::size_t>(death) - 1], "damage") << "the killing blow's damage comes first";
    EXPECT_EQ(frames[1] + 240, frames[2]) << "four real seconds of countdown";
    // The last kill wins: its sting, then the calm music under the end screen five seconds on.
    ASSERT_EQ(clips.back(), "music_menu");
    std::size_t sting = clips.size() - 2;
    EXPECT_EQ(clips[sting], "sting_win");
    EXPECT_EQ(clips[sting - 1], "death");
    EXPECT_EQ(frames[sting - 1], frames[sting]) << "the sting at the win itself";
    EXPECT_EQ(frames[sting] + 300, frames.back());
    EXPECT_EQ(report["panels"], json::array({"EndGamePanel"}));
}

TEST_F(SoundsReport, AHeadlessRunNeverOpensADevice) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    EXPECT_FALSE(engine::AudioSystem::of(session.engine()).deviceOpen());
}

TEST_F(SoundsReport, TheMenuStartsItsMusicAtOnceAndButtonsClick) {
    options.scene.clear();
    options.autoplay = false;
    // Ends a few frames after the click in frame 70, before anything else is pressed.
    options.frames = 75;
    options.inputFile = (folder.path() / "input.json").string();
    // The opening fade takes clicks after a second; then the daily window is closed.
    std::ofstream(options.inputFile) << R"([{"frame": 70, "click": "btnCloseDaily"}])";
    ASSERT_EQ(runHeadless(options), 0);
    json report = json::parse(std::ifstream(options.reportFile));
    // The exact comparison also shows that the menu music is started once and not again in later
    // frames.
    EXPECT_EQ(report["sounds"], json::parse(R"([{"frame": 1, "clip": "music_menu"}, {"frame": 70, "clip": "click"}])"));
}

TEST_F(SoundsReport, LeavingTheMenuStopsItsMusicAndTheNextSceneReplacesItsAudio) {
    options.scene.clear();
    options.autoplay = false;
    options.inputFile = (folder.path() / "input.json").string();
    std::ofstream(options.inputFile)
        << R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 71, "click": "btnOnePlayer"},
               {"frame": 90, "click": "btnEndless"}])";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    for (int frame = 1; frame < 90; ++frame) session.frame();
    ASSERT_TRUE(MusicManager::Instance);
    engine::Ref<engine::AudioSource> music = MusicManager::Instance->admusicBG;
    EXPECT_TRUE(music->isPlaying());
    session.frame();
    ASSERT_TRUE(music) << "the menu's audio lives through the load";
    EXPECT_FALSE(music->isPlaying());
    for (int frame = 0; frame < 20; ++frame) session.frame();
    EXPECT_FALSE(music) << "the endless scene's audio took over";
    ASSERT_TRUE(MusicManager::Instance);
    EXPECT_NE(MusicManager::Instance->admusicBG.get(), nullptr);
}
