// A new player's way from the title to the first fight on a fresh data folder, by clicks as a
// player would: Play opens the hub, whose card then reads "Start: Classic 1" and loads that
// level. Every tap is counted from the title (the daily window that a first day opens over it
// is closed first); none may do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/MenuSessionFixture.h"

namespace {

struct Tap {
    int frame;
    const char* button;
};

using FirstFightRun = menu_session::MenuSessionFixture;

TEST_F(FirstFightRun, TwoTapsFromTheTitleReachTheFirstLevel) {
    const std::vector<Tap> fromTitle{{72, "btnOnePlayer"}, {90, "btnContinue"}};
    std::string events = R"({"frame": 70, "click": "btnCloseDaily"})";
    for (const Tap& tap : fromTitle) {
        events += R"(, {"frame": )" + std::to_string(tap.frame) + R"(, "click": ")" + tap.button + R"("})";
    }
    input(events);
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    EXPECT_TRUE(runUntil(session, [&] { return shownText(e, "txtCaption") == "Start: Classic 1"; }, 90))
        << "Play opens the hub, whose card offers the first level";
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "Classic_1"; }, 120)) << "the card starts the level";
    EXPECT_EQ(fromTitle.size(), 2u);
    ASSERT_TRUE(session.finish(0));
    nlohmann::json r = report();
    for (const nlohmann::json& line : r["log"]) {
        EXPECT_EQ(line.dump().find("did nothing"), std::string::npos) << line;
    }
}

}  // namespace
