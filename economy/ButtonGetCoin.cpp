/*
 * Takes one daily reward step from set-up to payout. _Start must come first, because check__ and a
 * press both use its day name as the PlayerPrefs key. A press stores the flag, publishes the
 * coins, covers the button and starts the wait that ends in onCloseDue.
 */
#include "economy/ButtonGetCoin.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

namespace {

// The step's coins from its text; 0, with one error line naming the step, when the text is
// not a whole decimal number that fits.
int coinsOf(const std::string& day, const std::string& text) {
    int amount = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Both checks are needed: from_chars stops at the first unfit character without an error, so
    // "12a" would otherwise pay 12.
    if (failure == std::errc{} && end == text.data() + text.size()) return amount;
    engine::Log::error("Daily reward \"" + day + "\": the coin text \"" + text +
                       "\" is not a whole number; the step is collected and pays no coins.");
    return 0;
}

}  // namespace

void ButtonGetCoin::_Start(std::string nameDay, int _coin) {
    day = std::move(nameDay);
    coin = std::to_string(_coin);
    // bound_ lets _Start run again with another day without adding a second listener.
    if (engine::Button* button = btn.get(); button && !bound_) {
        bound_ = true;
        engine::Ref<ButtonGetCoin> self(this);
        button->onClick.addListener([self] {
            if (ButtonGetCoin* me = self.get()) me->onClickBtn();
        });
    }
    setLabel(txtCoin, coin);
    setLabel(txtTitle, Localization1::Get(gameObject(), day));
}

void ButtonGetCoin::_blockButton(bool state) {
    setShown(block, state);
    // The cover stops the pointer; keys and pads, which reach the button by focus, stop here.
    if (engine::Button* button = btn.get()) button->interactable = !state;
}

bool ButtonGetCoin::check__() {
    coinGeted = PlayerPrefs::GetInt(day) == 1;
    showTick();
    return coinGeted;
}

void ButtonGetCoin::onClickBtn() {
    // The flag is set before any callback runs, so a press during them returns here and pays
    // nothing more.
    if (coinGeted) return;
    coinGeted = true;
    PlayerPrefs::SetInt(day, 1);
    PlayerPrefs::Save();
    showTick();
    if (onCollecting) onCollecting(day);
    MatchEvents::publish(engine(), match::CoinsEarned{coinsOf(day, coin)});
    _blockButton(true);
    onCollected.invoke();
    startCoroutine(delay());
}

engine::Routine ButtonGetCoin::delay() {
    // Real time, so the window still closes when game time is slowed or stopped.
    co_await engine::WaitForSecondsRealtime{kCloseDelay};
    if (onCloseDue) onCloseDue();
}

void ButtonGetCoin::showTick() {
    setShown(tick, coinGeted);
}
