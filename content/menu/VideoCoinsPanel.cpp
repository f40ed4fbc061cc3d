/*
 * Builds the rewarded-video panel and wires the path from a tap to the coins. The watch button
 * asks GameSdkRellum for a video, its callback shows the panel and calls OnFinishVideo, and
 * PanelWatchVideo reports the stopped wheels through onStopped, which passes the number to
 * randomCoin. WatchVideoGetCoin sits on its own object and holds pointers to the panel, covers and
 * count label. The tile must exist before the panel is built, as its parts are looked up by path.
 */
#include "content/menu/VideoCoinsPanel.h"

#include <string>

#include "content/menu/ComponentAction.h"
#include "content/menu/TileMarks.h"
#include "content/menu/TitleRail.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/PanelWatchVideo.h"
#include "economy/WatchVideoGetCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"
#include "services/GameSdkRellum.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

// Slot 3 is column 1, row 1 in railSlot: the upper row, left of slot 2.
constexpr int kRailSlot = 3;
constexpr int kVideosPerDay = 3;
constexpr float kSpinFrameSeconds = 0.06f;
// The reward key the publisher SDK is asked for.
constexpr const char* kVideoKey = "coins";

constexpr Vec2 kCard{1100.0f, 820.0f};
constexpr Vec2 kWheel{200.0f, 240.0f};
constexpr Vec2 kCountRow{520.0f, 84.0f};
constexpr float kCorner = 120.0f;  // the back and gift buttons in the card's top corners
constexpr Vec2 kWatch{520.0f, 130.0f};
constexpr engine::Color kCoinInk = engine::Color::rgba8(0xFF, 0xC8, 0x3D);

// The three wheels side by side, most significant on the left.
void buildWheels(GameObject* card, PanelWatchVideo* spin) {
    // Three wheels with two gaps between them fill the row exactly: 3 * 200 + 2 * kGap.
    GameObject* row = placed(card, "Wheels", {0.5f, 0.0f}, {0.0f, 220.0f}, {3 * kWheel.x + 2 * kGap, kWheel.y});
    for (int i = 0; i < 3; ++i) {
        std::string index = std::to_string(i);
        GameObject* wheel = placed(row, "Wheel" + index, {0.0f, 0.5f}, {i * (kWheel.x + kGap), 0.0f}, kWheel);
        plate(wheel, colors::kGround, kButtonRadius);
        // The window the digits roll past: a lit line above and below.
        plate(placed(wheel, "Top", {0.5f, 0.0f}, {0.0f, 18.0f}, {kWheel.x - 40.0f, 6.0f}), colors::kHighlight, 3.0f);
        plate(placed(wheel, "Bottom", {0.5f, 1.0f}, {0.0f, -18.0f}, {kWheel.x - 40.0f, 6.0f}), colors::kHighlight, 3.0f);
        engine::Text* digit = valueLabel(filled(wheel, "txtNumber" + index, 24.0f), type::kTitle * 1.3f, kCoinInk);
        // Digits of equal width keep the number from shifting sideways as it rolls.
        digit->tabularDigits = true;
        digit->setText("0");
        // Index 0 is the leftmost wheel, so txtNumber[0] shows the hundreds.
        spin->txtNumber[static_cast<std::size_t>(i)] = digit;
    }
}

engine::Text* buildCountRow(GameObject* card) {
    GameObject* row = placed(card, "VideosLeft", {0.5f, 0.0f}, {0.0f, 500.0f}, kCountRow);
    plate(row, colors::kPlate, kCountRow.y * 0.5f);
    icon(placed(row, "Icon", {0.0f, 0.5f}, {28.0f, 0.0f}, {56.0f, 56.0f}), IconKind::Video, colors::kMuted);
    engine::Text* caption =
        label(placed(row, "txtVideosLeft", {0.0f, 0.5f}, {104.0f, 0.0f}, {300.0f, 56.0f}), "Videos left today", type::kBody,
              colors::kMuted);
    caption->alignment = engine::TextAlign::Left;
    engine::Text* count =
        valueLabel(placed(row, "txtCount", {1.0f, 0.5f}, {-36.0f, 0.0f}, {80.0f, 64.0f}), type::kButton, colors::kText);
    count->alignment = engine::TextAlign::Right;
    count->tabularDigits = true;
    return count;
}

}  // namespace

void buildVideoCoinsTile(GameObject* title) {
    GameObject* tile = menu::railSlot(title, kRailSlot, "VideoCoins");
    // The names of the rim, button and cover are looked up again in buildVideoCoinsPanel, so
    // change them in both places.
    menu::litRim(tile, "effetQua");
    tileButton(menu::buttonIn(tile, "btnVideoCoins"), IconKind::Video, "Free coins", secondaryLook());
    menu::spentCover(tile, "blockQua", IconKind::Tick, colors::kSuccess);
}

