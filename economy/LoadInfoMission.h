#pragma once
// A panel that lists a level's three missions (the one before the fight, the one on the end
// screen): the scene's MissionManager fills its rows and marks them met or not.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MissionScript;
struct MissionConfig;

class LoadInfoMission : public engine::Component {
public:
    // The rows, in mission order.
    engine::Ref<MissionScript> missA;
    engine::Ref<MissionScript> missB;
    engine::Ref<MissionScript> missC;

    // The row shows the mission's text and whether it was met before.
    void setInfoStart(const engine::Ref<MissionScript>& mS, const MissionConfig& temp);
    // Every row, in mission order.
    void setInfoAll(const MissionConfig& a, const MissionConfig& b, const MissionConfig& c);
    void SetCompletedMission(bool stateA, bool stateB, bool stateC);
};
