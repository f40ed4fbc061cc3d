#include "content/menu/ModeListPanel.h"

#include <string>

#include "content/menu/ModePoster.h"
#include "content/menu/PriceDim.h"
#include "content/menu/StartAction.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "modes/AutoTakeTotalStar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/RAMMode.h"
#include "modes/ButtonMode.h"
#include "modes/LevelManager.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "modes/StartManager.h"
#include "settings/ScrollSnapRect.h"

using engine::GameObject;
using engine::Vec2;
using screens::placed;
namespace colors = screens::colors;
namespace type = screens::type;

namespace {

constexpr Vec2 kView{1280.0f, 700.0f};  // one page
constexpr Vec2 kCard{1120.0f, 640.0f};
constexpr Vec2 kPoster{560.0f, 560.0f};
constexpr float kPosterLeft = 40.0f;
constexpr float kInfoLeft = kPosterLeft + kPoster.x + 48.0f;
constexpr float kInfoWidth = kCard.x - kInfoLeft - 40.0f;
constexpr Vec2 kUnlock{400.0f, 120.0f};
constexpr float kLock = 150.0f;
constexpr float kMarker = 24.0f;
constexpr float kMarkerGap = 20.0f;
constexpr engine::Color kCoinFace = engine::Color::rgba8(0xFF, 0xC8, 0x3D);

// The unlock button's centre and the picture's, from the page's (and card's) centre.
constexpr Vec2 kUnlockAt{kCard.x * 0.5f - 40.0f - kUnlock.x * 0.5f, kCard.y * 0.5f - 48.0f - kUnlock.y * 0.5f};
constexpr Vec2 kPosterCenter{-kCard.x * 0.5f + kPosterLeft + kPoster.x * 0.5f, 0.0f};

// The card that opens the mode: its picture, name and stars on an opaque plate. Locked, the
// button is disabled and what is on the plate fades.
ButtonMode* modeCard(GameObject* page, const MODEINFO& mode) {
    GameObject* plate = placed(page, "Card", {0.5f, 0.5f}, {}, kCard);
    screens::plate(plate, colors::kPanel, screens::kPanelRadius, screens::kPanelShadow);
    GameObject* card = screens::filled(plate, "btnMode_" + mode.keyMode);
    screens::plate(card, colors::kPlate, screens::kPanelRadius);
    auto* open = card->addComponent<engine::Button>();
    auto* button = card->addComponent<ButtonMode>();
    button->bttnMode = open;
    button->colors = {colors::kHighlight, colors::kMuted};
    button->imageMap = placed(card, "Picture", {0.0f, 0.5f}, {kPosterLeft, 0.0f}, kPoster)->addComponent<ModePoster>();
    button->txtTitle = screens::valueLabel(placed(card, "txtTitle", {0.0f, 0.0f}, {kInfoLeft, 70.0f}, {kInfoWidth, 100.0f}),
                                           type::kHeading, colors::kHighlight);
    GameObject* stars = placed(card, "Stars", {0.0f, 0.0f}, {kInfoLeft, 200.0f}, {kInfoWidth, 80.0f});
    screens::icon(placed(stars, "Star", {0.0f, 0.5f}, {}, {64.0f, 64.0f}), IconKind::Star, colors::kStarEarned);
    engine::Text* line = screens::valueLabel(placed(stars, "txtStars", {0.0f, 0.5f}, {80.0f, 0.0f}, {kInfoWidth - 80.0f, 72.0f}),
                                             type::kHeading * 0.8f, colors::kText);
    line->alignment = engine::TextAlign::Left;
    line->tabularDigits = true;
    button->info = line;
    // Opening a mode fills the level list with its levels and shows the list.
    button->openLevels = [](const MODEINFO& chosen) {
        if (LevelManager* levels = LevelManager::Instance.get()) levels->_setInfo(chosen);
        if (StartManager* start = StartManager::Instance.get()) start->activeLevelManager();
    };
    engine::Ref<ButtonMode> ref(button);
    open->onClick.addListener([ref] {
        if (ButtonMode* b = ref.get()) b->OnClickButton();
    });
    return button;
}

// The unlock button with the price and a coin, and the lock over the picture; both show
// only while the mode is locked.
void unlockButton(GameObject* page, ButtonMode* button, const std::string& key) {
    GameObject* o = placed(page, "btnUnlock_" + key, {0.5f, 0.5f}, kUnlockAt, kUnlock);
    screens::ButtonLook look = screens::primaryLook();
    button->bttnUnlock = o->addComponent<engine::Button>();
    // The face dims while the coins fall short; the lock over the picture, also the button's
    // child, stays as it is.
    GameObject* face = screens::filled(o, "Face");
    screens::plate(face, look.face, screens::kButtonRadius, screens::kButtonShadow);
    screens::icon(placed(face, "Coin", {0.0f, 0.5f}, {32.0f, 0.0f}, {64.0f, 64.0f}), IconKind::Coin, kCoinFace);
    engine::Text* price = screens::valueLabel(placed(face, "txtPrice", {0.0f, 0.5f}, {112.0f, 0.0f}, {kUnlock.x - 136.0f, 80.0f}),
                                              type::kButton, look.ink);
    price->tabularDigits = true;
    button->txtPriceUnlock = price;
    engine::Ref<ButtonMode> mode(button);
    face->addComponent<PriceDim>()->price = [mode] { return mode ? mode->priceUnlock : 0; };
    Vec2 lockAt = kPosterCenter - kUnlockAt;
    GameObject* lock = placed(o, "Lock", {0.5f, 0.5f}, lockAt, {kLock, kLock});
    engine::Image* disc = screens::plate(lock, colors::kCover, kLock * 0.5f);
    disc->circle = true;
    screens::icon(screens::filled(lock, "Icon", 30.0f), IconKind::Lock, colors::kText);
    button->imgUnlock = lock;
}

// One page per mode, in mode order, side by side in a paged view with a marker per page.
void modePages(GameObject* panel, SelectModeManager* manager) {
    GameObject* view = placed(panel, "scrModes", {0.5f, 0.5f}, {0.0f, 20.0f}, kView);
    auto* scroll = view->addComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* cards = panel->engine().createObject("Cards", view);
    scroll->content = cards->addComponent<engine::RectTransform>();
    std::size_t count = manager->modeINFO.size();
    float markersWidth = count * kMarker + (count > 0 ? (count - 1) * kMarkerGap : 0.0f);
    GameObject* markers = placed(panel, "PageMarkers", {0.5f, 0.5f}, {0.0f, 20.0f + kCard.y * 0.5f + 40.0f},
                                 {markersWidth, kMarker});
    for (std::size_t i = 0; i < count; ++i) {
        const MODEINFO& mode = manager->modeINFO[i];
        GameObject* page = cards->engine().createObject("page_" + mode.keyMode, cards);
        page->addComponent<engine::RectTransform>()->size = kView;
        ButtonMode* button = modeCard(page, mode);
        unlockButton(page, button, mode.keyMode);
        manager->bttnMode.emplace_back(button);
        GameObject* marker = placed(markers, "marker" + std::to_string(i + 1), {0.0f, 0.5f},
                                    {i * (kMarker + kMarkerGap), 0.0f}, {kMarker, kMarker});
        auto* dot = marker->addComponent<engine::Image>();
        dot->circle = true;
        dot->color = colors::kStarEmpty;
    }
    auto* snap = view->addComponent<ScrollSnapRect>();
    snap->pageSelectionIcons = markers;
    snap->unselectedPage = PageIconSprite{colors::kStarEmpty, {kMarker, kMarker}};
    snap->selectedPage = PageIconSprite{colors::kHighlight, {kMarker * 1.4f, kMarker * 1.4f}};
    if (count < 2) return;
    GameObject* prev = placed(panel, "btnPrevMode", {0.5f, 0.5f}, {-kView.x * 0.5f - 100.0f, 20.0f}, {120.0f, 120.0f});
    screens::iconButton(prev, iconFor(IconMeaning::PreviousPage), screens::secondaryLook());
    GameObject* next = placed(panel, "btnNextMode", {0.5f, 0.5f}, {kView.x * 0.5f + 100.0f, 20.0f}, {120.0f, 120.0f});
    screens::iconButton(next, iconFor(IconMeaning::NextPage), screens::secondaryLook());
    snap->prevButton = prev;
    snap->nextButton = next;
}

}  // namespace

GameObject* buildModeListPanel(GameObject* canvas) {
    // Built as one batch: a mode button binds its unlock button when it wakes.
    canvas->engine().beginConstruction();
    GameObject* panel = screens::filled(canvas, "GUISelectMode");
    // The manager comes first: its start sets up the buttons whose stars the star total adds.
    auto* manager = panel->addComponent<SelectModeManager>();
    manager->modeINFO = RAMMode::MODEINFOS;
    panel->addComponent<AutoTakeTotalStar>();
    screens::label(placed(panel, "txtModes", {0.5f, 0.0f}, {0.0f, 44.0f}, {900.0f, 90.0f}), "MODES", type::kHeading,
                   colors::kText);
    modePages(panel, manager);
    GameObject* back = placed(panel, "btnBackModes", {0.0f, 0.0f}, {screens::kSafeMargin, screens::kSafeMargin}, {screens::kTarget, screens::kTarget});
    engine::Button* button = screens::iconButton(back, IconKind::Back, screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(menu::startAction(&StartManager::modeMan_back));
    // The menu points its coin label at the shared badge.
    panel->addComponent<SelectModeScript>();
    canvas->engine().endConstruction();
    return panel;
}
