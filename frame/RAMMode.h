#pragma once
// The level being played and the mode descriptions, kept across scene loads for the whole
// run. The menu writes the choice; fight scenes and end screens read and advance it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/MODEINFO.h"

class RAMMode {
public:
    static inline std::string nameMode = "Classic";  // key of the current mode
    static inline std::string nameLevel = "1";       // current level, as decimal text
    static inline std::string nameUI = "Classic";    // display name of the current mode
    static inline std::string keyModeNext;           // key of the mode after the current one
    static inline int maxlevel = 0;                  // levels of the current mode
    // The current level had been won before it started (its level key held 1 to 3).
    static inline bool replay = true;
    // The fight scene was restarted from its own end screen or pause panel.
    static inline bool replayLevel = false;
    static inline std::vector<MODEINFO> MODEINFOS;
    // The description last found by _MODEINFO; none before the first match.
    static inline std::optional<MODEINFO> CURMODEINFO;

    // Keeps the mode list's descriptions.
    static void CreateClould(std::vector<MODEINFO> infos);
    // The first description whose key equals `key` (exact, case-sensitive), remembered in
    // CURMODEINFO; with no match, CURMODEINFO as it was.
    static std::optional<MODEINFO> _MODEINFO(std::string_view key);
    // nameLevel read as a decimal number; 0 when it is not one.
    static int levelNumber();
    // A level number's decimal text read back; 0 when it is not one.
    static int levelNumber(std::string_view text);
};
