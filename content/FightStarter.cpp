#include "content/FightStarter.h"

#include "frame/BadLogic.h"

void FightStarter::awake() {
    BadLogic::win = false;
    BadLogic::lose = false;
    BadLogic::pause = false;
}

// CONNECT(SlowMotionScript): the slow-motion controller freezes the fight before its first
// frame and runs the opening zoom in real time. Once it is in the scene, start a routine:
//     SlowMotionScript* slow = SlowMotionScript::Instance.get();
//     if (!slow) co_return;
//     slow->startCamZoom();
//     while (camera size > slow->ortgSizeNormal) co_await engine::NextFrame{};
//     slow->camstart = false;
//     engine().time().setTimeScale(slow->timeScale);
// Until then nothing freezes the fight, so there is nothing to release.
void FightStarter::start() {}
