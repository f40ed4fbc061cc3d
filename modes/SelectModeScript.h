#pragma once
// The coin balance on the mode list.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class SelectModeScript : public engine::Component {
public:
    static inline engine::Ref<SelectModeScript> Instance;

    engine::Ref<engine::Text> txtCoin;

    void onEnable() override;
    void start() override;

    // The coin label shows `coin`.
    void setCoin(int coin);
};
