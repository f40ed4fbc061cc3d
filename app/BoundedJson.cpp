#include "app/BoundedJson.h"

#include <string_view>

namespace {
using nlohmann::json;

// The reader's message ends with the token read so far ("...; last read: '<token>'"), which can
// be the whole of a long string, bytes that are not UTF-8 included: the token is cut after
// kShownToken bytes and escaped, so the line stays short and readable. The text before it is
// the reader's own, so the first "last read" is the one.
std::string cutLastRead(const std::string& text) {
    constexpr std::string_view kLastRead = "last read: '";
    constexpr std::size_t kShownToken = 32;
    std::size_t at = text.find(kLastRead);
    if (at == std::string::npos) return text;
    std::size_t start = at + kLastRead.size();
    std::string token = text.substr(start);
    if (!token.empty() && token.back() == '\'') token.pop_back();
    bool cut = token.size() > kShownToken;
    if (cut) token.resize(kShownToken);
    std::string shown = json(token).dump(-1, ' ', false, json::error_handler_t::replace);
    return text.substr(0, start) + shown.substr(1, shown.size() - 2) + (cut ? "..." : "") + "'";
}

// Reads the text once without building anything, keeping the path to the current value.
class DepthCheck : public json::json_sax_t {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        path_.back().key = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the tag.
        std::string text = e.what();
        std::size_t tag = text.find("] ");
        fault.message = "not valid JSON: " + cutLastRead(tag == std::string::npos ? text : text.substr(tag + 2));
        report();
        return false;
    }

    JsonFault fault;

private:
    // While reading, an array step counts the elements begun so far and an object step keeps
    // the key only until that member's value has ended.
    void value() {
        if (!path_.empty() && path_.back().inArray) ++path_.back().index;
    }
    void valueEnded() {
        if (!path_.empty() && !path_.back().inArray) path_.back().key.clear();
    }
    bool scalar() {
        value();
        valueEnded();
        return true;
    }
    bool open(bool array) {
        value();
        // Tested before the push: with a limit of 2, "[[1]]" passes and a third '[' finds two open
        // containers and is refused.
        if (static_cast<int>(path_.size()) >= maxDepth_) {
            fault.message = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            report();
            return false;
        }
        path_.push_back({array, 0, {}});
        return true;
    }
    bool close() {
        // The pop comes first, so that valueEnded() clears the key of the parent, whose member has
        // just ended.
        path_.pop_back();
        valueEnded();
        return true;
    }
    void report() {
        fault.where = path_;
        for (JsonStep& step : fault.where) {
            // Turns counts into zero-based indexes: "[7, [[" under a limit of 2 stops with counts
            // 2 and 1, reported as 1 and 0. An array with no element begun stays at 0, as the
            // unsigned index would wrap.
            if (step.inArray && step.index > 0) --step.index;
        }
    }

    int maxDepth_;
    std::vector<JsonStep> path_;
};
}  // namespace

bool parseBoundedJson(const std::string& text, int maxDepth, json& out, JsonFault& fault) {
    // The reader takes a NUL byte for the end of the text and would ignore whatever follows.
    if (std::size_t nul = text.find('\0'); nul != std::string::npos) {
        fault.message = "not valid JSON: a NUL byte at byte " + std::to_string(nul);
        fault.where.clear();
        return false;
    }
    DepthCheck check(maxDepth);
    if (!json::sax_parse(text, &check)) {
        fault = std::move(check.fault);
        return false;
    }
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) fault.message = "not valid JSON";
    return !out.is_discarded();
}
