/*
 * Checks parsed JSON one field at a time and turns the first mismatch into a single fault line. A
 * caller parses the text, checks each object's keys, then reads its fields; the typed reads share
 * one lookup, which finds the key and stops once a fault is kept. Since a failed read yields null
 * or an empty optional, a caller may run several reads and test for failure once, before using the
 * values. The fault text is the only state that changes.
 */
#include "content/JsonFields.h"

#include <cmath>

using nlohmann::json;

namespace {
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A key from the file inside a field's path: escaped and cut as quote() does, without quotes.
std::string shownKey(std::string_view key) {
    // The quoted form has a quote at both ends even for an empty key, so dropping two characters
    // cannot underflow.
    std::string shown = JsonFields::quote(key);
    return shown.substr(1, shown.size() - 2);
}

std::string showRange(double min, double max) {
    return "from " + JsonFields::show(min) + " to " + JsonFields::show(max);
}
}  // namespace

std::string JsonFields::show(double value) {
    std::string s = std::to_string(value);
    // The decimal point stops the trimming, so zeros of the whole part survive: 100 goes from
    // "100.000000" to "100." and then "100". Only six decimals exist to begin with, so 0.0000001
    // shows as 0.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string JsonFields::quote(std::string_view text) {
    bool cut = text.size() > kShownBytes;
    // Cutting comes before escaping, so the limit counts bytes of the raw text and the shown form
    // can be longer.
    json shown = std::string(cut ? text.substr(0, kShownBytes) : text);
    // The cut can split a multi-byte UTF-8 character; the replace handler puts a replacement
    // character there, where the default handler would throw.
    std::string out = shown.dump(-1, ' ', false, json::error_handler_t::replace);
    // Goes in before the closing quote, so the dots appear inside the quoted text.
    if (cut) out.insert(out.size() - 1, "...");
    return out;
}

bool JsonFields::fail(std::string_view field, std::string_view why) {
    // The kept line is never empty, as it has at least the colon after the file name; that lets an
    // empty string stand for "no fault".
    if (error_.empty()) {
        error_ = file_ + ": " + (field.empty() ? std::string() : quoted(field) + ": ") + std::string(why);
    }
    return false;
}

std::string JsonFields::path(std::string_view field, std::string_view key) {
    return field.empty() ? std::string(key) : std::string(field) + "." + std::string(key);
}

// Paths nest by feeding one result into the next: "enemies" with index 1 gives "enemies[1]", and
// adding the key "variant" gives "enemies[1].variant".
std::string JsonFields::path(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

std::optional<json> JsonFields::parse(std::string_view text) {
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        fail("", "is not valid JSON: a NUL byte at byte " + std::to_string(nul));
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which must be
    // tested before use.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        fail("", "is not valid JSON");
        return std::nullopt;
    }
    return document;
}

bool JsonFields::object(const json& value, std::string_view field, std::initializer_list<std::string_view> known) {
    if (failed()) return false;
    if (!value.is_object()) return fail(field, "must be an object");
    // Only unknown keys are faults here; a known key that is absent shows up when its field is
    // read.
    for (const auto& [key, unused] : value.items()) {
        bool listed = false;
        for (std::string_view name : known) listed = listed || key == name;
        if (listed) continue;
        std::string names;
        for (std::string_view name : known) names += (names.empty() ? "" : ", ") + quoted(name);
        return fail(path(field, shownKey(key)), "is not a known key (known here: " + names + ")");
    }
    return true;
}

const json* JsonFields::member(const json& parent, std::string_view field, std::string_view key) {
    if (failed()) return nullptr;
    // Looking up a key in a value that is not an object also gives end(), so it is reported as
    // missing. The pointer returned below points into the parent and is valid only as long as that
    // is.
    auto it = parent.find(key);
    if (it == parent.end()) {
        fail(path(field, key), "is missing");
        return nullptr;
    }
    return &*it;
}

const json* JsonFields::array(const json& parent, std::string_view field, std::string_view key, int min, int max) {
    const json* value = member(parent, field, key);
    if (!value) return nullptr;
    if (!value->is_array()) {
        fail(path(field, key), "must be an array");
        return nullptr;
    }
    auto size = static_cast<int>(value->size());
    if (size < min || size > max) {
        fail(path(field, key), "must hold " + showRange(min, max) + " entries, not " + std::to_string(size));
        return nullptr;
    }
    return value;
}

std::optional<double> JsonFields::number(const json& parent, std::string_view field, std::string_view key, double min,
                                         double max) {
    const json* value = member(parent, field, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) {
        fail(path(field, key), "must be a number");
        return std::nullopt;
    }
    double v = value->get<double>();
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is rejected
    // too. Both bounds are allowed values.
    if (!(v >= min && v <= max)) {
        fail(path(field, key), "must be a number " + showRange(min, max));
        return std::nullopt;
    }
    return v;
}

std::optional<int> JsonFields::integer(const json& parent, std::string_view field, std::string_view key, int min,
                                       int max) {
    const json* value = member(parent, field, key);
    if (!value) return std::nullopt;
    // Goes by how the number is written: 2 passes, while 2.0 and 1e3 are stored as floating point
    // and fail.
    if (!value->is_number_integer()) {
        fail(path(field, key), "must be a whole number");
        return std::nullopt;
    }
    // Taken wider than int so that 3000000000 is compared in full; the narrowing below happens
    // only once the value lies between two int bounds.
    auto v = value->get<long long>();
    if (v < min || v > max) {
        fail(path(field, key), "must be a whole number " + showRange(min, max));
        return std::nullopt;
    }
    return static_cast<int>(v);
}

std::optional<bool> JsonFields::boolean(const json& parent, std::string_view field, std::string_view key) {
    const json* value = member(parent, field, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        fail(path(field, key), "must be true or false");
        return std::nullopt;
    }
    // A field holding false still gives a filled optional, so test for presence separately from
    // the value.
    return value->get<bool>();
}

std::optional<std::string> JsonFields::text(const json& parent, std::string_view field, std::string_view key) {
    const json* value = member(parent, field, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        fail(path(field, key), "must be a text");
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<engine::Vec2> JsonFields::point(const json& parent, std::string_view field, std::string_view key) {
    const json* value = member(parent, field, key);
    if (!value) return std::nullopt;
    // The order matters: the array and size tests come first, so both elements exist when they are
    // indexed.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        fail(path(field, key), "must be a point [x, y] of two numbers");
        return std::nullopt;
    }
    auto x = (*value)[0].get<double>();
    auto y = (*value)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
        fail(path(field, key), "must be a point of finite numbers");
        return std::nullopt;
    }
    return engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
}
