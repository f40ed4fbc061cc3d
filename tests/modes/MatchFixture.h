#pragma once
// A small fight stage for the match controller on a headless engine: a main camera with the
// slow-motion controller, the controller's object "GameManager" with its screens (fade,
// pause panel, end screen, mission panel), the on-screen layer with its labels, countdown,
// banner, pause button and joystick layouts, and in a two-player stage the second player's
// controls and the two-player panels. No fighters: the tests call the match's operations.
// The stage is registered as scenes (the menu at build index 0, then the named levels), so
// restarts and level changes load real scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/BadLogic.h"
#include "frame/Vocabulary.h"
#include "modes/EndGameScript.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/PauseGameScript.h"
#include "modes/SoloModeManager.h"
#include "presentation/CountdownReadyEffect.h"
#include "presentation/FadeScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace match_test {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kNormalSpeed = 0.8f;  // the stage's slow-motion timeScale: not 1 on purpose

struct StageOptions {
    bool endless = false;
    bool twoPlayer = false;
    bool endMode = false;
    bool boxer = false;
    bool joystickButtons = true;
};

// Fresh memory-only device store for one test.
struct MemoryStore {
    MemoryStore() { engine::PlayerPrefs::Install(nullptr); }
    ~MemoryStore() { engine::PlayerPrefs::Install(nullptr); }
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;
};

inline engine::GameObject* child(engine::Engine& e, engine::GameObject* parent, const char* name,
                                 bool active = true) {
    engine::GameObject* o = e.createObject(name, parent);
    o->setActive(active);
    return o;
}

inline engine::Text* label(engine::Engine& e, engine::GameObject* parent, const char* name) {
    return child(e, parent, name)->addComponent<engine::Text>();
}

inline CountdownReadyEffect* countdownEffect(engine::Engine& e, engine::GameObject* parent, const char* name,
                                             const char* labelName) {
    engine::GameObject* o = child(e, parent, name);
    auto* effect = o->addComponent<CountdownReadyEffect>();
    effect->txtNumber = label(e, o, labelName);
    effect->txtNumber->gameObject().addComponent<engine::RectTransform>();
    return effect;
}

// Builds the stage in the engine's current scene.
inline void buildStage(engine::Engine& e, const StageOptions& options) {
    e.beginConstruction();
    Wallet::of(e);  // the stage's kills and wins pay into it
    engine::GameObject* cameraObject = e.createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition(engine::Vec3(3.0f, -2.0f, -10.0f));
    cameraObject->addComponent<engine::Camera>();
    auto* slow = e.createObject("SlowMotion")->addComponent<SlowMotionScript>();
    slow->ortgSizeNormal = 15.0f;
    slow->ortgSizeMin = 12.0f;
    slow->ortgSizeMax = 18.0f;
    slow->smooth = 0.01f;
    slow->timeScale = kNormalSpeed;

    engine::GameObject* manager = e.createObject("GameManager");
    manager->transform().setPosition(engine::Vec3(0.0f, 0.0f, 5.0f));
    auto* gui = manager->addComponent<GUIManager>();
    engine::GameObject* screens = child(e, manager, "Screens");
    engine::GameObject* fadeObject = child(e, manager, "Fade");
    auto* fade = fadeObject->addComponent<FadeScript>();
    fade->img = fadeObject->addComponent<engine::Image>();
    fade->blockClick = child(e, fadeObject, "FadeBlock");

    engine::GameObject* pausePanel = child(e, screens, "PausePanel");
    auto* pause = pausePanel->addComponent<PauseGameScript>();
    pause->panelBlockModeEndless = child(e, pausePanel, "BoostersCover", false);
    for (int i = 0; i < 3; ++i) pause->blockItem[static_cast<std::size_t>(i)] = child(e, pausePanel, "BoosterCover");

    engine::GameObject* endPanel = child(e, screens, "EndGamePanel");
    auto* end = endPanel->addComponent<EndGameScript>();
    end->titleWin = child(e, endPanel, "titleWin");
    end->titleLose = child(e, endPanel, "titleLose");
    end->btnNextLevel = child(e, endPanel, "btnNextLevel");
    end->endgameNormal = child(e, endPanel, "endgameNormal");
    end->endLessModeGo = child(e, endPanel, "endLessModeGo");
    end->txtBestkill = label(e, endPanel, "txtBestkill");
    end->txtCurrentkill = label(e, endPanel, "txtCurrentkill");
    end->mes1 = child(e, endPanel, "mes1");
    end->mes2 = child(e, endPanel, "mes2");
    end->mes3 = child(e, endPanel, "mes3");

    gui->endGameScript = end;
    gui->pauseGameScript = pause;
    gui->MissionPanel = child(e, screens, "MissionPanel");
    gui->EndlessMode = options.endless;
    gui->TwoPlayerSolo = options.twoPlayer;
    gui->endMode = options.endMode;
    gui->modeBoxer = options.boxer;
    if (options.joystickButtons) {
        gui->btnJoyLeft = child(e, screens, "btnJoyLeft");
        gui->btnJoyRight = child(e, screens, "btnJoyRight");
    }

    engine::GameObject* layer = e.createObject("ScreenSpace");
    auto* screen = layer->addComponent<GUIScreenSpace>();
    screen->txtTime = label(e, layer, "txtTime");
    screen->txtCoin = label(e, layer, "txtCoin");
    screen->countdownready = countdownEffect(e, layer, "Countdown", "txtCountdown");
    screen->panelWin_Lose = countdownEffect(e, layer, "Banner", "txtBanner");
    screen->GUIPlay = child(e, layer, "GUIPlay");
    label(e, screen->GUIPlay.get(), "txtTitle");
    screen->btnPause = child(e, layer, "btnPause");
    screen->canvasJoyLeft = child(e, layer, "canvasJoyLeft");
    screen->canvasJoyRight = child(e, layer, "canvasJoyRight");

    if (options.twoPlayer) {
        screen->CanvasPlayerSecond = child(e, layer, "CanvasPlayerSecond");
        auto* solo = child(e, screens, "Solo")->addComponent<SoloModeManager>();
        solo->SoloModeEndgame = child(e, screens, "SoloEndPanel");
        solo->SoloModePauseGame = child(e, screens, "SoloPausePanel");
        solo->CanvasPlayer2 = screen->CanvasPlayerSecond;
        solo->txtTitle = label(e, solo->SoloModeEndgame.get(), "txtSoloResult");
    }
    e.endConstruction();
}

