// A kill's coins on the real "Fight" scene: the roster publishes them, the scene's wallet
// takes them off the channel, adds and saves them, and the fight screen's coin label follows
// the wallet. Nothing on the way changes the balance before the wallet does.
#include <string>
#include <vector>

#include "combat/HealthScript.h"
#include "content/Scenes.h"
#include "economy/Wallet.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

// Kills one fighter from inside a frame's updates, as a blow's damage would.
struct Killer : engine::Component {
    engine::Ref<HealthScript> target;
    void update() override {
        if (HealthScript* health = target.get(); health && !health->deathed) health->death();
        target = nullptr;
    }
};

struct Witness : engine::Component {};

struct CoinPath : FighterFixture {
    testing_support::InstalledStore store;
    CoinPath() { registerScenes(engine); }

    void fight() {
        CoinManager::coin = 0;
        engine::PlayerPrefs::SetInt(StoredKeys::COIN, 0);
        ASSERT_TRUE(engine.loadSceneNow("Fight"));
        engine.runFrames(2);
        ASSERT_NE(GUIManager::Instance.get(), nullptr);
        GUIManager::Instance->SkipMission();
        for (int frame = 0; frame < 600 && BadLogic::pause; ++frame) engine.frame();
        ASSERT_FALSE(BadLogic::pause);
    }
    std::string coinLabel() const { return GUIScreenSpace::Instance->txtCoin->text(); }
};

TEST_F(CoinPath, AKillPaysThroughTheChannelIntoTheWalletAndTheLabelFollows) {
    fight();
    EXPECT_EQ(engine.findObjectsOfType<Wallet>(true).size(), 1u) << "the scene made its wallet";
    EXPECT_EQ(coinLabel(), "0");

    // Heard before the wallet (an earlier rank) and after it (the displays' rank).
    auto* witness = engine.createObject("Witness")->addComponent<Witness>();
    std::vector<std::string> heard;
    MatchEvents* channel = MatchEvents::of(engine);
    channel->subscribe<match::CoinsEarned>(*witness, Reaction::Audio, [&](const match::CoinsEarned& e) {
        heard.push_back("earned " + std::to_string(e.amount) + " with " + std::to_string(CoinManager::coin));
    });
    channel->subscribe<match::CoinsChanged>(*witness, Reaction::Display, [&](const match::CoinsChanged& e) {
        heard.push_back("changed to " + std::to_string(e.total) + ", label " + coinLabel());
    });

    EnemiesManager* roster = EnemiesManager::Instance.get();
    ASSERT_NE(roster, nullptr);
    auto* killer = engine.createObject("Killer")->addComponent<Killer>();
    killer->target = roster->enemies[0]->getComponent<HealthScript>();
    engine.frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"earned 10 with 0", "changed to 10, label 10"}))
        << "publisher, then channel, then wallet, then the label";
    EXPECT_EQ(CoinManager::coin, 10);
    EXPECT_EQ(coinLabel(), "10");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::COIN), 10);
    store.reopen();  // what was not saved is gone
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::COIN), 10) << "saved with the kill";

    killer->target = roster->enemies[1]->getComponent<HealthScript>();
    engine.frame();
    EXPECT_EQ(CoinManager::coin, 30);
    EXPECT_EQ(coinLabel(), "30");
}

}  // namespace
