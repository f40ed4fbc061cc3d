#pragma once
// The rows of the replays list, read from the files of a replays/ folder (app/ReplayFolder.h).
#include <filesystem>
#include <vector>

#include "frame/ReplayWatch.h"

namespace replays {

// Every replay of `folder`, the kept ones too, newest first, with what its file says.
std::vector<ReplayRow> rows(const std::filesystem::path& folder);

}  // namespace replays
