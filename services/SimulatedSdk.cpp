/*
 * Answers the device calls that arrive through the bridge's onCall hook. attach creates the object
 * and sets the hook; from then on each call goes to answer, which drives GameSdkTestUI or starts a
 * timed coroutine. A rewarded video's result travels back the other way, as a message posted to
 * the bridge. The boolean from answer says whether the call was handled here.
 */
#include "services/SimulatedSdk.h"

#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/DesktopBridge.h"
#include "services/GameSdkRellum.h"
#include "services/GameSdkTestUI.h"

SimulatedSdk& SimulatedSdk::attach(engine::Engine& engine, engine::DesktopBridge& bridge, Videos videos) {
    engine::GameObject* object = engine.createObject(kObjectName);
    object->markDontDestroyOnLoad();
    auto* simulator = object->addComponent<SimulatedSdk>();
    simulator->videos = videos;
    simulator->bridge_ = &bridge;
    // The hook can outlive the component, so it holds a Ref: once the simulator is gone, calls get
    // false instead of reaching a dead object.
    engine::Ref<SimulatedSdk> live(simulator);
    bridge.onCall = [live](std::string_view method, std::span<const engine::BridgeArg> args) {
        SimulatedSdk* sdk = live.get();
        return sdk && sdk->answer(method, args);
    };
    return *simulator;
}

bool SimulatedSdk::answer(std::string_view method, std::span<const engine::BridgeArg> args) {
    if (method == "showInterstitial") {
        GameSdkTestUI::Instance(engine()).testShowAds();
        // Without this, the timer of an earlier interstitial would close a newer one: with
        // requests at 0 s and 2 s, the second would vanish at 3 s instead of 5 s.
        stopCoroutine(closeRoutine_);
        closeRoutine_ = startCoroutine(delayCloseInterstitial());
    } else if (method == "showBanner") {
        GameSdkTestUI::Instance(engine()).testShowBanner();
    } else if (method == "hideBanner") {
        GameSdkTestUI::Instance(engine()).testHideBanner();
    } else if (method == "setBannerAlignType") {
        // A missing argument, or one that is not an int, leaves the alignment as it was, yet the
        // call still counts as handled.
        const int* align = args.empty() ? nullptr : std::get_if<int>(&args.front());
        if (align) GameSdkTestUI::Instance(engine()).setBannerAlignType(static_cast<GameSdkRellum::BannerAlignType>(*align));
    } else if (method == "showRewardVideo") {
        // A video that is never finished still started: the simulated device took the call.
        if (videos == Videos::Watched) startCoroutine(delayVideoWatched());
    } else {
        // The rest (the toast, the rank, the rating and more-games pages) have nothing to show
        // here: the game draws its own toast.
        return false;
    }
    return true;
}

engine::Routine SimulatedSdk::delayVideoWatched() {
    co_await engine::WaitForSecondsRealtime{kVideoSeconds};
    bridge_->post({GameSdkRellum::kObjectName, "SdkCallVideoSuccess", ""});
}

engine::Routine SimulatedSdk::delayCloseInterstitial() {
    co_await engine::WaitForSecondsRealtime{kInterstitialSeconds};
    GameSdkTestUI::Instance(engine()).closeAds();
}
