#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, KeepsLinesForTheReport) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    engine::Log::warning("disk full");
    EXPECT_TRUE(engine::Log::contains("disk full"));
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_EQ(engine::Log::lines()[0].level, engine::LogLevel::Warning);
    engine::Log::setEcho(true);
}

// Standard error gets warnings and errors unless the echo level is lowered to info; the kept
// lines, which the report reads, hold every level either way.
TEST(Log, EchoesWarningsAndErrorsByDefaultAndEverythingFromInfo) {
    ASSERT_EQ(engine::Log::echoLevel(), engine::LogLevel::Warning);
    struct Case {
        engine::LogLevel lowest;
        const char* echoed;
    };
    for (Case c : {Case{engine::LogLevel::Warning, "[warning] w\n[error] e\n"},
                   Case{engine::LogLevel::Info, "[info] i\n[warning] w\n[error] e\n"}}) {
        engine::Log::clear();
        engine::Log::setEchoLevel(c.lowest);
        testing::internal::CaptureStderr();
        engine::Log::info("i");
        engine::Log::warning("w");
        engine::Log::error("e");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.echoed);
        EXPECT_EQ(engine::Log::lines().size(), 3u);
    }
    engine::Log::setEchoLevel(engine::LogLevel::Warning);
    engine::Log::clear();
}
