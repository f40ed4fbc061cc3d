#pragma once
// Where the player's data lives: the folder given on the command line (--data-dir), else
// the one named by SPLITFALL_DATA_DIR, else SDL's preference path for the game.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace engine {

inline constexpr const char* kDataDirVariable = "SPLITFALL_DATA_DIR";
inline constexpr const char* kPrefOrganisation = "Splitfall";
inline constexpr const char* kPrefApplication = "Splitfall";

// The chosen folder; empty (with a logged error) when SDL cannot name one. An empty
// `overrideDir` means none was given. SDL creates its folder; the store creates the others.
std::filesystem::path resolveDataFolder(std::string_view overrideDir = {});

// The device store in the resolved folder, or a memory-only one when there is no folder.
std::unique_ptr<KeyValueStore> openPlayerStore(std::string_view overrideDir = {});

}  // namespace engine
