/*
 * Builds the menu's objects and wires them to each other. The backdrop comes first, then one
 * canvas on which the panels are built in turn and stored in the StartManager. A second pass then
 * hands out what the panels share: one coin label goes to the video, mode list, daily and shop
 * components, and one reward popup to the video and social ones. Most of this runs inside a
 * construction batch, so the links are set before the components wake.
 */
#include "content/menu/MenuScene.h"

#include <string>

#include "content/SceneAudio.h"
#include "content/menu/DailyWindow.h"
#include "content/menu/HubPanel.h"
#include "content/menu/LeaderboardPanel.h"
#include "content/menu/LevelListPanel.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/ModeListPanel.h"
#include "content/menu/PurchasePopup.h"
#include "content/menu/SocialWindow.h"
#include "content/menu/VideoCoinsPanel.h"
#include "content/screens/UiScaleWatch.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "economy/Booster_Item.h"
#include "economy/DailyManager.h"
#include "economy/EventAnimBuyCompleted.h"
#include "economy/WatchVideoGetCoin.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"
#include "frame/Vocabulary.h"
#include "modes/SelectModeScript.h"
#include "modes/StartManager.h"
#include "presentation/FadeScript.h"
#include "services/AdsController.h"
#include "services/GameSdkRellum.h"
#include "economy/FacebookManager.h"
#include "economy/Wallet.h"

using engine::GameObject;

namespace {

// The title's daily tile opens the daily window again.
void reopenDailyWindow(GameObject* title) {
    // The path is relative to the title panel, so renaming the tile or its parent leaves the tile
    // without this listener. The manager is looked up at each click, and a click with no live
    // manager does nothing.
    GameObject* tile = title->findChild("Tiles/btnDaily");
    if (!tile) return;
    tile->getComponent<engine::Button>()->onClick.addListener([] {
        DailyManager* daily = DailyManager::Instance.get();
        if (!daily) return;
        setShown(daily->winDaily, true);
        daily->setStateButton();
    });
}

}  // namespace

void buildMenuScene(engine::Engine& engine) {
    buildMenuBackdrop(engine);
    // Components created from here wait for endConstruction to wake, which leaves time to fill in
    // their fields. The mode list opens and closes its own batch inside this one, so the calls
    // must stay paired.
    engine.beginConstruction();
    // The menu's rewards pay into the scene's wallet.
    Wallet::of(engine);
    GameObject* canvas = engine.createObject(std::string(sceneNames::MainMenu));
    screens::rectOf(canvas);
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<UiScaleWatch>();
    auto* manager = engine.createObject("StartManager")->addComponent<StartManager>();

    // The main panels, one shown at a time, then those that open over them.
    manager->GUIStart = buildTitlePanel(canvas);
    manager->GUIContinue = buildHubPanel(canvas);
    manager->GUISelectMode = buildModeListPanel(canvas);
    manager->GUISelect = buildLevelListPanel(canvas);
    manager->GUIComingSoon = buildComingSoonPanel(canvas);
    manager->GUIOptions = buildMenuOptionsPanel(canvas);
    manager->GUIBoosters = buildBoostersPanel(canvas);
    WatchVideoGetCoin* videos = buildVideoCoinsPanel(canvas, manager->GUIStart.get());
    buildLeaderboardPanel(canvas);
    GameObject* daily = buildDailyWindow(canvas);
    // Takes the title and the daily window as arguments, so both have to be built before it.
    FacebookManager* social = buildSocialWindow(canvas, manager->GUIStart.get(), daily);
    manager->GUIExit = buildExitPanel(canvas);
    // The builders return their panels shown; this one is switched off before the batch ends.
    manager->GUIExit->setActive(false);

    engine::Text* coins = buildCoinBadge(canvas);
    EventAnimBuyCompleted* rewardPopup = buildPurchasePopup(canvas);
    videos->txtCoin = coins;
    videos->buy = rewardPopup;
    social->buyComplete = rewardPopup;
    // This link and the two below are optional: a panel without the component is passed over.
    if (SelectModeScript* modes = manager->GUISelectMode->getComponent<SelectModeScript>()) modes->txtCoin = coins;
    if (DailyManager* days = daily->getComponent<DailyManager>()) days->booterItem = coins;
    if (Booster_Item* shop = manager->GUIBoosters->getComponent<Booster_Item>()) shop->txtCoin = coins;
    reopenDailyWindow(manager->GUIStart.get());
    manager->fade = screens::buildFade(canvas);
    // The SDK bridge and the ad controller, kept from the first menu on (a later menu's
    // controller gives way to the first).
    GameSdkRellum::Instance(engine);
    engine.createObject("AdsController")->addComponent<AdsController>();
    engine.endConstruction();
    // Must come before the lookup below, which finds the audio by its type.
    buildSceneAudio(engine, SceneMusic::Menu);
    // StartManager starts the music and applies the stored switches itself.
    if (SceneAudio* audio = engine.findObjectOfType<SceneAudio>()) audio->playMusicAtStart = false;
}
