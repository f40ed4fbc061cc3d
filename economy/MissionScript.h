#pragma once
// One mission row of a panel: the mission's text and its tick or cross.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class CompleteMissionScript;

class MissionScript : public engine::Component {
public:
    engine::Ref<engine::Text> txtMission;
    engine::Ref<CompleteMissionScript> completedMission;

    void setInfo(std::string mission);
    void setState(bool state);
};
