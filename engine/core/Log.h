#pragma once
// The diagnostic log: info, warning and error lines kept in memory so a headless run can
// report them, and written to standard error from the echo level up (warnings and errors
// unless the player asks for everything). Main thread only: a line written from
// another thread stops the process (OwnerThread.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Lines written since the last clear (bounded so a long run cannot grow without end).
    static const std::vector<LogLine>& lines();
    static void clear();
    // Echo to standard error (on by default; tests may silence it).
    static void setEcho(bool echo);
    static bool echo();
    // The lowest level echoed (Warning by default; Info echoes every line).
    static void setEchoLevel(LogLevel lowest);
    static LogLevel echoLevel();
    static bool contains(std::string_view fragment);
    static const char* levelName(LogLevel level);

    static constexpr std::size_t kMaxKeptLines = 10000;
};

}  // namespace engine
