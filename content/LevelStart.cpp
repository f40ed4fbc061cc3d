/*
 * Splits a scene name into mode and level by checking it against the mode table, and fills the
 * RAMMode state that a level reads once it starts.
 */
#include "content/LevelStart.h"

#include <charconv>

#include "engine/platform/PlayerPrefs.h"
#include "frame/FirstRun.h"
#include "frame/LevelProgress.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"

std::optional<LevelSceneName> levelOfScene(std::string_view sceneName) {
    std::size_t cut = sceneName.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view key = sceneName.substr(0, cut);
    std::string_view digits = sceneName.substr(cut + 1);
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole tail must be a number: "Solo_12" gives 12, while "Solo_", "Solo_1a" and "Solo_01"
    // are refused. An empty tail fails in from_chars, so front() is not reached.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0') return std::nullopt;
    for (const MODEINFO& info : RAMMode::MODEINFOS) {
        if (info.keyMode == key && level >= 1 && level <= info.maxLevel) return LevelSceneName{std::string(key), level};
    }
    return std::nullopt;
}

void prepareLevelStart(std::string_view modeKey, int level) {
    std::optional<MODEINFO> info = RAMMode::_MODEINFO(modeKey);
    // An entry under another key counts as none; the fallbacks below then apply.
    if (info && info->keyMode != modeKey) info.reset();
    RAMMode::nameMode = std::string(modeKey);
    RAMMode::nameLevel = std::to_string(level);
    RAMMode::keyModeNext = info ? info->keyNext : std::string();
    RAMMode::maxlevel = info ? info->maxLevel : 0;
    RAMMode::nameUI = info ? info->nameUI : std::string(modeKey);
    int stored = engine::PlayerPrefs::GetInt(StoredKeys::Level(modeKey, level));
    RAMMode::replay = stored >= 1 && stored <= 3;
    CopyGameSpeed();
}
