// The two leaderboard components on a scripted leaderboard service and connectivity check:
// what each does at start for every answer of the check and the sign-in, what their posts do
// when called from a button, and that a check still waiting never holds a frame up; and the
// device's own leaderboard screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ConnectivityCheck.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/StoredKeys.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardController.h"
#include "services/LeaderboardGG.h"
#include "services/PanelLeaderboard.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::PlayerPrefs;

// The two numbers differ so that stars and kills posted to each other's board are noticed.
constexpr int kStars = 17;
constexpr int kKills = 9;

struct Post {
    std::int64_t value;
    std::string board;
    bool operator==(const Post&) const = default;
};

// Answers every call at once with the results it is given, and records the calls.
class ScriptedLeaderboard : public engine::LeaderboardService {
public:
    bool signInWorks = true;
    bool postsWork = true;
    // Changes only when authenticate is called, so a test can have a service that would accept a
    // sign-in but hasn't been asked for one.
    bool signedIn = false;
    int signIns = 0;
    std::vector<Post> posts;
    int screensShown = 0;

    void authenticate(Result done) override {
        ++signIns;
        // Set before the callback runs, because code in the callback may ask isAuthenticated and
        // must see the new state. The callback runs before authenticate returns.
        signedIn = signInWorks;
        if (done) done(signInWorks);
    }
    bool isAuthenticated() const override { return signedIn; }
    void reportScore(std::int64_t value, std::string_view board, Result done) override {
        // Recorded even when postsWork is false, so a failed post still counts as an attempt. The
        // board name is copied, since a string_view doesn't own its text.
        posts.push_back({value, std::string(board)});
        if (done) done(postsWork);
    }
    void showLeaderboardUI() override { ++screensShown; }
};

// Each check waits until the test answers it.
class ScriptedCheck : public engine::ConnectivityCheck {
public:
    std::vector<std::shared_ptr<engine::ConnectivityResult>> pending;
    std::shared_ptr<const engine::ConnectivityResult> begin() override {
        // The result is shared: the component gets a read-only view to poll, and the test keeps
        // the one it can finish. The copy in pending also keeps the result alive after the
        // component that asked for it is gone.
        pending.push_back(std::make_shared<engine::ConnectivityResult>());
        return pending.back();
    }
};

// Stars come first, then kills. Lists of posts are compared element by element, so this order is
// part of what the tests expect.
std::vector<Post> bothStored(std::string_view stars, std::string_view kills) {
    return {{kStars, std::string(stars)}, {kKills, std::string(kills)}};
}

struct Leaderboards : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    engine::Engine engine;
    ScriptedLeaderboard service;
    ScriptedCheck check;

    Leaderboards() {
        statics.keep(LeaderboardController::Instance);
        engine.setService<engine::LeaderboardService>(&service);
        engine.setService<engine::ConnectivityCheck>(&check);
        // Stored before any component exists, so these are the numbers found by a component that
        // posts at start.
        PlayerPrefs::SetInt(StoredKeys::TOTALSTAR, kStars);
        PlayerPrefs::SetInt(StoredKeys::BESTKILL, kKills);
    }
    // Each call makes a new object, so a test can have both leaderboard components running side by
    // side.
    template <class T>
    T* add() {
        return engine.createObject("Leaderboard")->addComponent<T>();
    }
    // Lines of the log from the leaderboard components, in order.
    static std::vector<std::string> lines() {
        // Takes each line of the log, whoever wrote it, so an empty result means that nothing at
        // all was logged.
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::lines()) out.push_back(line.text);
        return out;
    }
};

enum class Kind { GG, Controller };

// online, signInWorks and postsWork are the scripted answers; signIns, posts and log are what must
// have happened once the check has answered.
struct StartCase {
    const char* name;
    Kind kind;
    bool online;
    bool signInWorks;
    bool postsWork;
    int signIns;
    std::vector<Post> posts;
    std::vector<std::string> log;
};

// Leaderboards already derives from ::testing::Test, so only the parameter interface is added.
struct StartUp : Leaderboards, ::testing::WithParamInterface<StartCase> {};

