/*
 * Runs the daily reward window. awake ties each collect button to its day key and coin amount;
 * start then works out the current step, sets the buttons from it and opens the window while that
 * step is uncollected. The buttons call back into resetAlldayly and clickBackDaily, and the latter
 * may re-arm the rewarded videos before hiding the window. The step and the last counted date are
 * kept in PlayerPrefs and written again at every start.
 */
#include "economy/DailyManager.h"

#include <string>

#include "economy/ButtonGetCoin.h"
#include "economy/DailyDate.h"
#include "economy/WatchVideoGetCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "services/GameSdkRellum.h"

using engine::PlayerPrefs;

void DailyManager::awake() {
    // The callbacks hold a Ref and look it up when they run, so a button's call does nothing once
    // the Ref is empty.
    engine::Ref<DailyManager> self(this);
    for (std::size_t i = 0; i < Coins.size(); ++i) {
        // The three lists are paired by index and the shortest one ends the wiring: 6 amounts with
        // 5 buttons wire five.
        if (i >= btnGetCoin.size() || i >= nameDay.size()) break;
        ButtonGetCoin* button = btnGetCoin[i].get();
        if (!button) continue;
        button->onCollecting = [self](const std::string& day) {
            if (DailyManager* me = self.get()) me->resetAlldayly(day);
        };
        button->onCloseDue = [self] {
            if (DailyManager* me = self.get()) me->clickBackDaily();
        };
        button->_Start(nameDay[i], Coins[i]);
    }
    MatchEvents::subscribe<match::CoinsChanged>(engine(), *this, Reaction::Display,
                                                [this](const match::CoinsChanged&) { showTextCoinEffect(); });
}

void DailyManager::start() {
    Instance = this;
    // This has to come first, because the button states and checkGetAll both depend on dayCount.
    countDay();
    setStateButton();
    setShown(winDaily, checkGetAll());
}

void DailyManager::countDay() {
    DayLate = PlayerPrefs::GetInt(StoredKeys::DAYLATE);
    dayCount = PlayerPrefs::GetInt(StoredKeys::DAYCOUNT);
    monthLate = PlayerPrefs::GetInt(StoredKeys::MONTHLATE);
    yearLate = PlayerPrefs::GetInt(StoredKeys::YEARLATE);
    engine::LocalDate today = engine().date().today();
    currentDay = today.day;
    currentMonth = today.month;
    currentYear = today.year;

    // The stored date must be compared before it is overwritten below. With 31 December stored and
    // 1 January of the next year as today, step 3 becomes 4 and step 6 becomes 1.
    bool newDay = !firstStart && isNewDay({DayLate, monthLate, yearLate}, today);
    if (firstStart) {
        dayCount = 1;
    } else if (newDay) {
        dayCount = nextDailyStep(dayCount);
    }
    // The counted day moves forward only; a clock set back leaves it where it was.
    if (firstStart || newDay) {
        DayLate = currentDay;
        monthLate = currentMonth;
        yearLate = currentYear;
    } else {
        yearLate = wholeDate({DayLate, monthLate, yearLate}, today).year;
    }
    // Steps count from 1. A step left at 0 would give index -1 below, which blocks every button
    // and keeps the window closed.
    if (dayCount == 0) dayCount = 1;

    PlayerPrefs::SetInt(StoredKeys::DAYLATE, DayLate);
    PlayerPrefs::SetInt(StoredKeys::DAYCOUNT, dayCount);
    PlayerPrefs::SetInt(StoredKeys::MONTHLATE, monthLate);
    PlayerPrefs::SetInt(StoredKeys::YEARLATE, yearLate);
    PlayerPrefs::Save();
}

void DailyManager::setStateButton() {
    for (std::size_t i = 0; i < btnGetCoin.size(); ++i) {
        ButtonGetCoin* button = btnGetCoin[i].get();
        if (!button) continue;
        button->check__();
        // The list counts from 0, so at step 3 only the button at index 2 is left unblocked.
        button->_blockButton(static_cast<int>(i) != dayCount - 1);
    }
}

bool DailyManager::checkGetAll() {
    int index = dayCount - 1;
    // A step past the end of the list, such as 6 with five buttons, has nothing to collect, so the
    // window stays closed.
    if (index < 0 || index >= static_cast<int>(btnGetCoin.size())) return false;
    ButtonGetCoin* button = btnGetCoin[static_cast<std::size_t>(index)].get();
    return button && !button->check__();
}

void DailyManager::resetAlldayly(const std::string& key) {
    for (const engine::Ref<ButtonGetCoin>& ref : btnGetCoin) {
        ButtonGetCoin* button = ref.get();
        if (button && button->day != key) PlayerPrefs::SetInt(button->day, 0);
    }
    PlayerPrefs::Save();
}

void DailyManager::showTextCoinEffect() {
    setLabel(booterItem, std::to_string(CoinManager::coin));
}

void DailyManager::clickBackDaily() {
    rearmVideos();
    setShown(winDaily, false);
}

void DailyManager::rearmVideos() {
    WatchVideoGetCoin* videos = WatchVideoGetCoin::Instance.get();
    // Without the video object nothing is stored either, so the day's re-arming is still due at a
    // later close.
    if (!videos) return;
    // The counted day only moves forward, so a clock set back or the window reopened from
    // the title re-arms nothing.
    int counted = yearLate * 10000 + monthLate * 100 + DayLate;
    // The packed date is one comparable number: 5 March 2024 gives 20240305.
    if (PlayerPrefs::GetInt(StoredKeys::WATCHVIDEODAY) == counted) return;
    videos->choxemvideo();
    PlayerPrefs::SetInt(StoredKeys::WATCHVIDEODAY, counted);
    PlayerPrefs::Save();
}

void DailyManager::rateApp() { GameSdkRellum::Instance(engine()).openReteGame(); }

void DailyManager::Paihang() { GameSdkRellum::Instance(engine()).openRank(); }
