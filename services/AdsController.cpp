/*
 * Registers one live controller in a static reference and turns ad events into log lines. The
 * reference is claimed in awake, so Instance() gives null until that has run. The handlers ignore
 * the sender and the arguments and keep no state between events; opening an interstitial is the
 * one event that also changes the engine, through its time scale.
 */
#include "services/AdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AdsController::awake() {
    AdsController* live = instance.get();
    // The comparison with this lets awake run again on the registered controller without
    // destroying it.
    if (live && live != this) {
        // The whole object goes, along with its other components, and the return leaves the
        // reference and the scene-load mark to the first controller.
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().markDontDestroyOnLoad();
}

void AdsController::HandleAdLoaded(const void*, const AdEventArgs&) { engine::Log::info("HandleAdLoaded event received"); }
void AdsController::HandleAdOpened(const void*, const AdEventArgs&) { engine::Log::info("HandleAdOpened event received"); }
void AdsController::HandleAdClosed(const void*, const AdEventArgs&) { engine::Log::info("HandleAdClosed event received"); }
void AdsController::HandleAdLeftApplication(const void*, const AdEventArgs&) {
    engine::Log::info("HandleAdLeftApplication event received");
}
void AdsController::HandleInterstitialLoaded(const void*, const AdEventArgs&) {
    engine::Log::info("HandleInterstitialLoaded event received");
}
void AdsController::HandleInterstitialOpened(const void*, const AdEventArgs&) {
    engine::Log::info("HandleInterstitialOpened event received");
    // A scale of 0 stops game time, so routines that wait in game seconds stand still, while waits
    // in real seconds go on.
    engine().time().setTimeScale(0.0f);
}
void AdsController::HandleInterstitialClosed(const void*, const AdEventArgs&) {
    engine::Log::info("HandleInterstitialClosed event received");
}
void AdsController::HandleInterstitialLeftApplication(const void*, const AdEventArgs&) {
    engine::Log::info("HandleInterstitialLeftApplication event received");
}
void AdsController::HandleNativeExpressAdLoaded(const void*, const AdEventArgs&) {
    engine::Log::info("HandleNativeExpressAdAdLoaded event received");
}
void AdsController::HandleNativeExpressAdOpened(const void*, const AdEventArgs&) {
    engine::Log::info("HandleNativeExpressAdAdOpened event received");
}
void AdsController::HandleNativeExpressAdClosed(const void*, const AdEventArgs&) {
    engine::Log::info("HandleNativeExpressAdAdClosed event received");
}
void AdsController::HandleNativeExpressAdLeftApplication(const void*, const AdEventArgs&) {
    engine::Log::info("HandleNativeExpressAdAdLeftApplication event received");
}
// The rewarded video handlers pay nothing and leave the time scale alone; a reward runs through
// the callback that GameSdkRellum stores.
void AdsController::HandleRewardBasedVideoLoaded(const void*, const AdEventArgs&) {
    engine::Log::info("HandleRewardBasedVideoLoaded event received");
}
void AdsController::HandleRewardBasedVideoOpened(const void*, const AdEventArgs&) {
    engine::Log::info("HandleRewardBasedVideoOpened event received");
}
void AdsController::HandleRewardBasedVideoStarted(const void*, const AdEventArgs&) {
    engine::Log::info("HandleRewardBasedVideoStarted event received");
}
void AdsController::HandleRewardBasedVideoClosed(const void*, const AdEventArgs&) {
    engine::Log::info("HandleRewardBasedVideoClosed event received");
}
void AdsController::HandleRewardBasedVideoLeftApplication(const void*, const AdEventArgs&) {
    engine::Log::info("HandleRewardBasedVideoLeftApplication event received");
}
