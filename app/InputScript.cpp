/*
 * Turns a JSON array of input events into a list ordered by frame and hands out the events of one
 * frame at a time through a sink's callbacks. The text goes through a depth-limited parse, then
 * each array entry gets its own reader, which checks every field before the event is accepted. The
 * first fault ends the load with one error line that says where in the source it lies. Playing
 * back relies on the sorting done at the end of a successful parse, because a frame's events are
 * found by binary search.
 */
#include "app/InputScript.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/AppEvent.h"
#include "app/BoundedJson.h"
#include "engine/input/AxisBinding.h"
#include "engine/input/Keyboard.h"

namespace {
using nlohmann::json;

// A field's value as a whole number inside [low, high], else nothing.
std::optional<std::int64_t> wholeNumber(const json& v, std::int64_t low, std::int64_t high) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so both
    // forms need a branch. Comparing with `high` while still unsigned refuses values too large for
    // int64 before the cast: 18446744073709551615 would otherwise wrap to -1. This needs a `high`
    // that is not negative.
    if (v.is_number_unsigned()) {
        std::uint64_t n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(n) >= low ? std::optional<std::int64_t>(static_cast<std::int64_t>(n))
                                                  : std::nullopt;
    }
    // A number written with a fraction or exponent is stored as floating point and refused here,
    // so 40 passes and 40.0 does not.
    if (!v.is_number_integer()) return std::nullopt;
    std::int64_t n = v.get<std::int64_t>();
    return n >= low && n <= high ? std::optional<std::int64_t>(n) : std::nullopt;
}

// A field's value as a finite number, else nothing.
std::optional<double> finiteNumber(const json& v) {
    if (!v.is_number()) return std::nullopt;
    double n = v.get<double>();
    return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
}

bool isAxisName(const std::string& name) {
    // The match is exact, case included, unlike key names.
    for (const engine::AxisBinding& binding : engine::defaultAxisBindings()) {
        if (binding.name == name) return true;
    }
    return false;
}

// One printable character in UTF-8: a lead byte and its continuation bytes.
bool isOneCharacter(const std::string& text) {
    // Refuses control characters, the space, DEL and a continuation byte (10xxxxxx) that has no
    // lead byte before it.
    auto lead = static_cast<unsigned char>(text[0]);
    if (lead <= 0x20 || lead == 0x7F || (lead & 0xC0) == 0x80) return false;
    // The lead byte tells how long the character must be, and the whole text must have just that
    // length. "é" is C3 A9: C3 gives 2, the size is 2 and A9 is a continuation byte, so it passes.
    // "ab" gives 1 but has size 2, so it fails.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return text.size() == length && std::all_of(text.begin() + 1, text.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
           });
}

