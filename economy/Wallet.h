#pragma once
// The player's coins. Every earning and spending goes through the scene's wallet: earnings
// arrive as CoinsEarned on the match channel (whoever pays publishes them), purchases call
// spend. Each change is stored under "COIN" and saved once, mirrored in CoinManager::coin for
// the parts that read the balance, and announced as CoinsChanged on the channel, which the
// coin labels follow. The balance stops at the largest int: what does not fit is dropped,
// with a warning.
#include "engine/core/Component.h"
#include "frame/MatchEvent.h"

namespace engine {
class Engine;
}

class Wallet : public engine::Component {
public:
    // The scene's wallet, made on first use; null while no scene is open. Every scene that
    // pays coins makes it while it is built, so no earning finds the channel without it.
    static Wallet* of(engine::Engine& engine);

    // The balance (CoinManager::coin, written by the wallet only, and by the way into a fight
    // before its scene exists).
    static int balance();
    // Reads the stored balance again (a menu or a panel opening); the displays hear of a
    // difference.
    void load();
    bool canAfford(int price) const;
    // The coins paid in since the scene was built (what was dropped at a full balance not
    // counted): in a fight scene, the coins of this fight.
    int earnedHere() const { return earnedHere_; }
    // Takes `price` coins when the balance covers it; false, and nothing changes (nothing is
    // saved), when it does not. A negative price is refused with a warning.
    bool spend(int price);

    void awake() override;

private:
    // Pays the coins in, up to the largest int; a negative amount is refused.
    void earn(const match::CoinsEarned& earning);
    // Stores the mirror, saves, and tells the displays.
    void changed();

    int earnedHere_ = 0;
};
