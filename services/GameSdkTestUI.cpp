#include "services/GameSdkTestUI.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ScreenPixels.h"
#include "settings/Localization1.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kBannerColor{0.99215686f, 0.5372549f, 0.5019608f, 1.0f};
constexpr Color kAdsColor{0.38039216f, 0.84313726f, 1.0f, 1.0f};
constexpr float kCloseSize = 50.0f;    // pixels, square
constexpr float kCloseInset = 100.0f;  // of its lower-left corner from the right and top edges
constexpr float kCloseTextSize = 25.0f;
constexpr Vec2 kAdsTextSize{350.0f, 50.0f};
constexpr float kAdsTextFont = 40.0f;
constexpr const char* kAdsTextKey = "插页广告模拟测试";
constexpr const char* kCloseKey = "X";

GameObject* uiChild(GameObject* parent, std::string name) {
    GameObject* o = parent->engine().createObject(std::move(name), parent);
    o->addComponent<engine::RectTransform>();
    return o;
}

engine::Text* label(GameObject* o, std::string text, float size, Color color) {
    auto* t = o->addComponent<engine::Text>();
    t->setText(std::move(text));
    t->size = size;
    t->color = color;
    t->alignment = engine::TextAlign::Center;
    return t;
}

// Relies on the enumerators' order: the bottom positions are 0 to 2 and the top ones 3 to 5, so a
// new value must keep to that split.
bool alignedAtTop(GameSdkRellum::BannerAlignType alignType) {
    return static_cast<int>(alignType) >= static_cast<int>(GameSdkRellum::BannerAlignType::bannerAlignTopMiddle);
}
}  // namespace

GameSdkTestUI& GameSdkTestUI::Instance(engine::Engine& engine) {
    GameSdkTestUI* live = instance_.get();
    // A UI left from another engine is passed over, and a new one replaces it in the static
    // reference.
    if (live && &live->engine() == &engine) return *live;
    GameObject* canvasObject = engine.createObject(kCanvasName);
    canvasObject->markDontDestroyOnLoad();
    canvasObject->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    canvasObject->addComponent<engine::RectTransform>()->stretch();
    auto* ui = canvasObject->addComponent<GameSdkTestUI>();
    instance_ = ui;
    return *ui;
}

float GameSdkTestUI::unitsPerPixel() const {
    float scale = engine::Canvas::scaleFor(screenPixels(engine()));
    // At a scale of 2 one pixel is 0.5 units, so a 50 pixel banner becomes 25 units high. The
    // fallback of 1 avoids dividing by zero.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void GameSdkTestUI::testShowBanner() {
    if (!ads_test_banner) {
        GameObject* banner = uiChild(&gameObject(), "bannerImg");
        banner->addComponent<engine::Image>()->color = kBannerColor;
        // Stored before updateBannerPos runs, which reads this field and would otherwise return
        // without placing the banner.
        ads_test_banner = banner;
    }
    updateBannerPos();
    ads_test_banner->setAsLastSibling();
}

void GameSdkTestUI::testHideBanner() {
    // Hiding when no banner is shown does nothing.
    if (GameObject* banner = ads_test_banner.get()) engine().destroy(banner);
    ads_test_banner.reset();
}

void GameSdkTestUI::testShowAds() {
    if (!ads_test_interstitial) buildInterstitial();
    ads_test_interstitial->setAsLastSibling();
}

void GameSdkTestUI::closeAds() {
    if (GameObject* ads = ads_test_interstitial.get()) engine().destroy(ads);
    ads_test_interstitial.reset();
}

// The full-screen picture, its X button near the top right corner and its caption.
void GameSdkTestUI::buildInterstitial() {
    // Taken once for the whole view: its sizes are not refitted if the screen changes while it is
    // open.
    const float k = unitsPerPixel();
    GameObject* ads = uiChild(&gameObject(), "adsImg");
    ads->getComponent<engine::RectTransform>()->stretch();
    ads->addComponent<engine::Image>()->color = kAdsColor;

    GameObject* close = uiChild(ads, "adsCloseBtn");
    auto* closeRect = close->getComponent<engine::RectTransform>();
    closeRect->anchorMin = closeRect->anchorMax = {1.0f, 0.0f};
    closeRect->pivot = {0.0f, 1.0f};  // its lower-left corner
    // In pixels, the corner lies 100 left of the right edge and 100 below the top. With a size of
    // 50 the button covers the span from 100 to 50 pixels from either edge.
    closeRect->position = {-kCloseInset * k, kCloseInset * k};
    closeRect->size = {kCloseSize * k, kCloseSize * k};
    close->addComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // The listener holds a reference instead of a bare this and checks it on each click, so a
    // click after the component has gone does nothing.
    engine::Ref<GameSdkTestUI> self(this);
    close->addComponent<engine::Button>()->onClick.addListener([self] {
        if (GameSdkTestUI* ui = self.get()) ui->closeAds();
    });
    GameObject* closeText = uiChild(close, "closeText");
    closeText->getComponent<engine::RectTransform>()->stretch();
    label(closeText, Localization1::Get(gameObject(), kCloseKey), kCloseTextSize * k, Color{0.0f, 0.0f, 0.0f, 1.0f});

    GameObject* caption = uiChild(ads, "adsText");
    caption->getComponent<engine::RectTransform>()->size = kAdsTextSize * k;
    label(caption, Localization1::Get(gameObject(), kAdsTextKey), kAdsTextFont * k, Color{0.0f, 0.0f, 0.0f, 1.0f});
    ads_test_interstitial = ads;
}

void GameSdkTestUI::setBannerAlignType(BannerAlignType alignType) {
    // Kept even when no banner is shown; testShowBanner applies it through updateBannerPos.
    ads_test_banner_alignType = alignType;
    updateBannerPos();
}

void GameSdkTestUI::setBannerIsFull(bool isFull) {
    banner_is_full = isFull;
    updateBannerPos();
}

float GameSdkTestUI::bannerHeightPixels() const {
    Vec2 screen = screenPixels(engine());
    // The tablet test comes first and wins over fullness: 1024 x 768 gives 90 even when full. A
    // full banner on 1920 x 1080 gives 32, and the same screen upright gives 50.
    if (GameSdkRellum::deviceIsIpad(static_cast<int>(screen.x), static_cast<int>(screen.y))) return kBannerIpad;
    if (screen.x > screen.y && banner_is_full) return kBannerFull;
    return kBannerNormal;
}

void GameSdkTestUI::updateBannerPos() {
    Vec2 screen = screenPixels(engine());
    engine::Log::info("宽:" + std::to_string(static_cast<int>(screen.x)));
    engine::Log::info("高：" + std::to_string(static_cast<int>(screen.y)));
    GameObject* banner = ads_test_banner.get();
    if (!banner) return;
    auto* rect = banner->getComponent<engine::RectTransform>();
    // The edge serves as both anchor and pivot, 0 for the top and 1 for the bottom, so the strip
    // grows inwards and stays on the screen.
    const float edge = alignedAtTop(ads_test_banner_alignType) ? 0.0f : 1.0f;
    rect->anchorMin = {0.0f, edge};
    rect->anchorMax = {1.0f, edge};
    rect->pivot = {0.0f, edge};
    rect->position = {0.0f, 0.0f};
    // The anchors already span the full width, so a width of 0 adds nothing to it; only the height
    // needs converting from pixels.
    rect->size = {0.0f, bannerHeightPixels() * unitsPerPixel()};
}
