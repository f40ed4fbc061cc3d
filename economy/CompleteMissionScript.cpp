/*
 * Shows either the tick or the cross of a mission row from one flag.
 */
#include "economy/CompleteMissionScript.h"

#include "frame/SceneRefs.h"

void CompleteMissionScript::changeStatus(bool status) {
    setShown(checkY, status);
    setShown(checkX, !status);
}
