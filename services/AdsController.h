#pragma once
// The ad network's controller: one per process (a second one destroys its own object), kept
// across scene loads. Its ad requests do nothing, and its event handlers only write their log
// line; nothing connects them to a network. Opening an interstitial freezes the game.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdsController : public engine::Component {
public:
    // What the network passes with an event; unused.
    struct AdEventArgs {};

    static AdsController* Instance() { return instance.get(); }

    void awake() override;

    void RequestBanner() {}
    void RequestInterstitial() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial() {}

    void HandleAdLoaded(const void* sender, const AdEventArgs& args);
    void HandleAdOpened(const void* sender, const AdEventArgs& args);
    void HandleAdClosed(const void* sender, const AdEventArgs& args);
    void HandleAdLeftApplication(const void* sender, const AdEventArgs& args);
    void HandleInterstitialLoaded(const void* sender, const AdEventArgs& args);
    void HandleInterstitialOpened(const void* sender, const AdEventArgs& args);
    void HandleInterstitialClosed(const void* sender, const AdEventArgs& args);
    void HandleInterstitialLeftApplication(const void* sender, const AdEventArgs& args);
    void HandleNativeExpressAdLoaded(const void* sender, const AdEventArgs& args);
    void HandleNativeExpressAdOpened(const void* sender, const AdEventArgs& args);
    void HandleNativeExpressAdClosed(const void* sender, const AdEventArgs& args);
    void HandleNativeExpressAdLeftApplication(const void* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoLoaded(const void* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoOpened(const void* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoStarted(const void* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoClosed(const void* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoLeftApplication(const void* sender, const AdEventArgs& args);

    static inline engine::Ref<AdsController> instance;
};
