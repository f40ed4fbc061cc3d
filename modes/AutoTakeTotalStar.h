#pragma once
// On the mode list: once before the first frame it adds up the stars of every mode button
// on its object and below and stores the sum as the star total. It reads the counts the
// buttons' set-up left, so it is added after the SelectModeManager whose start sets them up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ButtonMode;

class AutoTakeTotalStar : public engine::Component {
public:
    void start() override;

private:
    std::vector<engine::Ref<ButtonMode>> bttnMode;
};
