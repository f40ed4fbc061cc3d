#pragma once
// Reads the fields of a content file (a level, the mode list) and keeps the first fault as one
// line naming the file and the field: `<file>: "enemies[1].variant": <why>`. Every read names
// the field's path; once a fault is kept, later reads fail at once so only the first shows.
// Nothing here throws: types are checked before values are taken.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

class JsonFields {
public:
    explicit JsonFields(std::string file) : file_(std::move(file)) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Keeps `why` as the fault of `field` unless one is kept already; returns false.
    bool fail(std::string_view field, std::string_view why);

    // The document, or a fault naming the place where the text stops being JSON. A NUL byte
    // anywhere is a fault: the reader would otherwise stop there and ignore the rest.
    std::optional<nlohmann::json> parse(std::string_view text);
    // `value` (found at `field`) is an object whose keys are all in `known`.
    bool object(const nlohmann::json& value, std::string_view field, std::initializer_list<std::string_view> known);
    // The array at `field`, holding `min` to `max` entries.
    const nlohmann::json* array(const nlohmann::json& parent, std::string_view field, std::string_view key, int min,
                                int max);

    std::optional<double> number(const nlohmann::json& parent, std::string_view field, std::string_view key, double min,
                                 double max);
    std::optional<int> integer(const nlohmann::json& parent, std::string_view field, std::string_view key, int min,
                               int max);
    std::optional<bool> boolean(const nlohmann::json& parent, std::string_view field, std::string_view key);
    std::optional<std::string> text(const nlohmann::json& parent, std::string_view field, std::string_view key);
    // An array of two numbers [x, y].
    std::optional<engine::Vec2> point(const nlohmann::json& parent, std::string_view field, std::string_view key);

    // `field` + "." + `key`, or `key` at the top.
    static std::string path(std::string_view field, std::string_view key);
    static std::string path(std::string_view field, std::size_t index);
    // A number as the fault lines show it: 2.5, 8, 0.1.
    static std::string show(double value);
    // A text from the file as a fault line shows it: quoted, escaped so the line stays one
    // line, and cut after kShownBytes bytes ("...") so a long value cannot flood the log.
    static std::string quote(std::string_view text);
    static constexpr std::size_t kShownBytes = 32;

private:
    // The member `key` of `parent`, or a fault when it is missing.
    const nlohmann::json* member(const nlohmann::json& parent, std::string_view field, std::string_view key);

    std::string file_;
    std::string error_;
};
