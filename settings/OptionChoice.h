#pragma once
// One choice among a few of the options (when hits slow time, the interface's scale): a
// button per value, each with a lit face shown while its value is the chosen one and a plain
// face otherwise. The value is read through `read` whenever the row shows, so a change made
// elsewhere shows too; a press stores its value through `write`.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class OptionChoice : public engine::Component {
public:
    struct Choice {
        int value = 0;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> chosen;  // the lit face
        engine::Ref<engine::GameObject> choose;  // the plain face
    };
    std::vector<Choice> choices;
    std::function<int()> read;
    std::function<void(int)> write;

    void start() override;
    void onEnable() override;

    void choose(int value);
    // The value the faces show.
    int shown() const { return shown_; }

private:
    bool bound_ = false;
    int shown_ = 0;
    void show(int value);
};
