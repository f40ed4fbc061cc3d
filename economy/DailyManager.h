#pragma once
// The daily reward: a cycle of six steps. Each time the menu opens on a new day the cycle
// advances one step (missed days skip nothing), and the window opens by itself while the
// current step has not been collected.
//
// "DAYLATE" and "MONTHLATE" hold the day of the month and the month of the last counted
// day, "DAYCOUNT" the current step; "YEARLATE" adds that day's year, so a change of year is
// recognised on its first day.
//
// Closing the window re-arms the day's rewarded videos, once per counted day
// ("WATCHVIDEODAY"): reopening the window from the title the same day re-arms nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ButtonGetCoin;

class DailyManager : public engine::Component {
public:
    static inline engine::Ref<DailyManager> Instance;

    engine::Ref<engine::GameObject> winDaily;
    // One per step, in step order.
    std::vector<std::string> nameDay;
    std::vector<engine::Ref<ButtonGetCoin>> btnGetCoin;
    std::vector<int> Coins;
    // The label of the menu's coin badge, following the balance.
    engine::Ref<engine::Text> booterItem;
    // This start of the menu wrote the first-run values (the menu's start tells): the cycle
    // starts again at step one whatever was stored.
    bool firstStart = false;

    void awake() override;
    void start() override;

    void setStateButton();
    bool checkGetAll();
    void resetAlldayly(const std::string& key);
    void showTextCoinEffect();
    void clickBackDaily();
    // The publisher SDK's rating page and its own ranking.
    void rateApp();
    void Paihang();

    int currentStep() const { return dayCount; }

private:
    // Advances the cycle when today is a new day and stores the result.
    void countDay();
    // Re-arms the rewarded videos once per counted day.
    void rearmVideos();

    int dayCount = 0;
    int DayLate = 0;
    int monthLate = 0;
    int yearLate = 0;
    int currentDay = 0;
    int currentMonth = 0;
    int currentYear = 0;
};