// The check answers three frames after start; nothing happens before it does.
TEST_P(StartUp, ActsOnTheCheckAndTheSignIn) {
    const StartCase& c = GetParam();
    service.signInWorks = c.signInWorks;
    service.postsWork = c.postsWork;
    if (c.kind == Kind::GG) {
        add<LeaderboardGG>();
    } else {
        add<LeaderboardController>();
    }
    // Frames pass with the check open, so a component that signed in or logged without waiting for
    // the answer is caught here.
    engine.runFrames(3);
    ASSERT_EQ(check.pending.size(), 1u);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_TRUE(lines().empty());

    check.pending[0]->finish(c.online);
    // The answer is only written into the shared result, so the component needs frames to notice
    // it and act.
    engine.runFrames(2);
    EXPECT_EQ(service.signIns, c.signIns);
    EXPECT_EQ(service.posts, c.posts);
    EXPECT_EQ(lines(), c.log);
    // Still a single check: neither the answer nor a failed sign-in may start another.
    EXPECT_EQ(check.pending.size(), 1u);
}

const std::string kLogIn = "Log in LBBBBBBBBBBBBB";
// The two components take their board names from different constants, so each has its own list of
// expected posts, with the same numbers 17 and 9.
const std::vector<Post> kGGPosts = bothStored(GPGSIds::leaderboard_hight_star, GPGSIds::leaderboard_best_kiler);
const std::vector<Post> kControllerPosts =
    bothStored(LeaderboardController::LEADERBOARD_STARS, LeaderboardController::LEADERBOARD_HS);

// The components differ after a failed sign-in: GG stops and logs the failure, while the
// controller posts both numbers anyway. In these rows the controller logs nothing, whatever the
// results, so its expected log is always empty. A failed post doesn't stop GG from trying the
// second one, hence two "Update Score Fail" lines.
INSTANTIATE_TEST_SUITE_P(
    Leaderboards, StartUp,
    ::testing::Values(
        StartCase{"GGOfflineDoesNothing", Kind::GG, false, true, true, 0, {}, {}},
        StartCase{"GGOnlineSignsInAndPostsBoth", Kind::GG, true, true, true, 1, kGGPosts,
                  {kLogIn, "Login Sucess", "Update Score Success", "Update Score Success"}},
        StartCase{"GGFailedSignInPostsNothing", Kind::GG, true, false, true, 1, {}, {kLogIn, "Login failed"}},
        StartCase{"GGFailedPostsAreLogged", Kind::GG, true, true, false, 1, kGGPosts,
                  {kLogIn, "Login Sucess", "Update Score Fail", "Update Score Fail"}},
        StartCase{"ControllerOfflineDoesNothing", Kind::Controller, false, true, true, 0, {}, {}},
        StartCase{"ControllerOnlineSignsInAndPostsBoth", Kind::Controller, true, true, true, 1, kControllerPosts,
                  {}},
        StartCase{"ControllerPostsAfterAFailedSignIn", Kind::Controller, true, false, false, 1, kControllerPosts,
                  {}}),
    testing_support::CaseName{});

TEST_F(Leaderboards, GGPostsNothingWhileSignedOut) {
    LeaderboardGG* gg = add<LeaderboardGG>();
    gg->OnAddStar(3);
    gg->OnAdd_Kller(4);
    gg->OnShowLeaderBoard();
    EXPECT_TRUE(service.posts.empty());
    EXPECT_TRUE(lines().empty());

    // Signed in by a button, the same calls go through.
    gg->LogIn();
    // Both records are emptied after the sign-in, so the checks below see only what
    // OnShowLeaderBoard adds: the two stored numbers and one success line for each.
    service.posts.clear();
    engine::Log::clear();
    gg->OnShowLeaderBoard();
    EXPECT_EQ(service.posts, kGGPosts);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Update Score Success", "Update Score Success"}));
}

