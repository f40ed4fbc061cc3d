#pragma once
// Simulated ad views drawn by the game, for trying the SDK's answers on a desktop: a banner
// "bannerImg" along the bottom or top edge and a full-screen interstitial "adsImg" with its
// close button. They sit on the canvas "SdkTestCanvas" (above every scene's canvases, kept
// across scene loads), made on first use. Sizes are in screen pixels, as on the device.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/GameSdkRellum.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class GameSdkTestUI : public engine::Component {
public:
    using BannerAlignType = GameSdkRellum::BannerAlignType;

    static constexpr const char* kCanvasName = "SdkTestCanvas";
    static constexpr int kSortingOrder = 999;
    // Banner heights in pixels: on a tablet, full-width on a landscape screen, otherwise.
    static constexpr float kBannerIpad = 90.0f;
    static constexpr float kBannerFull = 32.0f;
    static constexpr float kBannerNormal = 50.0f;

    // The test UI of this engine; the first call makes its canvas.
    static GameSdkTestUI& Instance(engine::Engine& engine);

    void testShowBanner();
    void testHideBanner();
    void testShowAds();
    // Closes the simulated interstitial (its X button does this).
    void closeAds();
    void setBannerAlignType(BannerAlignType alignType);
    void setBannerIsFull(bool isFull);
    // Logs the screen size, then fits the banner to the screen's width at its edge.
    void updateBannerPos();
    // The banner's height for the current screen and settings.
    float bannerHeightPixels() const;

    engine::GameObject* banner() const { return ads_test_banner.get(); }
    engine::GameObject* interstitial() const { return ads_test_interstitial.get(); }

private:
    // Reference units of the canvas per screen pixel.
    float unitsPerPixel() const;
    void buildInterstitial();

    engine::Ref<engine::GameObject> ads_test_interstitial;
    engine::Ref<engine::GameObject> ads_test_banner;
    BannerAlignType ads_test_banner_alignType = BannerAlignType::bannerAlignBottomMiddle;
    bool banner_is_full = false;

    static inline engine::Ref<GameSdkTestUI> instance_;
};
