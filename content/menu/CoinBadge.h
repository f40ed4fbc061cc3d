#pragma once
// The menu's coin badge: shows the coin balance once the menu has started and loaded it; the
// mode list and the daily reward refresh the same label afterwards.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class CoinBadge : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    void start() override;
};
