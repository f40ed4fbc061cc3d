#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::PlayerPrefs;

namespace {

class CoinManagerTest : public ::testing::Test {
protected:
    testing_support::SavedStatics statics;
    testing_support::InstalledStore installed;
};

}  // namespace

TEST_F(CoinManagerTest, StarTotalIsStoredAndLoaded) {
    CoinManager::GetToltalStar();
    EXPECT_EQ(CoinManager::totalStar, 0);
    CoinManager::totalStar = 17;
    CoinManager::UpTotalStar();
    CoinManager::totalStar = 0;
    installed.reopen();
    CoinManager::GetToltalStar();
    EXPECT_EQ(CoinManager::totalStar, 17);
}
