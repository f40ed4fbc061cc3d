/*
 * Checks that the static preference calls go to whichever store is installed, or to a memory-only
 * one when none is. The installed store is shared by the whole process, so both tests leave none
 * installed.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using engine::PlayerPrefs;

// Before start-up installs the device store, a memory-only store answers: reads find
// nothing, writes are kept for the run, and saving does not fail.
TEST(PlayerPrefs, WithoutAnInstalledStoreUsesMemory) {
    PlayerPrefs::Install(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("MODE_CONTINUE"), "");
    PlayerPrefs::SetInt("COIN", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 5);
    // Installing null again starts an empty memory store, so the 5 saved above is gone.
    PlayerPrefs::Install(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("COIN"));
}

TEST(PlayerPrefs, ForwardsToTheInstalledStore) {
    testing_support::TempFolder folder;
    {
        KeyValueStore store(folder.path());
        PlayerPrefs::Install(&store);
        PlayerPrefs::SetInt("COIN", 300);
        PlayerPrefs::SetFloat("GAMESPEED", 1.5f);
        PlayerPrefs::SetString("MODE_CONTINUE", "Classic");
        PlayerPrefs::DeleteKey("COIN");
        EXPECT_TRUE(PlayerPrefs::Save());
        // PlayerPrefs was given a pointer to a local store, so it must let go before the block
        // destroys that store.
        PlayerPrefs::Install(nullptr);
    }
    KeyValueStore reopened(folder.path());
    EXPECT_FALSE(reopened.hasKey("COIN"));
    EXPECT_EQ(reopened.getFloat("GAMESPEED"), 1.5f);
    EXPECT_EQ(reopened.getString("MODE_CONTINUE"), "Classic");
}
