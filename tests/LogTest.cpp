/*
 * Checks that a warning logged with echo off is still kept, with its level, as the only line after
 * a clear.
 */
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
