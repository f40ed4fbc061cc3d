/*
 * Builds the menu's window with two coin rewards and connects it to the title's tile, the back
 * button and the daily reward. The buttons and their covers come first, then a manager object that
 * receives the window and covers, and last the listeners. Those that open, close and rearm look
 * the manager up through a Ref when they run. The static share and invite flags on FacebookManager
 * decide whether the covers show when the window opens.
 */
#include "content/menu/SocialWindow.h"

#include <string>

#include "content/menu/ComponentAction.h"
#include "content/menu/TileMarks.h"
#include "content/menu/TitleRail.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/ButtonGetCoin.h"
#include "economy/DailyManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"
#include "services/FBManager.h"
#include "economy/FacebookManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace screens;

// In railSlot, slot 2 works out as column 0, row 1: the right-hand tile of the upper row.
constexpr int kRailSlot = 2;
constexpr Vec2 kCard{1000.0f, 760.0f};
constexpr Vec2 kChoice{340.0f, 330.0f};
constexpr float kIconTop = 40.0f;
constexpr float kIconSide = 110.0f;
// The disc is 132 wide. Centred on the icon, 95 below the button's top, it spans 29 to 161, and
// the caption begins at 164.
constexpr float kTickDisc = kIconSide * 1.2f;  // covers the icon's corners, clear of the caption
constexpr Vec2 kBack{420.0f, kTarget};
constexpr engine::Color kCoinInk = engine::Color::rgba8(0xFF, 0xC8, 0x3D);

// One reward: a tall button with its icon, caption and "+50" under a coin, and the cover
// over it once paid. Returns the button.
engine::Button* rewardChoice(GameObject* card, float x, const char* holder, const char* name, IconKind kind,
                             const char* caption, const char* coverName, GameObject*& cover) {
    GameObject* slot = placed(card, holder, {0.5f, 0.5f}, {x, 10.0f}, kChoice);
    GameObject* o = menu::buttonIn(slot, name);
    plate(o, colors::kSecondary, kButtonRadius, kButtonShadow);
    auto* button = o->addComponent<engine::Button>();
    icon(placed(o, "Icon", {0.5f, 0.0f}, {0.0f, kIconTop}, {kIconSide, kIconSide}), kind, colors::kText);
    label(placed(o, "Caption", {0.5f, 0.0f}, {0.0f, 164.0f}, {kChoice.x - 32.0f, 60.0f}), caption, type::kButton,
          colors::kText);
    GameObject* reward = placed(o, "Reward", {0.5f, 1.0f}, {0.0f, -30.0f}, {200.0f, 64.0f});
    icon(placed(reward, "Coin", {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}), IconKind::Coin, kCoinInk);
    engine::Text* amount =
        valueLabel(placed(reward, "txtReward", {1.0f, 0.5f}, {0.0f, 0.0f}, {130.0f, 64.0f}), type::kButton, kCoinInk);
    // Built from the manager's own constant, so the label follows when that value changes.
    amount->setText("+" + std::to_string(FacebookManager::kReward));
    // The tick sits on the icon and hides it whole (the icon's corners reach past a disc of
    // its own width), so the caption and the reward stay readable beneath the cover.
    Vec2 overIcon{0.0f, kIconTop + kIconSide * 0.5f - kChoice.y * 0.5f};
    // overIcon.y comes to 40 + 55 - 165 = -70: spentCover places its badge from the middle of the
    // slot, while the icon was placed from the top.
    cover = menu::spentCover(slot, coverName, IconKind::Tick, colors::kSuccess, overIcon, kTickDisc);
    return button;
}

// The network's side (which reaches nothing), then the reward.
void bindReward(engine::Button* button, FBManager* network, void (FBManager::*reach)(), FacebookManager* manager,
                void (FacebookManager::*pay)()) {
    button->onClick.addListener(menu::componentAction(network, reach));
    button->onClick.addListener(menu::componentAction(manager, pay));
}

