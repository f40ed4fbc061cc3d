/*
 * Stores tags, layers, templates and scenes in small containers that are searched from the front,
 * so names compare exactly and case matters. Adding a known tag changes nothing, while adding a
 * known template or scene replaces its builder in place.
 */
#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

TagList::TagList() : tags_{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"} {}

void TagList::add(std::string_view tag) {
    if (!contains(tag)) tags_.emplace_back(tag);
}

bool TagList::contains(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// Slot 3 and those from 6 up stay unnamed, held as empty strings.
LayerList::LayerList() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

bool LayerList::define(int index, std::string_view name) {
    if (index < 0 || index >= kCount) return false;
    names_[static_cast<std::size_t>(index)] = std::string(name);
    return true;
}

int LayerList::nameToLayer(std::string_view name) const {
    // Without this test an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerList::layerToName(int index) const {
    // Static because the caller receives a reference that must outlive the call.
    static const std::string none;
    if (index < 0 || index >= kCount) return none;
    return names_[static_cast<std::size_t>(index)];
}

void TemplateRegistry::add(std::string path, Template t) {
    for (auto& [p, existing] : entries_) {
        if (p == path) {
            existing = std::move(t);
            return;
        }
    }
    // Growing the vector may move its entries, so a pointer obtained from find must not be held
    // across an add.
    entries_.emplace_back(std::move(path), std::move(t));
}

const Template* TemplateRegistry::find(std::string_view path) const {
    for (const auto& [p, t] : entries_) {
        if (p == path) return &t;
    }
    return nullptr;
}

std::vector<std::string> TemplateRegistry::paths() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
}

int SceneRegistry::add(std::string name, std::function<void(Engine&)> build) {
    for (auto& scene : scenes_) {
        if (scene.name == name) {
            // The scene keeps its build index, so indices already handed out still lead to the
            // same name.
            scene.build = std::move(build);
            return scene.buildIndex;
        }
    }
    // The index equals the position in the vector, which lets the lookup by number index directly.
    // Removing or reordering scenes would break that.
    int index = static_cast<int>(scenes_.size());
    scenes_.push_back({std::move(name), index, std::move(build)});
    return index;
}

const SceneInfo* SceneRegistry::find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

const SceneInfo* SceneRegistry::find(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return nullptr;
    return &scenes_[static_cast<std::size_t>(buildIndex)];
}

}  // namespace engine