WatchVideoGetCoin* buildVideoCoinsPanel(GameObject* canvas, GameObject* title) {
    engine::Engine& engine = canvas->engine();
    engine.beginConstruction();
    GameObject* panel = filled(canvas, "GUIVideoCoins");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);
    label(placed(card, "txtVideoCoins", {0.5f, 0.0f}, {0.0f, 40.0f}, {kCard.x - 360.0f, 100.0f}), "Free coins",
          type::kHeading, colors::kText);
    label(placed(card, "txtVideoCoinsHint", {0.5f, 0.0f}, {0.0f, 140.0f}, {kCard.x - 120.0f, 50.0f}),
          "Watch a video and keep what the wheels show", type::kBody, colors::kMuted);

    auto* spin = panel->addComponent<PanelWatchVideo>();
    spin->durationFrame = kSpinFrameSeconds;
    buildWheels(card, spin);
    engine::Text* count = buildCountRow(card);

    GameObject* back = placed(card, "btnBackVideo", {0.0f, 0.0f}, {40.0f, 40.0f}, {kCorner, kCorner});
    engine::Button* backButton = iconButton(back, IconKind::Back, secondaryLook());
    backButton->backAction = true;
    GameObject* gift = placed(card, "btnGift", {1.0f, 0.0f}, {-40.0f, 40.0f}, {kCorner, kCorner});
    engine::Button* giftButton = iconButton(gift, IconKind::Gift, ButtonLook{colors::kSecondary, colors::kHighlight});
    // The button gets a holder so that blockClick can be laid over it at the same size.
    GameObject* watchHolder = placed(card, "Watch", {0.5f, 1.0f}, {0.0f, -56.0f}, kWatch);
    engine::Button* watch =
        wideButton(menu::buttonIn(watchHolder, "btnWatchVideo"), IconKind::Video, "Watch video", primaryLook());
    GameObject* blockClick = menu::spentCover(watchHolder, "blockClick", IconKind::Lock, colors::kSecondary);

    // Over the whole card while the wheels spin: nothing takes a tap until they stop.
    engine::Image* spinCover =
        plate(filled(card, "imgBlockOnRandomCoin"), engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, kPanelRadius);
    // The cover is fully transparent, so catching the pointer is its whole effect. It is made
    // after the buttons and so lies above them.
    spinCover->raycastTarget = true;
    spin->imgBlockOnRandomCoin = spinCover;

    // Kept outside the panel, so a video that ends while the panel is hidden still finds its
    // payer.
    GameObject* holder = engine.createObject("WatchVideoGetCoin");
    auto* videos = holder->addComponent<WatchVideoGetCoin>();
    videos->goPanel = panel;
    videos->blockClick = blockClick;
    // These two lookups give no object unless buildVideoCoinsTile has run on this title first.
    videos->blockQua = title->findChild("Rail/VideoCoins/blockQua");
    videos->effetQua = title->findChild("Rail/VideoCoins/effetQua");
    videos->txtCount = count;
    videos->videoTime = kVideosPerDay;

    engine::Ref<WatchVideoGetCoin> ref(videos);
    // Carries the number the wheels stopped on to the payer; if that is gone, nothing is paid.
    spin->onStopped = [ref](int coins) {
        if (WatchVideoGetCoin* payer = ref.get()) payer->randomCoin(coins);
    };
    giftButton->onClick.addListener(menu::componentAction(videos, &WatchVideoGetCoin::OnCLickQua));
    // The covers stop the pointer while the wheels spin and once the day's videos are used
    // up; keys, which reach a button by focus or by the Back key, stop here.
    engine::Ref<PanelWatchVideo> wheels(spin);
    // Wheels that no longer exist count as idle, so the check cannot block the back button for
    // good.
    auto idle = [wheels] { return !wheels || !wheels->spinning(); };
    backButton->onClick.addListener([ref, idle] {
        if (WatchVideoGetCoin* payer = ref.get(); payer && idle()) payer->clickBack();
    });
    // The listener captures engine by reference, so the engine must outlive this button.
    watch->onClick.addListener([ref, idle, &engine] {
        // canWatch guards the day's allowance, and idle keeps a second video from starting during
        // a spin.
        if (WatchVideoGetCoin* payer = ref.get(); !payer || !payer->canWatch() || !idle()) return;
        GameSdkRellum::Instance(engine).showVideoAds(kVideoKey, [ref] {
            // The payer may have gone while the video played, so it is looked up afresh.
            WatchVideoGetCoin* payer = ref.get();
            if (!payer) return;
            // The video may end after the panel was closed: the spin is shown all the same.
            setShown(payer->goPanel, true);
            // Called after the panel is shown, so that the wheels spin in a visible panel.
            payer->OnFinishVideo();
        });
    });
    if (GameObject* tile = title->findChild("Rail/VideoCoins/btnVideoCoins")) {
        tile->getComponent<engine::Button>()->onClick.addListener([ref] {
            if (WatchVideoGetCoin* payer = ref.get()) setShown(payer->goPanel, true);
        });
    }
    engine.endConstruction();
    panel->setActive(false);
    return videos;
}
