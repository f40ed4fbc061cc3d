/*
 * Turns the command line into an Options record. parseOptions registers the options with CLI11,
 * binding most straight to their fields, so one left out keeps its field's default. The checking
 * functions return an empty string to accept a value and a message to refuse it. Values that need
 * another type, or a sign that they were given at all, go to local strings and are converted only
 * after the whole line has parsed.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/WebConnectivityCheck.h"
#include "engine/render/ScreenshotSchedule.h"
#include "settings/Languages.h"

namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table directly, so it must already be known to lie from 1 to 12; parseDate
// tests that before calling. February 2024 gives 29, February 2026 gives 28.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Only decimal digits, read as one number.
bool digits(std::string_view text, int& out) {
    // from_chars would take a leading minus for an int, and empty text holds no number, so both
    // are ruled out first.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Empty text passes because it is the way to clear the stored address; otherwise the parser's
// error is put after the quoted text.
std::string checkAddressText(const std::string& text) {
    std::string error;
    if (text.empty() || engine::parseHttpAddress(text, error)) return {};
    return "'" + text + "': " + error;
}

std::string checkDate(const std::string& text) {
    if (parseDate(text)) return {};
    return "must be a date written YYYY-MM-DD (for example 2026-03-31), a day that exists, not '" + text + "'";
}

// A frame's real seconds: finite, above 0 and at most 1.
std::string checkStep(const std::string& text) {
    double seconds = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The end test refuses trailing text such as 0.5s; isfinite below refuses inf and nan, which
    // from_chars can read as numbers.
    bool number = ec == std::errc() && end == text.data() + text.size();
    if (number && std::isfinite(seconds) && seconds > 0.0 && seconds <= 1.0) return {};
    return "must be a number of seconds above 0 and at most 1, not '" + text + "'";
}

// A count in decimal digits alone: CLI11 would read "0x10" as sixteen, "010" as eight and
// take "+5" or " 5". Leading zeros are dropped, so "010" is ten.
std::string decimalCount(std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "must be a whole number written in decimal digits, not '" + text + "'";
    }
    // find_first_not_of gives npos for all zeros, so the cap at size - 1 keeps one digit: 000
    // becomes 0, while 010 loses one character and becomes 10.
    text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    return {};
}

CLI::Validator decimal() { return CLI::Validator(decimalCount, "N"); }

// A name given on the command line; an empty one names nothing (the option left out
// chooses the default).
CLI::Validator notEmpty(const char* leftOut) {
    // The lambda keeps only the pointer and runs later, during app.parse, so leftOut must still be
    // valid then; the callers pass string literals.
    return CLI::Validator(
        [leftOut](const std::string& text) {
            return text.empty() ? std::string("must not be empty; leave the option out for ") + leftOut : std::string();
        },
        "NAME");
}

// The name of a language table in the resources.
std::string checkLanguage(const std::string& name) {
    std::vector<std::string> names = Languages::available();
    if (std::find(names.begin(), names.end(), name) != names.end()) return {};
    std::string known;
    for (const std::string& each : names) known += (known.empty() ? "" : ", ") + each;
    return "no language table named '" + name + "'; the languages are: " + (known.empty() ? "none" : known);
}

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// "WIDTHxHEIGHT" in pixels, each side from kMinSide to kMaxSide.
bool parseResolution(const std::string& text, int& width, int& height) {
    std::size_t cut = text.find('x');
    if (cut == std::string::npos) return false;
    // Reading must use up the whole side, so 1280x720x2 fails: its second side is 720x2 and
    // reading stops at the x. A minus sign is read, but the value then falls below kMinSide.
    auto side = [](std::string_view digits, int& out) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size() && out >= kMinSide && out <= kMaxSide;
    };
    std::string_view all(text);
    // The first side is stored before the second is tried, so width may have changed even on
    // failure; use the outputs only when the result is true.
    return side(all.substr(0, cut), width) && side(all.substr(cut + 1), height);
}

std::string checkResolution(const std::string& text) {
    int width = 0;
    int height = 0;
    if (parseResolution(text, width, height)) return {};
    return "must be WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
           ", not '" + text + "'";
}
}  // namespace

std::optional<engine::LocalDate> parseDate(std::string_view text) {
    engine::LocalDate date;
    // Exactly ten characters with dashes at 4 and 7 keep each substr below within the text, and
    // four year digits cap the year at 9999.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!digits(text.substr(0, 4), date.year) || !digits(text.substr(5, 2), date.month) ||
        !digits(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
    // The month is in range by now, so it can index the day table. 2026-02-29 stops here, as that
    // February has 28 days.
    if (date.day < 1 || date.day > daysInMonth(date.year, date.month)) return std::nullopt;
    return date;
}

// CLI11 writes the bound fields itself, so options may be partly filled when this returns anything
// but -1; the caller should then stop and not use them.
int parseOptions(int argc, char** argv, Options& options) {
    CLI::App app{"Splitfall: a ragdoll fighting game whose arena is split at y = 0."};
    app.add_flag("--headless", options.headless,
                 "Run without a window or sound on the virtual clock, then exit 0 (2 after an error line).");
    app.add_flag("--autoplay", options.autoplay,
                 "A bot steers your fighter through the first player's axes (Horizontal, Vertical); an --input "
                 "file must then leave those two axes alone.");
    app.add_flag("--verbose", options.verbose,
                 "Print every log line on standard error, info lines too (by default warnings and errors only).");
    app.add_flag("--list-scenes", options.listScenes, "Print every registered scene with its build index and exit.");
    // The transform runs before the check wherever both are given, so the range is tested on plain
    // decimal digits: 0600 is seen as 600, and 0 is refused.
    app.add_option("--frames", options.frames, "Frames to run in a headless run, 1 or more (default 600).")
        ->transform(decimal())
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--seed", options.seed, "Seed of the random numbers; the same seed and input repeat a run exactly.")
        ->transform(decimal());
    app.add_option("--dt", options.dt, "Real seconds of one headless frame, above 0 and at most 1 (default 1/60).")
        ->check(CLI::Validator(checkStep, "SECONDS"));
    app.add_option("--scene", options.scene, "Scene to start in, by its registered name (default: build index 0).")
        ->check(notEmpty("the first scene"));
    app.add_option("--input", options.inputFile,
                   "JSON array of input events applied at the start of their frame, e.g. "
                   "[{\"frame\": 30, \"axis\": \"Horizontal\", \"value\": -1}].");
    app.add_option("--report", options.reportFile, "Write a JSON report of the run's end state to this file.");
    app.add_option("--trace", options.traceFile, "Write one JSON line per frame (times, fighters' main bodies).");
    app.add_option("--screenshot", options.screenshots, "FRAME:FILE, repeatable: save that frame as a PNG file.")
        ->check([](const std::string& value) {
            std::string error;
            return engine::parseScreenshotRequest(value, error) ? std::string() : error;
        });
    app.add_option("--renderer", options.renderer,
                   "Headless drawing: auto (offscreen when --screenshot is given, else none), null or offscreen.")
        ->check(CLI::IsMember({"auto", "null", "offscreen"}));
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the saved progress and settings (default: $SPLITFALL_DATA_DIR, else the "
                   "player's data folder).")
        ->check(notEmpty("the player's data folder"));
    app.add_option("--language", options.language,
                   "Language of the texts, by its table's name (DefaultLanguage, ChineseSimplified); default: "
                   "the device's language (Chinese Simplified for any Chinese locale).")
        ->check(CLI::Validator(checkLanguage, "NAME"));
    // Stays empty when the option is absent, which is how the conversion after parsing tells;
    // checkDate refuses an empty value, so the two cannot be confused.
    std::string date;
    app.add_option("--date", date,
                   "Today's local date for the run, YYYY-MM-DD (default: the device's clock); the daily reward "
                   "counts days by it.")
        ->check(CLI::Validator(checkDate, "YYYY-MM-DD"));
    std::string checkAddress;
    // The option's handle is kept because empty text is a valid value here; only its count tells
    // clearing the address from leaving the option out.
    CLI::Option* check = app.add_option("--check-address", checkAddress,
                   "Address the leaderboard's connectivity check asks, http://HOST[:PORT][/PATH]; stored as a "
                   "setting for later runs; \"\" clears it (then the device counts as online).")
        ->check(CLI::Validator(checkAddressText, "URL"));
    std::string slowMotion;
    app.add_option("--slow-motion", slowMotion,
                   "When hits slow time: every-hit (the default), kills-only or off; stored as the option.")
        ->check(CLI::IsMember({"every-hit", "kills-only", "off"}));
    std::string reduceMotion;
    // The braces name the value a bare flag stands for, so --reduce-motion reads as on. A string
    // rather than a bool leaves a third state, empty, for a flag not given. The blank description
    // keeps the member list out of the help.
    app.add_flag("--reduce-motion{on}", reduceMotion,
                 "--reduce-motion or --reduce-motion=off: no zoom pulses, no old-TV flicker, softer hit "
                 "flashes; stored as the option.")
        ->check(CLI::IsMember({"on", "off"}).description(""));
    std::string colourBlind;
    app.add_flag("--colour-blind{on}", colourBlind,
                 "--colour-blind or --colour-blind=off: the sides in blue and orange instead of blue and red; "
                 "stored as the option.")
        ->check(CLI::IsMember({"on", "off"}).description(""));
    std::string resolution;
    app.add_option("--resolution", resolution,
                   "Output size of a headless run in pixels, WIDTHxHEIGHT (default 1280x720); pointer events "
                   "are in pixels of it.")
        ->check(CLI::Validator(checkResolution, "WxH"));
    app.add_flag("--sdk-simulate{watch}", options.sdkSimulate,
                 "--sdk-simulate or --sdk-simulate=fail: answer the publisher SDK's calls on this desktop: "
                 "simulated interstitial and banner views, and rewarded videos reported watched 1.5 real seconds "
                 "after they are asked for (with =fail never finished, so they pay nothing).")
        ->check(CLI::IsMember({"watch", "fail"}).description(""));
    // The field's default of 0 cannot be typed: the member check takes just 1 and 3, with 03
    // passing as 3.
    app.add_option("--rounds", options.rounds,
                   "Rounds of the two-player matches: 1 (one round, no time limit) or 3 (best of three, 90 s of "
                   "game time a round); stored as the two-player menu's choice for later runs.")
        ->transform(decimal())
        ->check(CLI::IsMember({1, 3}));
    app.add_flag("--until-outcome", options.untilOutcome,
                 "End a headless run after the frame in which the fight's end screen comes up (the outcome "
                 "decided, the missions judged), or after --frames frames if that comes first.");
    CLI::Option* replay = app.add_option("--replay", options.replayFile,
                   "Play a recorded fight again (a file of the data folder's replays/); its scene, seed, input and "
                   "starting values come from the file, and nothing is saved. With --input, its keys and pointer "
                   "presses drive the replay viewer's controls.")
        ->check(notEmpty("the replay file"));
    // CLI11 looks these names up at once, so the three options must be registered above this line.
    replay->excludes("--autoplay")->excludes("--scene")->excludes("--seed");
    app.add_flag("--balance", options.balance,
                 "Play every level of every mode headless with --autoplay, --runs times each, in parallel, "
                 "and write a table of the outcomes (--out); exits 1 when a run failed.");
    app.add_option("--runs", options.balanceRuns, "With --balance: runs per level, 1 to 1000 (default 5).")
        ->transform(decimal())
        ->check(CLI::Range(1, 1000));
    app.add_option("--jobs", options.balanceJobs,
                   "With --balance: runs played at once, 1 to 256 (default: the number of cores).")
        ->transform(decimal())
        ->check(CLI::Range(1, 256));
    app.add_option("--out", options.balanceOut,
                   "With --balance: the JSON table's file (default balance.json); the Markdown table goes "
                   "beside it with the extension .md.");
    app.add_option("--levels", options.balanceLevels,
                   "With --balance: only these level scenes, comma-separated (e.g. Classic_1,Dojo_2).")
        ->delimiter(',');
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as an exception too, with exit code 0; app.exit prints the text and
        // returns that code, so help is not logged as an error.
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        engine::Log::error(std::string(e.what()) + " (see --help)");
        return e.get_exit_code();
    }
    // The text already passed the same parser as a check, so the result needs no test; without the
    // option, 1280x720 stays.
    if (!resolution.empty()) parseResolution(resolution, options.width, options.height);
    if (!date.empty()) options.date = parseDate(date);
    // The count is above 0 even for empty text, so the optional then holds an empty string,
    // meaning clear, instead of no value, meaning keep.
    if (check->count() > 0) options.checkAddress = checkAddress;
    // At most one of these matches; with the option left out none does, and the optional stays
    // empty so that the stored choice is kept.
    if (slowMotion == "every-hit") options.slowMotion = PlayOptions::SlowMotion::EveryHit;
    if (slowMotion == "kills-only") options.slowMotion = PlayOptions::SlowMotion::KillsOnly;
    if (slowMotion == "off") options.slowMotion = PlayOptions::SlowMotion::Off;
    if (!reduceMotion.empty()) options.reduceMotion = reduceMotion == "on";
    if (!colourBlind.empty()) options.colourBlind = colourBlind == "on";
    return -1;
}

