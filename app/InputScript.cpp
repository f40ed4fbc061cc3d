#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
using nlohmann::json;

bool readEvent(const json& entry, InputEvent& out, std::string& why) {
    if (!entry.is_object()) {
        why = "is not an object";
        return false;
    }
    if (!entry.contains("frame") || !entry["frame"].is_number_integer() || entry["frame"].get<long long>() < 0) {
        why = "needs \"frame\", a whole number of 0 or more";
        return false;
    }
    out.frame = std::max<std::uint64_t>(1, entry["frame"].get<std::uint64_t>());
    if (entry.contains("axis")) {
        if (!entry["axis"].is_string() || !entry.contains("value") || !entry["value"].is_number()) {
            why = "an axis event needs \"axis\" (text) and \"value\" (a number from -1 to 1)";
            return false;
        }
        out.kind = InputEvent::Kind::Axis;
        out.name = entry["axis"].get<std::string>();
        out.value = std::clamp(entry["value"].get<float>(), -1.0f, 1.0f);
        return true;
    }
    if (entry.contains("key")) {
        if (!entry["key"].is_string()) {
            why = "\"key\" must be text";
            return false;
        }
        out.kind = InputEvent::Kind::Key;
        out.name = entry["key"].get<std::string>();
        return true;
    }
    if (entry.contains("pointer")) {
        std::string phase = entry["pointer"].is_string() ? entry["pointer"].get<std::string>() : "";
        if ((phase != "down" && phase != "move" && phase != "up") || !entry.value("x", json()).is_number() ||
            !entry.value("y", json()).is_number()) {
            why = "a pointer event needs \"pointer\" (down, move or up), \"x\" and \"y\"";
            return false;
        }
        out.kind = InputEvent::Kind::Pointer;
        out.name = phase;
        out.x = entry["x"].get<float>();
        out.y = entry["y"].get<float>();
        out.id = entry.value("id", InputEvent::kMouse);
        return true;
    }
    why = "has none of \"axis\", \"key\" or \"pointer\"";
    return false;
}
}  // namespace

bool InputScript::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "Cannot read the input file '" + path + "'.";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

bool InputScript::parse(const std::string& text, const std::string& source, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "The input file '" + source + "' is not a JSON array of events.";
        return false;
    }
    events_.clear();
    for (std::size_t i = 0; i < doc.size(); ++i) {
        InputEvent event;
        std::string why;
        if (!readEvent(doc[i], event, why)) {
            error = "The input file '" + source + "', event " + std::to_string(i) + ", " + why + ".";
            return false;
        }
        events_.push_back(event);
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return true;
}

void InputScript::apply(std::uint64_t frame, const InputSink& sink) const {
    for (const InputEvent& e : events_) {
        if (e.frame != frame) continue;
        switch (e.kind) {
            case InputEvent::Kind::Axis:
                if (sink.axis) sink.axis(e.name, e.value);
                break;
            case InputEvent::Kind::Key:
                if (sink.key) sink.key(e.name);
                break;
            case InputEvent::Kind::Pointer:
                if (sink.pointer) sink.pointer(e.name, e.x, e.y, e.id);
                break;
        }
    }
}
