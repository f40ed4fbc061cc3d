#pragma once
// Whether a visit falls on a new day for the daily reward. Whole dates are compared, so a
// change of month or of year counts once, a visit on the same date counts nothing, and a
// clock set back counts nothing either (the last counted date stays, so setting the clock
// back and forth cannot earn extra steps).
#include "engine/core/Random.h"

// The last counted day as stored: day of the month and month, and the year when one was
// stored (0 when not: an installation from before the year was kept).
struct StoredDailyDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The stored date as a whole date. A missing year is taken as this year when the stored
// day and month are not after today's, else as last year.
engine::LocalDate wholeDate(StoredDailyDate stored, engine::LocalDate today);

// True when `today` comes after the last counted date.
bool isNewDay(StoredDailyDate stored, engine::LocalDate today);

// The step after `step` in the six-step cycle: 1 after 6 (and after anything above 5).
int nextDailyStep(int step);
