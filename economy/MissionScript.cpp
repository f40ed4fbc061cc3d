/*
 * Fills one mission row: the text goes to its label and the met flag to its mark, if one is set.
 */
#include "economy/MissionScript.h"

#include "economy/CompleteMissionScript.h"
#include "frame/SceneRefs.h"

void MissionScript::setInfo(std::string mission) { setLabel(txtMission, std::move(mission)); }

void MissionScript::setState(bool state) {
    if (CompleteMissionScript* mark = completedMission.get()) mark->changeStatus(state);
}