TEST_F(Leaderboards, ControllerPostsWithoutASignInAndIgnoresResults) {
    service.postsWork = false;
    LeaderboardController* controller = add<LeaderboardController>();
    // Instance is checked after a frame. That frame may open a connectivity check, but nobody
    // answers it, so the posts below go out with no sign-in behind them.
    engine.frame();
    EXPECT_EQ(LeaderboardController::Instance.get(), controller);
    controller->submitBomberStar(5);
    controller->submitBomberHighScore(6);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_EQ(service.posts, (std::vector<Post>{{5, std::string(LeaderboardController::LEADERBOARD_STARS)},
                                                {6, std::string(LeaderboardController::LEADERBOARD_HS)}}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(Leaderboards, ControllerOpensTheScreenThenPostsTheStoredNumbers) {
    LeaderboardController* controller = add<LeaderboardController>();
    controller->showLeaderBoardsUI();
    // The check is never answered in this test, so opening the screen and posting 17 and 9 depend
    // on neither connectivity nor a sign-in.
    EXPECT_EQ(service.screensShown, 1);
    EXPECT_EQ(service.posts, kControllerPosts);
}

// Without a service every operation does nothing; a sign-in then counts as failed.
TEST_F(Leaderboards, NoServiceMeansNothingToPostTo) {
    // The fixture's service object lives on unregistered, so its empty posts at the end show that
    // no component kept a way to reach it.
    engine.setService<engine::LeaderboardService>(nullptr);
    LeaderboardGG* gg = add<LeaderboardGG>();
    LeaderboardController* controller = add<LeaderboardController>();
    engine.frame();
    // Both components have a check open after one frame. Both get the same answer, so it doesn't
    // matter which of them asked first.
    check.pending[0]->finish(true);
    check.pending[1]->finish(true);
    engine.runFrames(2);
    // Only GG logs. With no service to ask, its sign-in ends in the failure branch instead of
    // waiting for a callback.
    EXPECT_EQ(lines(), (std::vector<std::string>{kLogIn, "Login failed"}));
    gg->OnAddStar(1);
    controller->showLeaderBoardsUI();
    EXPECT_TRUE(service.posts.empty());
}

// Without a check service there is no way to ask, which counts as offline.
TEST_F(Leaderboards, NoCheckMeansOffline) {
    engine.setService<engine::ConnectivityCheck>(nullptr);
    add<LeaderboardGG>();
    add<LeaderboardController>();
    engine.runFrames(3);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_TRUE(service.posts.empty());
}

TEST_F(Leaderboards, ACheckThatNeverAnswersHoldsNoFrameUp) {
    add<LeaderboardGG>();
    add<LeaderboardController>();
    std::uint64_t before = engine.time().frameCount();
    // A component that waited in place for its answer would block inside runFrames and the test
    // would never get past this line.
    engine.runFrames(600);
    EXPECT_EQ(engine.time().frameCount(), before + 600);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_TRUE(service.posts.empty());
}

// A component gone before the check answers leaves the answer unread.
TEST_F(Leaderboards, AnAnswerAfterTheComponentIsGoneDoesNothing) {
    engine::GameObject* holder = &add<LeaderboardGG>()->gameObject();
    // This frame lets the component start and open its check; without it pending would be empty
    // and there would be nothing to answer later.
    engine.frame();
    engine.destroy(holder);
    engine.frame();
    // The answer is "online", which would lead to a sign-in if anything were still listening, so
    // signIns staying at 0 is a real check.
    check.pending[0]->finish(true);
    engine.runFrames(2);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_TRUE(lines().empty());
}

// The device's own screen: a dash for a board without a score, and while it shows, a score
// posted after it opened shows in the next frame.
TEST_F(Leaderboards, TheScreenFollowsTheStoredBests) {
    statics.keep(PanelLeaderboard::Instance);
    // Never handed to the panel or registered with the engine: the scores reported to it reach the
    // panel through state the two share.
    engine::OfflineLeaderboard offline;
    engine::GameObject* screen = engine.createObject("GUILeaderboard");
    // The component sits on an object of its own, apart from the screen it shows and hides, so
    // deactivating the screen doesn't deactivate the panel.
    auto* panel = add<PanelLeaderboard>();
    panel->panel = screen;
    panel->txtStars = engine.createObject("txtStarsBest", screen)->addComponent<engine::Text>();
    panel->txtBestKills = engine.createObject("txtKillsBest", screen)->addComponent<engine::Text>();
    // Starts hidden, so that finding it active after open is the work of open.
    screen->setActive(false);

    PanelLeaderboard::Instance->open();
    EXPECT_TRUE(screen->activeSelf());
    // Read before any frame runs, so open must fill in the texts itself. The 17 stars stored by
    // the fixture don't count as a score on this board, which is why a dash is expected.
    EXPECT_EQ(panel->txtStars->text(), "\xE2\x80\x93");
    offline.reportScore(8, GPGSIds::leaderboard_hight_star, {});
    offline.reportScore(31, GPGSIds::leaderboard_best_kiler, {});
    // The texts are refreshed during a frame, not by reportScore. 8 and 31 differ from the
    // fixture's 17 and 9, so the panel can't pass by showing those.
    engine.frame();
    EXPECT_EQ(panel->txtStars->text(), "8");
    EXPECT_EQ(panel->txtBestKills->text(), "31");

    panel->close();
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