// The engine with the menu at build index 0 and the stage under each of `levels`.
struct MatchFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    MemoryStore store;
    engine::Engine engine;
    StageOptions options;
    int stageBuilds = 0;

    MatchFixture() {
        registerVocabulary(engine);
        engine.scenes().add(std::string(sceneNames::MainMenu), [](engine::Engine&) {});
        BadLogic::win = BadLogic::lose = BadLogic::pause = false;
        RAMMode::replayLevel = false;
    }

    void addLevels(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine.scenes().add(name, [this](engine::Engine& e) {
                ++stageBuilds;
                buildStage(e, options);
            });
        }
    }

    // Loads `scene` and runs its first frame.
    void open(const std::string& scene) {
        ASSERT_TRUE(engine.loadSceneNow(scene));
        engine.frame();
    }

    // Builds the stage without a scene list and runs its first frame.
    void openStage() {
        buildStage(engine, options);
        engine.frame();
    }

    GUIManager& gui() const { return *GUIManager::Instance.get(); }
    GUIScreenSpace& screen() const { return *GUIScreenSpace::Instance.get(); }
    SlowMotionScript& slow() const { return *SlowMotionScript::Instance.get(); }
    double now() const { return engine.time().realtimeSinceStartup(); }
    float timeScale() const { return engine.time().timeScale(); }
    std::string sceneName() const { return engine.activeScene() ? engine.activeScene()->name : ""; }
    engine::GameObject* object(const char* name) const { return engine.find(name); }
    bool shown(const char* name) const {
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) return o->activeInHierarchy();
        }
        return false;
    }
    std::string text(const char* name) const {
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) {
                if (auto* t = o->getComponent<engine::Text>()) return t->text();
            }
        }
        return "<none>";
    }
    // Runs frames until `done` holds (at most `limit` frames); true when it did.
    template <class Done>
    bool runUntil(Done done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.frame();
        }
        return done();
    }
    // The countdown has started: its label shows a step.
    bool countingDown() const { return shown("txtCountdown"); }
    // Runs the opening through the countdown to the fight.
    void releaseFight() {
        ASSERT_TRUE(runUntil([] { return !BadLogic::pause; }));
    }
};

}  // namespace match_test
