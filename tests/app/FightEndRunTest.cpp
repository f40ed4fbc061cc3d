// The end of a fight, played headless by the bot: a replayed win's end screen pops the stars
// the level earned one by one and counts this fight's coins (the kills' and the replay's) up
// beside the balance; the win and the loss each play their sting at the moment the fight is
// decided, the calm music plays under the panels quieter than the fight's music, and with the
// options' music and sound switched off every start of the whole fight is muted.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "economy/MissionManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "modes/BoosterManager.h"
#include "modes/EndCelebration.h"
#include "modes/GUIManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Serves both as the frame limit handed to the runner and as the bound of the hand-stepped replay
// below, so a fight that never ends fails a check instead of looping forever.
constexpr int kFramesToTheEndScreen = 1500;

// Holds the options of a Classic 1 fight played by the bot; a test changes what it needs before it
// calls run() or builds a session. The data folder lasts for the whole test, so a second run in
// the same test starts from what the first one stored. The folder member is built before the
// constructor body runs, which is why its path can be used there.
struct FightEndRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    FightEndRun() {
        // Statics outlive a session, so values left in these two by one fight could reach the next
        // test in the same process.
        statics.keep(MissionManager::Instance, BoosterManager::UsedSkill);
        options.dataDir = folder.path().string();
        options.autoplay = true;
        options.scene = "Classic_1";
        options.frames = kFramesToTheEndScreen;
        options.untilOutcome = true;
        options.reportFile = (folder.path() / "report.json").string();
    }
    // Needs a report path in the options. A failed run is noted with EXPECT because ASSERT cannot
    // be used in a function that returns a value; a report that is missing or broken then makes
    // the parse throw, which fails the test too.
    json run() {
        EXPECT_EQ(runHeadless(options), 0);
        return json::parse(std::ifstream(options.reportFile));
    }
    // Keeps the report's order and its repeats, since the callers search by position and count.
    static std::vector<std::string> clips(const json& report) {
        std::vector<std::string> out;
        for (const json& sound : report["sounds"]) out.push_back(sound["clip"]);
        return out;
    }
};

// The first start of `clip` in the record, or null.
const engine::StartedClip* firstStart(engine::AudioSystem& audio, const std::string& clip) {
    for (const engine::StartedClip& started : audio.started()) {
        if (started.clip == clip) return &started;
    }
    return nullptr;
}

}  // namespace

// The first run wins the level in this folder, so the session after it is a replay of a level
// already won.
TEST_F(FightEndRun, AReplayedWinPopsItsStarsAndCountsItsCoinsBesideTheBalance) {
    json first = run();
    ASSERT_EQ(first["outcome"], "win");
    const int before = first["coins"];

    // The session is stepped by hand past the end of the fight, as the count on the end screen
    // needs the frames after the outcome.
    options.untilOutcome = false;
    options.reportFile.clear();
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    int frame = 0;
    // The pointer is tested first because the manager may not exist yet in the early frames.
    while (frame < kFramesToTheEndScreen && !(GUIManager::Instance && GUIManager::Instance->fightEnded)) {
        session.frame();
        ++frame;
    }
    ASSERT_TRUE(GUIManager::Instance && GUIManager::Instance->fightEnded) << "the replay was won in time";
    EndCelebration* rewards = session.engine().findObjectOfType<EndCelebration>();
    ASSERT_NE(rewards, nullptr) << "shown on the end screen";
    const int stars = rewards->starsEarned();
    EXPECT_GE(stars, 1);
    EXPECT_EQ(rewards->starsShown(), 0);

    // Mid-count: a star is up, the coins are on their way.
    for (int i = 0; i < 30; ++i) session.frame();
    EXPECT_EQ(rewards->starsShown(), 1);
    // The balance already holds the whole gain here, whatever the screen shows. With 400 coins
    // before and 460 now, earned is 60.
    const int earned = CoinManager::coin - before;
    EXPECT_GE(earned, stars * MissionManager::kReplayCoinsPerStar) << "the replay's coins are the fight's too";
    EXPECT_GT(rewards->earnedShown(), 0);
    EXPECT_LT(rewards->earnedShown(), earned);
    // The shown balance lags by what is still to be counted: with a balance of 460, 60 earned and
    // 25 counted so far, it reads 460 - (60 - 25) = 435.
    EXPECT_EQ(rewards->balanceShown(), CoinManager::coin - (earned - rewards->earnedShown()));

    // With the 30 frames above this makes 210 since the fight ended, enough for the last star and
    // the last coin.
    for (int i = 0; i < 180; ++i) session.frame();
    EXPECT_EQ(rewards->starsShown(), stars);
    EXPECT_EQ(rewards->earnedShown(), earned);
    EXPECT_EQ(rewards->balanceShown(), CoinManager::coin);
    EXPECT_EQ(rewards->txtEarned->text(), "+" + std::to_string(earned));

    engine::AudioSystem& audio = engine::AudioSystem::of(session.engine());
    const engine::StartedClip* calm = firstStart(audio, "music_menu");
    const engine::StartedClip* fight = firstStart(audio, "music_fight");
    ASSERT_NE(calm, nullptr) << "the calm music under the mission panel";
    ASSERT_NE(fight, nullptr);
    EXPECT_LT(calm->volume, fight->volume) << "quieter than in the fight";
}

