#include "content/MatchScreens.h"

#include "content/screens/UiScaleWatch.h"
#include <string>

#include "content/SceneAudio.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/UiScaleWatch.h"
#include "economy/LoadInfoMission.h"
#include "economy/MissionManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "modes/BoosterManager.h"
#include "modes/BoosterScript.h"
#include "modes/EndGameScript.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/PauseGameScript.h"
#include "modes/SoloModeManager.h"
#include "presentation/CameraScript.h"
#include "presentation/FadeScript.h"
#include "services/GameSdkRellum.h"
#include "services/RellumAds.h"
#include "settings/OldTVScript.h"

namespace {

// Canvases from the bottom up: the fight's layer, the panels over it, the fade over all.
constexpr int kHudOrder = 0;
constexpr int kOldTVOrder = 5;  // over the fight and its HUD, under the panels
constexpr int kPanelOrder = 10;
constexpr int kFadeOrder = 20;

engine::GameObject* canvas(engine::GameObject* parent, std::string name, int order) {
    engine::GameObject* o = parent->engine().createObject(std::move(name), parent);
    o->addComponent<engine::Canvas>()->sortingOrder = order;
    if (order == kPanelOrder) o->addComponent<UiScaleWatch>();
    return o;
}

GUIManager* matchController(engine::Engine& engine) {
    engine::GameObject* manager = engine.find("GameManager");
    if (!manager) manager = engine.createObject("GameManager");
    auto* gui = manager->getComponent<GUIManager>();
    return gui ? gui : manager->addComponent<GUIManager>();
}

// The level's missions, judged by the match controller at the end and shown on the panel
// before the fight and on the end screen.
void addMissions(engine::Engine& engine, const LevelMissions& level, LoadInfoMission* before, LoadInfoMission* after) {
    auto* missions = engine.createObject("MissionManager")->addComponent<MissionManager>();
    missions->missC = level.missC;
    missions->rate_health_left = level.rate_health_left;
    missions->completeInSeconds = level.completeInSeconds;
    missions->loadInfo = {before, after};
}

// On the controller's object, which stays active through the fight: the kill booster's wait
// runs on after the pause panel closes.
void addBoosterManager(engine::GameObject& manager, const screens::PauseParts& pause) {
    auto* boosters = manager.addComponent<BoosterManager>();
    boosters->boosterHealth = pause.boosters[BoosterManager::kHealth];
    boosters->boosterStrengh = pause.boosters[BoosterManager::kStrength];
    boosters->boosterKill = pause.boosters[BoosterManager::kKill];
    engine::Ref<BoosterManager> self(boosters);
    for (BoosterScript* button : pause.boosters) {
        button->fire = [self](int index) {
            if (BoosterManager* owner = self.get()) owner->ActiveBooster(index);
        };
    }
}

// The ad components survive scene loads, so the first fight scene makes them: the revive
// offer's, and the SDK bridge for a run that starts in a fight.
void ensureAdComponents(engine::Engine& engine) {
    if (!RellumAds::Instance()) engine.createObject("RellumAds")->addComponent<RellumAds>();
    GameSdkRellum::Instance(engine);
}

}  // namespace

void buildMatchScreens(engine::Engine& engine, const MatchScreenSetup& setup) {
    // Every field is set before any of the components wakes up.
    engine.beginConstruction();
    GUIManager* gui = matchController(engine);
    gui->EndlessMode = setup.endless;
    gui->endMode = setup.endMode;
    gui->TwoPlayerSolo = setup.twoPlayer;
    gui->modeBoxer = setup.boxer;
    engine::GameObject* manager = &gui->gameObject();

    // The controller moves to the camera at a pause or the end, and its first child leaves
    // it for the scene root at creation: that is the fight's layer, which stays put.
    GUIScreenSpace* hud = screens::buildHud(canvas(manager, "GUIScreenSpace", kHudOrder), setup);

    engine::GameObject* panels = canvas(manager, "CanvasPanels", kPanelOrder);
    screens::PauseParts pause = screens::buildPausePanel(panels, gui);
    screens::EndParts end = screens::buildEndScreen(panels, gui);
    gui->pauseGameScript = pause.script;
    gui->endGameScript = end.script;
    gui->MissionPanel = screens::buildMissionPanel(panels);
    if (setup.missions) addMissions(engine, *setup.missions, gui->MissionPanel->getComponent<LoadInfoMission>(), end.missions);
    if (!setup.twoPlayer) addBoosterManager(*manager, pause);
    gui->btnRellumAds = end.btnRellumAds->getComponent<engine::Button>();
    if (setup.twoPlayer) {
        // Each player keeps the stick in their own corner: no layout choice.
        SoloModeManager* solo = screens::buildSoloPanels(canvas(manager, "CanvasSolo", kPanelOrder));
        solo->CanvasPlayer2 = hud->CanvasPlayerSecond;
        screens::buildRoundCounter(hud->GUIPlay.get(), manager);
    } else {
        gui->btnJoyLeft = pause.btnJoyLeft;
        gui->btnJoyRight = pause.btnJoyRight;
    }
    if (setup.levelCaptions) {
        screens::buildLevelCaptions(manager, &hud->gameObject(), &pause.script->gameObject(), &end.script->gameObject());
    }
    gui->fadeScript = screens::buildFade(canvas(manager, "CanvasFade", kFadeOrder));
    OldTVScript* oldTV = screens::buildOldTV(canvas(manager, "CanvasOldTV", kOldTVOrder));
    if (CameraScript* camera = engine.findObjectOfType<CameraScript>(true)) {
        camera->OldTV = oldTV;
        camera->hudTopBand = screens::kHudTopBand;
    }
    ensureAdComponents(engine);
    engine.endConstruction();
    buildSceneAudio(engine, SceneMusic::Fight);
}
