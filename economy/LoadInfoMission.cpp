/*
 * Hands mission data to the three rows of a panel. setInfoAll writes text and mark from the
 * configs, while SetCompletedMission later changes only the marks.
 */
#include "economy/LoadInfoMission.h"

#include "economy/MissionConfig.h"
#include "economy/MissionScript.h"

void LoadInfoMission::setInfoStart(const engine::Ref<MissionScript>& mS, const MissionConfig& temp) {
    MissionScript* row = mS.get();
    if (!row) return;
    row->setInfo(temp.text);
    row->setState(temp.state);
}

void LoadInfoMission::setInfoAll(const MissionConfig& a, const MissionConfig& b, const MissionConfig& c) {
    setInfoStart(missA, a);
    setInfoStart(missB, b);
    setInfoStart(missC, c);
}

void LoadInfoMission::SetCompletedMission(bool stateA, bool stateB, bool stateC) {
    const bool states[] = {stateA, stateB, stateC};
    // Pointers avoid copying the Refs; an unset row is skipped and the others still update.
    const engine::Ref<MissionScript>* rows[] = {&missA, &missB, &missC};
    for (int i = 0; i < 3; ++i) {
        if (MissionScript* row = rows[i]->get()) row->setState(states[i]);
    }
}
