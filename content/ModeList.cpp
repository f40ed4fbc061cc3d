/*
 * Turns the JSON text of the mode list into MODEINFO records, or into a single error text.
 * loadModeList reads the resource and passes its text to parseModeList, which checks the root
 * object and gives the entries in order to readMode. One JsonFields goes through the whole parse:
 * a failure recorded in it ends the loop and becomes the error. A list with a bad entry is dropped
 * whole, so callers get either a complete list or none.
 */
#include "content/ModeList.h"

#include <cctype>

#include "content/JsonFields.h"
#include "engine/platform/Resources.h"

using nlohmann::json;

namespace {
// A mode key makes scene names and stored keys: letters and digits, starting with a letter.
bool plainKey(std::string_view key) {
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key.front()))) return false;
    for (char c : key) {
        // The cast matters: a negative char, as in UTF-8 text, would be undefined behaviour in
        // isalnum.
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::optional<MODEINFO> readMode(JsonFields& f, const json& entry, const std::string& field, int index) {
    bool known = f.object(entry, field, {"keyMode", "nameUI", "maxLevel", "price", "imageMode", "keyNext"});
    if (!known) return std::nullopt;
    MODEINFO info;
    auto key = f.text(entry, field, "keyMode");
    auto nameUI = f.text(entry, field, "nameUI");
    auto maxLevel = f.integer(entry, field, "maxLevel", 1, kMaxModeLevels);
    auto price = f.integer(entry, field, "price", 0, 1000000);
    auto image = f.text(entry, field, "imageMode");
    // This check has to come before the optionals are dereferenced below, since a field that
    // failed to read leaves its optional empty.
    if (f.failed()) return std::nullopt;
    if (!plainKey(*key)) {
        f.fail(JsonFields::path(field, "keyMode"), "must be letters and digits, starting with a letter");
        return std::nullopt;
    }
    if (nameUI->empty()) {
        f.fail(JsonFields::path(field, "nameUI"), "must not be empty");
        return std::nullopt;
    }
    if (!engine::Resources::validName(*image)) {
        f.fail(JsonFields::path(field, "imageMode"), "must be a resource name (a relative path)");
        return std::nullopt;
    }
    // The one field that may be left out; when present it must still read as text.
    if (entry.contains("keyNext")) {
        auto next = f.text(entry, field, "keyNext");
        if (!next) return std::nullopt;
        info.keyNext = *next;
    }
    info.keyMode = *key;
    info.nameUI = *nameUI;
    info.maxLevel = *maxLevel;
    info.price = *price;
    info.imageMode = *image;
    info.indexMode = index;
    return info;
}
}  // namespace

std::optional<std::vector<MODEINFO>> parseModeList(std::string_view file, std::string_view text, std::string& error) {
    JsonFields f{std::string(file)};
    std::vector<MODEINFO> modes;
    auto root = f.parse(text);
    const json* entries = root && f.object(*root, "", {"modes"}) ? f.array(*root, "", "modes", 1, 64) : nullptr;
    for (std::size_t i = 0; entries && i < entries->size() && !f.failed(); ++i) {
        std::string field = JsonFields::path("modes", i);
        auto info = readMode(f, (*entries)[i], field, static_cast<int>(i));
        if (!info) break;
        // Keys must be unique, since scene names are built from them. A repeat is only recorded
        // here: the entry is still appended, but the failure ends the outer loop and the list is
        // discarded below.
        for (const MODEINFO& earlier : modes) {
            if (earlier.keyMode != info->keyMode) continue;
            f.fail(JsonFields::path(field, "keyMode"), "repeats " + JsonFields::quote(info->keyMode));
        }
        modes.push_back(*info);
    }
    if (f.failed()) {
        error = f.error();
        return std::nullopt;
    }
    // Runs once all entries are in, as each link needs the entry after it. With keys A, B, C, A
    // gets B and B gets C, replacing whatever the file gave them, while C keeps its own value.
    for (std::size_t i = 0; i + 1 < modes.size(); ++i) modes[i].keyNext = modes[i + 1].keyMode;
    return modes;
}

std::optional<std::vector<MODEINFO>> loadModeList(std::string& error) {
    // This path only names the file in messages; the loading goes by the resource name.
    std::string file = (engine::Resources::root() / (std::string(kModeListResource) + ".json")).string();
    std::string why;
    std::optional<std::string> text = engine::Resources::loadText(kModeListResource, ".json", why);
    if (!text) {
        error = file + ": the mode list " + (why.empty() ? "is missing or cannot be read" : why);
        return std::nullopt;
    }
    return parseModeList(file, *text, error);
}
