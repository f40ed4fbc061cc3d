/*
 * Polls a shared result once per frame and reports it through a callback.
 */
#include "services/ConnectivityWait.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/ConnectivityCheck.h"

engine::Routine waitForConnectivity(engine::Engine& engine, std::function<void(bool online)> callback) {
    engine::ConnectivityCheck* check = engine.service<engine::ConnectivityCheck>();
    if (!check) {
        callback(false);
        co_return;
    }
    // The routine holds a share of the result, so it stays valid across the frames of the wait.
    std::shared_ptr<const engine::ConnectivityResult> result = check->begin();
    while (!result->done()) co_await engine::NextFrame{};
    callback(result->online());
}
