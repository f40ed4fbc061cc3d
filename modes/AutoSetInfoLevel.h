#pragma once
// The captions of a level scene that name the mode and level being played: "<mode> <n>" on
// every txtMode label and "Level <n>" on every txtLevel label, set before the first frame and
// again when the language changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class AutoSetInfoLevel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> txtMode;
    std::vector<engine::Ref<engine::Text>> txtLevel;

    void start() override;
    void update() override;

private:
    unsigned revision_ = 0;  // the language revision of the captions
};
