/*
 * Holds the log's lines and echo settings for the whole process and funnels info, warning and
 * error through write. Echoing and keeping are separate: the echo settings decide what reaches
 * standard error, while lines of every level are kept until the list is full.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/OwnerThread.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a line logged during static initialisation
// finds the list ready.
std::vector<LogLine>& keptLines() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& echoFlag() {
    static bool echo = true;
    return echo;
}
LogLevel& lowestEchoed() {
    static LogLevel lowest = LogLevel::Warning;
    return lowest;
}
}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    checkOwnerThread("The log");
    if (echoFlag() && level >= lowestEchoed()) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    }
    auto& lines = keptLines();
    // Past kMaxKeptLines new lines are dropped, not old ones, so contains() misses them until
    // clear() makes room.
    if (lines.size() < kMaxKeptLines) lines.push_back({level, std::string(text)});
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::lines() { return keptLines(); }
void Log::clear() { keptLines().clear(); }
void Log::setEcho(bool echo) { echoFlag() = echo; }
bool Log::echo() { return echoFlag(); }
void Log::setEchoLevel(LogLevel lowest) { lowestEchoed() = lowest; }
LogLevel Log::echoLevel() { return lowestEchoed(); }

bool Log::contains(std::string_view fragment) {
    for (const auto& line : keptLines()) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
