#pragma once
// Every key of the stored settings, exactly as written on the device (case and spaces
// matter), and the builders of the keys made from a mode key and a level number.
#include <array>
#include <string>
#include <string_view>

namespace StoredKeys {

// int: 1 once the first-run values have been written.
inline constexpr std::string_view FirstTimePlayGame = "FirstTimePlayGame";
// int: 1 = the menu opens the current mode's level list at once; reset to 0 by the menu.
inline constexpr std::string_view ToLevel = "ToLevel";
inline constexpr std::string_view COIN = "COIN";            // int: the coin balance
inline constexpr std::string_view TOTALSTAR = "TOTALSTAR";  // int: stars over all levels
inline constexpr std::string_view MUSIC = "MUSIC";          // int: 1 = on
inline constexpr std::string_view SOUND = "SOUND";          // int: 1 = on
inline constexpr std::string_view VIBRATION = "VIBRATION";  // int: 1 = on
inline constexpr std::string_view GAMESPEED = "GAMESPEED";  // float: the speed slider's factor
inline constexpr std::string_view BOOSTER_HEALTH = "BOOSTER_HEALTH";    // int: boosters owned
inline constexpr std::string_view BOOSTER_STRENGH = "BOOSTER_STRENGH";  // int: boosters owned
inline constexpr std::string_view BOOSTER_KILL = "BOOSTER_KILL";        // int: boosters owned
// int: day of the month (1-31) and month (1-12) when the daily reward last advanced.
inline constexpr std::string_view DAYLATE = "DAYLATE";
inline constexpr std::string_view MONTHLATE = "MONTHLATE";
inline constexpr std::string_view DAYCOUNT = "DAYCOUNT";  // int: today's place in the cycle, 1-6
// int: the year of that day; absent on installations from before it was kept.
inline constexpr std::string_view YEARLATE = "YEARLATE";
// int: 0 (or absent) = left-hand controls, 1 = right-hand controls.
inline constexpr std::string_view JOY_LEFT = "JOY_LEFT";
inline constexpr std::string_view NEVERSHOWAGAIN = "NEVERSHOWAGAIN";  // int: 1 = no tutorial
// The level the menu's continue button starts: the one last started, or the one a win opened.
inline constexpr std::string_view MODE_CONTINUE = "MODE_CONTINUE";    // text: its mode
inline constexpr std::string_view LEVEL_CONTINUE = "LEVEL_CONTINUE";  // int: its level number
inline constexpr std::string_view BESTKILL = "BESTKILL";  // int: best kills in one endless run
// text: the address the leaderboard's connectivity check asks; empty or absent: none.
inline constexpr std::string_view CHECK_ADDRESS = "CHECK_ADDRESS";
inline constexpr std::string_view WATCHVIDEO = "WATCHVIDEO";  // int: 1 = videos pay coins
inline constexpr std::string_view COUNTVIDEO = "COUNTVIDEO";  // int: videos in this allowance
// int: the counted daily-reward day (year * 10000 + month * 100 + day) whose videos were
// last re-armed.
inline constexpr std::string_view WATCHVIDEODAY = "WATCHVIDEODAY";
inline constexpr std::string_view FB_INVITE = "FB_INVITE";    // int: 1 = invite reward left
inline constexpr std::string_view FB_SHARE = "FB_SHARE";      // int: 1 = share reward left
// int: when a hit slows time: 0 (or absent) every damaging hit, 1 kills only, 2 never.
inline constexpr std::string_view SLOWMOTION = "SLOWMOTION";
inline constexpr std::string_view REDUCEMOTION = "REDUCEMOTION";  // int: 1 = no shakes, pulses, flicker
inline constexpr std::string_view PALETTE = "PALETTE";  // int: 1 = the colour-blind-safe sides
inline constexpr std::string_view KILLREPLAY = "KILLREPLAY";  // int: 0 = no kill replay; 1 or absent = on
inline constexpr std::string_view UISCALE = "UISCALE";  // int: 100 (or absent), 125 or 150 per cent
// int: the rounds of a two-player match: 3 = best of three; 1 (or absent) = one round.
inline constexpr std::string_view ROUNDS = "ROUNDS";
// text: the language table chosen in the options ("DefaultLanguage", "ChineseSimplified");
// absent: the device's language.
inline constexpr std::string_view LANGUAGE = "LANGUAGE";
// text: the players' keys and pad buttons, one bound slot a line (see ControlBindings);
// absent: the defaults.
inline constexpr std::string_view CONTROLS = "CONTROLS";

// The first mode, and the two keys of it that the first run writes.
inline constexpr std::string_view Classic = "Classic";
inline constexpr std::string_view Classicunlocked = "Classicunlocked";
inline constexpr std::string_view Classic1 = "Classic1";

// int: 1 = that day's daily reward was collected in the current cycle (the `day` texts of
// the daily-reward buttons).
// They are also the language tables' keys of the days' titles.
inline constexpr std::array<std::string_view, 6> RewardDays = {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6"};
// The keys a booster item or an option switch may name; it shares that key's value.
inline constexpr std::array<std::string_view, 3> Boosters = {BOOSTER_HEALTH, BOOSTER_STRENGH, BOOSTER_KILL};
inline constexpr std::array<std::string_view, 3> Options = {MUSIC, SOUND, VIBRATION};

enum class MissionSlot { A, B, C };

// int: 1 = the mode is unlocked. mode key + "unlocked".
std::string ModeUnlocked(std::string_view modeKey);
// int: the level's state (0 locked, 4 reachable, 1-3 stars). mode key + level in decimal.
std::string Level(std::string_view modeKey, int level);
// int: 1 = that mission of the level was achieved once. Level key + "MissionA"/"B"/"C".
std::string Mission(std::string_view modeKey, int level, MissionSlot slot);

}  // namespace StoredKeys