// A pad's button: "gamepad " (the first pad) or "gamepad2 " and SDL's name of the button.
bool isPadButtonName(const std::string& name) {
    std::string lower = engine::Keyboard::normalizeName(name);
    // Split at the first space: "gamepad2 start" gives the pad "gamepad2" and the button "start".
    // Without a space there is no button to look up.
    std::size_t space = lower.find(' ');
    if (space == std::string::npos) return false;
    std::string_view pad = std::string_view(lower).substr(0, space);
    return (pad == "gamepad" || pad == "gamepad2") &&
           SDL_GameControllerGetButtonFromString(lower.substr(space + 1).c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

// A key SDL knows by name ("L", "Return", "Keypad 8", any case), one typed character, or a
// pad's button ("gamepad a", "gamepad2 start").
bool isKeyName(const std::string& name) {
    // The space bar has to be given by its SDL name, "Space", since the one-character test refuses
    // " ".
    return !name.empty() && (SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN || isOneCharacter(name) ||
                             isPadButtonName(name));
}

// An object name: 1 to kMaxNameBytes bytes of text (the parser has checked its UTF-8) without
// control characters.
bool isObjectName(const std::string& name) {
    // The limit counts bytes, so a name with accented or non-Latin letters reaches it in fewer
    // characters.
    if (name.empty() || name.size() > InputEvent::kMaxNameBytes) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of a multi-byte character are negative and would compare
        // as below 0x20; the cast keeps them out of the control range.
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The event's fields that are not among `known`, as a field name for the error.
std::optional<std::string> unknownField(const json& entry, std::initializer_list<const char*> known) {
    for (const auto& item : entry.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) return item.key();
    }
    return std::nullopt;
}

// A name from the file, quoted and escaped so the error stays one readable line.
std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 32;
    // The cut counts bytes and may split a multi-byte character. The `replace` handler then writes
    // a replacement character, where the default handler would throw.
    std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    return json(shown).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Checks one array entry and copies its fields into an event. It holds a reference to the entry,
// so the document must outlive it. `out` can be partly filled when reading fails, as the frame is
// set before the kind's own fields are checked; use it whole only after `read` returns true.
class EventReader {
public:
    EventReader(const json& entry, engine::OutputSize screen) : entry_(entry), screen_(screen) {}

    // Fills `out`, or returns false with `why` naming the field at fault.
    bool read(InputEvent& out, std::string& why) {
        if (!entry_.is_object()) return fail(why, "must be an object");
        // `value` throws on anything but an object, hence the check before it. A missing field
        // comes back as null and fails like a wrong type, so both give the same error.
        auto frame = wholeNumber(entry_.value("frame", json()), 1, InputEvent::kMaxFrame);
        if (!frame) return fail(why, "\"frame\" must be a whole number from 1 to " + std::to_string(InputEvent::kMaxFrame));
        out.frame = static_cast<std::uint64_t>(*frame);
        // Set before the kind is looked at, so an error in any later field can name the frame.
        frameKnown_ = true;
        // Counting the kind fields catches both ends: an entry with "key" and "click" counts 2,
        // one with only "frame" counts 0, and both are refused.
        int kinds = static_cast<int>(entry_.contains("axis")) + static_cast<int>(entry_.contains("key")) +
                    static_cast<int>(entry_.contains("pointer")) + static_cast<int>(entry_.contains("click")) +
                    static_cast<int>(entry_.contains("app"));
        if (kinds != 1) return fail(why, "needs exactly one of \"axis\", \"key\", \"pointer\", \"click\" or \"app\"");
        if (entry_.contains("axis")) return readAxis(out, why);
        if (entry_.contains("key")) return readKey(out, why);
        if (entry_.contains("click")) return readClick(out, why);
        if (entry_.contains("app")) return readApp(out, why);
        // Exactly one kind is present and the other four are ruled out, so "pointer" is there.
        return readPointer(out, why);
    }

    bool frameKnown() const { return frameKnown_; }

private:
    bool readAxis(InputEvent& out, std::string& why) {
        // Extra fields are refused, not ignored, and before the required ones are checked: a
        // misspelt "vale" is reported by that name and not as a missing "value".
        if (auto extra = unknownField(entry_, {"frame", "axis", "value"})) return unknown(why, *extra, "an axis");
        // Indexing a const object needs the key to exist; `read` has checked that before calling
        // any of these methods.
        const json& axis = entry_["axis"];
        // The type test comes first because `get<std::string>` throws on a value that is not a
        // string.
        if (!axis.is_string() || !isAxisName(axis.get<std::string>())) {
            return fail(why, "\"axis\" must be Horizontal, Vertical, Horizontal2 or Vertical2");
        }
        // There is no default: a missing "value" is refused. Both ends, -1 and 1, are allowed.
        auto value = finiteNumber(entry_.value("value", json()));
        if (!value || *value < -1.0 || *value > 1.0) return fail(why, "\"value\" must be a number from -1 to 1");
        out.kind = InputEvent::Kind::Axis;
        out.name = axis.get<std::string>();
        out.value = static_cast<float>(*value);
        return true;
    }

    bool readKey(InputEvent& out, std::string& why) {
        if (auto extra = unknownField(entry_, {"frame", "key"})) return unknown(why, *extra, "a key");
        const json& key = entry_["key"];
        if (!key.is_string() || !isKeyName(key.get<std::string>())) {
            return fail(why, "\"key\" must be the name of a key or pad button, such as \"L\", \"Return\" or \"gamepad a\"");
        }
        out.kind = InputEvent::Kind::Key;
        // Kept as the file spells it; the checks normalise only their own copy.
        out.name = key.get<std::string>();
        return true;
    }

    bool readClick(InputEvent& out, std::string& why) {
        if (auto extra = unknownField(entry_, {"frame", "click"})) return unknown(why, *extra, "a click");
        const json& name = entry_["click"];
        // Only the form of the name is checked here, not whether such an object exists when the
        // frame comes.
        if (!name.is_string() || !isObjectName(name.get<std::string>())) {
            return fail(why, "\"click\" must be an object's name: text of 1 to " +
                                 std::to_string(InputEvent::kMaxNameBytes) + " bytes without control characters");
        }
        out.kind = InputEvent::Kind::Click;
        out.name = name.get<std::string>();
        return true;
    }

    bool readApp(InputEvent& out, std::string& why) {
        if (auto extra = unknownField(entry_, {"frame", "app"})) return unknown(why, *extra, "an app");
        const json& event = entry_["app"];
        // The lookup serves as a check only; the event keeps the name, and the sink receives it as
        // text.
        if (!event.is_string() || !appEventNamed(event.get<std::string>())) {
            return fail(why, "\"app\" must be \"background\", \"foreground\" or \"lowMemory\"");
        }
        out.kind = InputEvent::Kind::App;
        out.name = event.get<std::string>();
        return true;
    }

    bool readPointer(InputEvent& out, std::string& why) {
        if (auto extra = unknownField(entry_, {"frame", "pointer", "x", "y", "id"})) return unknown(why, *extra, "a pointer");
        const json& phase = entry_["pointer"];
        if (!phase.is_string() || (phase != "down" && phase != "move" && phase != "up")) {
            return fail(why, "\"pointer\" must be \"down\", \"move\" or \"up\"");
        }
        auto x = coordinate("x", screen_.width);
        if (!x) return outsideScreen(why, "x");
        auto y = coordinate("y", screen_.height);
        if (!y) return outsideScreen(why, "y");
        // Without an "id" the event belongs to the mouse; with one it belongs to that finger,
        // counted from 0.
        int id = InputEvent::kMouse;
        if (entry_.contains("id")) {
            auto finger = wholeNumber(entry_["id"], 0, InputEvent::kMaxFinger);
            if (!finger) return fail(why, "\"id\" must be a whole number from 0 to " + std::to_string(InputEvent::kMaxFinger));
            id = static_cast<int>(*finger);
        }
        out.kind = InputEvent::Kind::Pointer;
        out.name = phase.get<std::string>();
        out.x = static_cast<float>(*x);
        out.y = static_cast<float>(*y);
        out.id = id;
        return true;
    }

    // A position from 0 up to (not including) `size` pixels.
    std::optional<double> coordinate(const char* field, int size) const {
        auto v = finiteNumber(entry_.value(field, json()));
        // On a screen 1280 wide, 0 and 1279.5 pass while 1280 is refused.
        if (!v || *v < 0.0 || *v >= size) return std::nullopt;
        return v;
    }

    bool outsideScreen(std::string& why, const char* field) const {
        return fail(why, "\"" + std::string(field) + "\" must be a number inside the " + std::to_string(screen_.width) +
                             " x " + std::to_string(screen_.height) + " screen");
    }
    static bool unknown(std::string& why, const std::string& field, const char* kind) {
        return fail(why, "unknown field " + quoted(field) + " in " + kind + " event");
    }
    // Returns false every time, so a caller can set the reason and leave in one statement.
    static bool fail(std::string& why, std::string text) {
        why = std::move(text);
        return false;
    }

    const json& entry_;
    engine::OutputSize screen_;
    bool frameKnown_ = false;
};

// Orders by frame alone. Sorting compares two events; the search compares an event with a bare
// frame number, and `equal_range` asks that in both directions, hence three overloads.
struct FrameOrder {
    bool operator()(const InputEvent& a, const InputEvent& b) const { return a.frame < b.frame; }
    bool operator()(const InputEvent& e, std::uint64_t frame) const { return e.frame < frame; }
    bool operator()(std::uint64_t frame, const InputEvent& e) const { return frame < e.frame; }
};

// "moves.json: event 3 (frame 40): " — the frame only once it is known to be good.
std::string eventPrefix(const std::string& source, std::size_t index, const InputEvent* event) {
    // The index counts from 0, so the first event in the file is event 0.
    std::string prefix = source + ": event " + std::to_string(index);
    if (event) prefix += " (frame " + std::to_string(event->frame) + ")";
    return prefix + ": ";
}

// "moves.json: event 3: "x": nested deeper than 16 levels", as far as the place is known.
std::string readError(const std::string& source, const JsonFault& fault) {
    const std::vector<JsonStep>& at = fault.where;
    // The first step of the path is the position in the outer array. Without it the fault concerns
    // the whole text, and no event can be named.
    if (at.empty() || !at[0].inArray) return source + ": " + fault.message;
    std::string prefix = eventPrefix(source, at[0].index, nullptr);
    // Only a named field directly inside the event is added; deeper steps of the path are left
    // out.
    if (at.size() < 2 || at[1].inArray || at[1].key.empty()) return prefix + fault.message;
    return prefix + quoted(at[1].key) + ": " + fault.message;
}
}  // namespace

bool InputScript::load(const std::string& path, engine::OutputSize screen, std::string& error) {
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read the input file";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, screen, error);
}

bool InputScript::parse(const std::string& text, const std::string& source, engine::OutputSize screen,
                        std::string& error) {
    json doc;
    JsonFault fault;
    if (!parseBoundedJson(text, kMaxDepth, doc, fault)) {
        error = readError(source, fault);
        return false;
    }
    if (!doc.is_array()) {
        error = source + ": not a JSON array of events";
        return false;
    }
    // Gathered apart from `events_`, which is replaced only once every entry has passed; a failed
    // parse leaves the earlier events in place.
    std::vector<InputEvent> events;
    events.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        InputEvent event;
        std::string why;
        EventReader reader(doc[i], screen);
        if (!reader.read(event, why)) {
            error = eventPrefix(source, i, reader.frameKnown() ? &event : nullptr) + why;
            return false;
        }
        events.push_back(std::move(event));
    }
    // The file may list frames in any order. The stable sort keeps events of the same frame in
    // file order, so a "down" written before an "up" for frame 40 is also delivered first.
    std::stable_sort(events.begin(), events.end(), FrameOrder{});
    events_ = std::move(events);
    return true;
}

void InputScript::apply(std::uint64_t frame, const InputSink& sink) const {
    // No position is kept between calls, so frames may be asked for in any order or more than
    // once. With events at frames 3, 5, 5 and 9, frame 5 yields the middle two and frame 4 an
    // empty range.
    auto [first, last] = std::equal_range(events_.begin(), events_.end(), frame, FrameOrder{});
    for (auto e = first; e != last; ++e) {
        switch (e->kind) {
            case InputEvent::Kind::Axis:
                // An event whose callback the sink leaves unset is skipped without an error; the
                // same holds for the other kinds.
                if (sink.axis) sink.axis(e->name, e->value);
                break;
            case InputEvent::Kind::Key:
                if (sink.key) sink.key(e->name);
                break;
            case InputEvent::Kind::Pointer:
                if (sink.pointer) sink.pointer(e->name, e->x, e->y, e->id);
                break;
            case InputEvent::Kind::Click:
                if (sink.click) sink.click(e->name);
                break;
            case InputEvent::Kind::App:
                if (sink.app) sink.app(e->name);
                break;
        }
    }
}
