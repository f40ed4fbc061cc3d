/*
 * Keeps a best score per board as text in the device store and answers each request before the
 * call returns. A posted score is compared with the stored best, and only a higher one is written
 * and queued for saving. Listing the boards goes the other way: it walks the store's keys, cuts
 * off the prefix and parses each text.
 */
#include "engine/platform/OfflineLeaderboard.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

namespace {

std::string keyOf(std::string_view board) { return std::string(OfflineLeaderboard::kKeyPrefix) + std::string(board); }

std::optional<std::int64_t> parseScore(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "120" gives 120, while "120x" stops early at the x and a
    // value beyond 64 bits sets an error, so both give none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void answer(const LeaderboardService::Result& done, bool success) {
    // Calling an empty std::function throws, so a caller may pass no callback.
    if (done) done(success);
}

}  // namespace

void OfflineLeaderboard::authenticate(Result done) {
    signedIn_ = true;
    answer(done, true);
}

void OfflineLeaderboard::reportScore(std::int64_t value, std::string_view board, Result done) {
    if (board.empty()) {
        Log::warning("A score of " + std::to_string(value) + " for a board without an id was not kept.");
        answer(done, false);
        return;
    }
    std::optional<std::int64_t> best = storedBest(board);
    // With 500 stored, posting 300 or 500 succeeds without a write. Stored text that does not
    // parse counts as no best, so the next score replaces it.
    if (best && *best >= value) {
        answer(done, true);
        return;
    }
    PlayerPrefs::SetString(keyOf(board), std::to_string(value));
    // Save only queues the write, so this answer reflects the writer's last finished commit rather
    // than waiting for this one.
    answer(done, PlayerPrefs::Save());
}

void OfflineLeaderboard::showLeaderboardUI() {
    if (openScreen) {
        openScreen();
    } else {
        Log::info("There is no leaderboard screen to open here.");
    }
}

std::optional<std::int64_t> OfflineLeaderboard::storedBest(std::string_view board) {
    std::string key = keyOf(board);
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return parseScore(PlayerPrefs::GetString(key));
}

std::vector<std::pair<std::string, std::int64_t>> OfflineLeaderboard::storedBests() {
    std::vector<std::pair<std::string, std::int64_t>> boards;
    for (const auto& [key, value] : PlayerPrefs::Store().entries()) {
        if (!key.starts_with(kKeyPrefix)) continue;
        std::string board = key.substr(kKeyPrefix.size());
        // Read again through storedBest, so an entry that holds another type or no valid number is
        // left out.
        if (std::optional<std::int64_t> best = storedBest(board)) boards.emplace_back(std::move(board), *best);
    }
    return boards;
}

}  // namespace engine
