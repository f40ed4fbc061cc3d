/*
 * Orders dates by year, then month, then day, after filling in a missing stored year.
 */
#include "economy/DailyDate.h"

#include <tuple>

namespace {

// The tuple refers to the date's own fields, so it must not outlive the date.
auto order(const engine::LocalDate& date) { return std::tie(date.year, date.month, date.day); }

}  // namespace

engine::LocalDate wholeDate(StoredDailyDate stored, engine::LocalDate today) {
    engine::LocalDate date{stored.year, stored.month, stored.day};
    if (stored.year == 0) {
        date.year = today.year;
        // A stored 31 December without a year, seen on 2 January 2025, becomes 2024 and so counts
        // as a past day.
        if (order(date) > order(today)) date.year = today.year - 1;
    }
    return date;
}

bool isNewDay(StoredDailyDate stored, engine::LocalDate today) {
    engine::LocalDate last = wholeDate(stored, today);
    return order(today) > order(last);
}

int nextDailyStep(int step) { return step > 5 ? 1 : step + 1; }
