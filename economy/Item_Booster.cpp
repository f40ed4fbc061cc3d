/*
 * Sells one kind of booster. onEnable loads the owned count, start connects the buy button, and a
 * click goes through OnClickBuy, which takes the price from the wallet before the pop-up is shown
 * and UpdateBooster raises the count.
 */
#include "economy/Item_Booster.h"

#include "economy/Booster_Item.h"
#include "economy/EventAnimBuyCompleted.h"
#include "economy/Wallet.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "frame/SceneRefs.h"
#include "services/GameSdkRellum.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

namespace {
// The key of the message the mode list shows when an unlock is short of coins.
constexpr const char* kShortOfCoins = "金币不足，无法解锁！！！";
}  // namespace

void Item_Booster::onEnable() {
    value = PlayerPrefs::GetInt(key_Booster);
    setValueText(value);
}

void Item_Booster::start() {
    booster_item = getComponentInParent<Booster_Item>();
    if (engine::Button* button = btnBuy.get()) {
        button->onClick.addListener([self = engine::Ref<Item_Booster>(this)] {
            if (Item_Booster* me = self.get()) me->OnClickBuy();
        });
    }
}

void Item_Booster::setValueText(int val) { setLabel(txtValue, "X " + std::to_string(val)); }

void Item_Booster::OnClickBuy() {
    Wallet* wallet = Wallet::of(engine());
    // Having no wallet is treated like having too few coins: the same message appears and the
    // count stays.
    if (!wallet || !wallet->spend(price)) {
        engine::Log::info("Khong du tien");
        GameSdkRellum::Instance(engine()).showGameMessage(kShortOfCoins);
        return;
    }
    Booster_Item* shop = booster_item.get();
    // The shop is needed only for its pop-up; without one the purchase is still counted.
    if (shop) {
        if (EventAnimBuyCompleted* popup = shop->eventbuy.get()) popup->setText(Localization1::Get(gameObject(), keyUI));
    }
    UpdateBooster();
}

void Item_Booster::UpdateBooster() {
    // This adds to the copy read in onEnable, so a count stored elsewhere while the item stays
    // enabled would be overwritten.
    ++value;
    PlayerPrefs::SetInt(key_Booster, value);
    PlayerPrefs::Save();
    setValueText(value);
}
