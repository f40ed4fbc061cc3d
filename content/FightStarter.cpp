#include "content/FightStarter.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frame/BadLogic.h"
#include "presentation/SlowMotionScript.h"

void FightStarter::awake() {
    BadLogic::win = false;
    BadLogic::lose = false;
    BadLogic::pause = false;
}

void FightStarter::start() { startCoroutine(releaseAfterZoom()); }

// Runs on frames, not game time: the fight is frozen until this releases it.
engine::Routine FightStarter::releaseAfterZoom() {
    SlowMotionScript* slow = SlowMotionScript::Instance.get();
    if (!slow) co_return;
    slow->startCamZoom();
    for (;;) {
        engine::Camera* camera = engine::Camera::findMain(engine());
        slow = SlowMotionScript::Instance.get();
        if (!camera || !slow) co_return;
        if (camera->orthographicSize() <= slow->ortgSizeNormal) break;
        co_await engine::NextFrame{};
    }
    slow->camstart = false;
    engine().time().setTimeScale(slow->timeScale);
}