TEST_F(FightEndRun, ALossPlaysItsStingAndTheCalmMusicUnderTheEndScreen) {
    // With this seed the bot loses here, after a far longer fight than Classic 1, hence the higher
    // frame limit.
    options.scene = "Foundry_10";
    options.seed = 1;
    options.frames = 11700;
    json report = run();
    ASSERT_EQ(report["outcome"], "lose");
    std::vector<std::string> played = clips(report);
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.back(), "music_menu") << "under the end screen";
    auto sting = std::find(played.begin(), played.end(), "sting_lose");
    ASSERT_NE(sting, played.end());
    // The search begins at the sting, so the fight's music may have started before it but not
    // again after it.
    EXPECT_EQ(std::find(sting, played.end(), "music_fight"), played.end()) << "the fight's music stopped for it";
    EXPECT_EQ(std::count(played.begin(), played.end(), "sting_win"), 0);
    // If the report listed fewer sounds than were started, the checks above for absent clips would
    // prove nothing.
    EXPECT_EQ(report["soundsTotal"], report["sounds"].size()) << "the whole record";
}

TEST_F(FightEndRun, WithMusicAndSoundOffEveryStartIsMuted) {
    options.scene = "Options";
    options.autoplay = false;
    options.untilOutcome = false;
    options.frames = 40;
    options.inputFile = (folder.path() / "switches.json").string();
    std::ofstream(options.inputFile) << R"([{"frame": 30, "click": "btnMusic"}, {"frame": 32, "click": "btnSound"}])";
    // This run stores the switches in the data folder; the fight below reads them from there, as a
    // later start of the game would.
    json switched = run();
    ASSERT_EQ(switched["settings"]["music"], false);
    ASSERT_EQ(switched["settings"]["sound"], false);

    options.scene = "Classic_1";
    options.autoplay = true;
    options.untilOutcome = true;
    options.frames = kFramesToTheEndScreen;
    // The clicks belong to the options scene and must not be played again in the fight.
    options.inputFile.clear();
    json report = run();
    ASSERT_EQ(report["outcome"], "win");
    std::vector<std::string> played = clips(report);
    // Clips from the panel, the countdown, the fight and its end must be in the record, or the
    // loop below could pass on an empty list. There a sound without a "muted" key counts as
    // audible and fails.
    for (const char* clip : {"music_menu", "countdown", "music_fight", "damage", "sting_win"}) {
        EXPECT_NE(std::find(played.begin(), played.end(), clip), played.end()) << clip << " started";
    }
    for (const json& sound : report["sounds"]) EXPECT_EQ(sound.value("muted", false), true) << sound;
}