// Every day of the daily reward, once collected, arms both rewards again.
void armOnDailyCollect(GameObject* daily, FacebookManager* manager) {
    // A null daily window, or one without a DailyManager, leaves the rewards without this
    // rearming.
    DailyManager* days = daily ? daily->getComponent<DailyManager>() : nullptr;
    if (!days) return;
    engine::Ref<FacebookManager> ref(manager);
    for (const engine::Ref<ButtonGetCoin>& day : days->btnGetCoin) {
        if (ButtonGetCoin* button = day.get()) {
            button->onCollected.addListener([ref] {
                if (FacebookManager* target = ref.get()) target->resetInvite_Share(true);
            });
        }
    }
}

}  // namespace

void buildSocialTile(GameObject* title) {
    GameObject* tile = menu::railSlot(title, kRailSlot, "Social");
    // The names matter: buildSocialWindow finds this button by the path Rail/Social/btnSocial.
    tileButton(menu::buttonIn(tile, "btnSocial"), IconKind::Share, "Friends", secondaryLook());
}

// Call buildSocialTile on the same title first; otherwise the lookup below finds no tile and
// nothing here opens the window.
FacebookManager* buildSocialWindow(GameObject* canvas, GameObject* title, GameObject* daily) {
    engine::Engine& engine = canvas->engine();
    engine.beginConstruction();
    GameObject* window = filled(canvas, "GUISocial");
    window->addComponent<engine::Panel>();
    GameObject* card = panelCard(window, kCard);
    label(placed(card, "txtSocial", {0.5f, 0.0f}, {0.0f, 40.0f}, {kCard.x - 120.0f, 100.0f}), "Share with friends",
          type::kHeading, colors::kText);
    label(placed(card, "txtSocialHint", {0.5f, 0.0f}, {0.0f, 136.0f}, {kCard.x - 120.0f, 50.0f}),
          "Each pays once; the daily reward refills them", type::kBody, colors::kMuted);

    // The centres lie kChoice.x + 2 * kGap apart, which leaves 2 * kGap between the two buttons.
    float x = (kChoice.x + kGap * 2.0f) * 0.5f;
    GameObject* blockShare = nullptr;
    GameObject* blockInvite = nullptr;
    // rewardChoice hands the cover back through its last argument; the manager needs it below.
    engine::Button* share = rewardChoice(card, -x, "Share", "btnShare", IconKind::Share, "Share", "blockShare", blockShare);
    engine::Button* invite = rewardChoice(card, x, "Invite", "btnInvite", IconKind::Invite, "Invite", "blockInvite", blockInvite);

    GameObject* back = placed(card, "btnBackSocial", {0.5f, 1.0f}, {0.0f, -48.0f}, kBack);
    engine::Button* backButton = wideButton(back, IconKind::Back, "Back", secondaryLook());
    backButton->backAction = true;

    // The manager lives on an object of its own, outside the window, so hiding the window does not
    // deactivate it.
    GameObject* holder = engine.createObject("FacebookManager");
    auto* manager = holder->addComponent<FacebookManager>();
    auto* network = holder->addComponent<FBManager>();
    manager->faceWindow = window;
    manager->blockShare = blockShare;
    manager->blockInvite = blockInvite;
    bindReward(share, network, &FBManager::ShareLink, manager, &FacebookManager::AddCoinOnShare);
    bindReward(invite, network, &FBManager::Invite, manager, &FacebookManager::AddCoinOnInvite);

    engine::Ref<FacebookManager> ref(manager);
    backButton->onClick.addListener([ref] {
        if (FacebookManager* m = ref.get()) m->activeFaceWindow(false);
    });
    if (GameObject* tile = title->findChild("Rail/Social/btnSocial")) {
        tile->getComponent<engine::Button>()->onClick.addListener([ref] {
            FacebookManager* m = ref.get();
            if (!m) return;
            // The covers show what the stored flags say each time the window opens.
            setShown(m->blockShare, !FacebookManager::share);
            // A true flag means the reward is still armed, hence the negation. Both covers are set
            // before the window is shown, so no stale state appears.
            setShown(m->blockInvite, !FacebookManager::invite);
            m->activeFaceWindow(true);
        });
    }
    armOnDailyCollect(daily, manager);
    engine.endConstruction();
    // The window starts hidden; the tile's listener is what shows it.
    window->setActive(false);
    return manager;
}
