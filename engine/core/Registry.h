#pragma once
// The project's fixed lists: tags, 32 named layers, templates by resource path and scenes
// by name and build index.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class TagList {
public:
    TagList();
    void add(std::string_view tag);
    bool contains(std::string_view tag) const;
    const std::vector<std::string>& all() const { return tags_; }

private:
    std::vector<std::string> tags_;
};

class LayerList {
public:
    static constexpr int kCount = 32;
    LayerList();
    // Names layer `index`; refused outside 0..31.
    bool define(int index, std::string_view name);
    // -1 when no layer has this name.
    int nameToLayer(std::string_view name) const;
    const std::string& layerToName(int index) const;

private:
    std::array<std::string, kCount> names_;
};

// A template: a named builder that makes a fresh copy of an object hierarchy.
struct Template {
    std::string name;
    std::function<GameObject*(Engine&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class TemplateRegistry {
public:
    void add(std::string path, Template t);
    // Null when nothing is registered under `path`.
    const Template* find(std::string_view path) const;
    std::vector<std::string> paths() const;

private:
    std::vector<std::pair<std::string, Template>> entries_;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    std::function<void(Engine&)> build;
};

class SceneRegistry {
public:
    // Registers a scene under the next build index and returns that index.
    int add(std::string name, std::function<void(Engine&)> build);
    const SceneInfo* find(std::string_view name) const;
    const SceneInfo* find(int buildIndex) const;
    const std::vector<SceneInfo>& all() const { return scenes_; }

private:
    std::vector<SceneInfo> scenes_;
};

}  // namespace engine
