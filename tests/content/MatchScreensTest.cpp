// The match screens on a headless engine: every field the match components take from the
// scene is wired, every named object exists and can be clicked when its screen is up, and
// nothing visible reaches into the safe margin on narrow and wide screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/MatchScreens.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"
#include "frame/BadLogic.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "modes/BoosterManager.h"
#include "modes/BoosterScript.h"
#include "modes/EndGameScript.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/PauseGameScript.h"
#include "modes/SoloModeManager.h"
#include "presentation/FadeScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/content/MatchVariants.h"

namespace {

using engine::ClickResult;

using Variant = testing_support::MatchVariant;
// Refers to the shared table instead of copying it, so both suites below run over the same
// variants.
constexpr const auto& kVariants = testing_support::kMatchVariants;

// A fight scene's frame around the screens: a main camera with the slow-motion controller.
struct ScreensFixture {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    match_test::MemoryStore store;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    explicit ScreensFixture(const MatchScreenSetup& setup, engine::Vec2 output = {1920.0f, 1080.0f}) {
        registerVocabulary(engine);
        // These flags are static and would otherwise carry over from an earlier test in the same
        // process.
        BadLogic::win = BadLogic::lose = BadLogic::pause = false;
        RAMMode::replayLevel = false;
        input.setOutputSize(static_cast<int>(output.x), static_cast<int>(output.y));
        // The tutorial has been seen: the level opens on its mission panel.
        engine::PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
        // The camera, its settings and the screens are all put in place between this call and
        // endConstruction, and the first frame runs only afterwards. The flags, the output size
        // and the stored tutorial mark are set earlier still, so that they already hold when the
        // screens are built.
        engine.beginConstruction();
        engine::GameObject* camera = engine.createObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        auto* slow = camera->addComponent<SlowMotionScript>();
        // With smooth at zero, and the normal size equal to the largest one, the camera starts
        // from its widest view.
        slow->ortgSizeNormal = 11.0f;
        slow->ortgSizeMin = 9.5f;
        slow->ortgSizeMax = 11.0f;
        slow->smooth = 0.0f;
        buildMatchScreens(engine, setup);
        engine.endConstruction();
        engine.frame();
    }

    bool shown(const char* name) const {
        engine::GameObject* o = find(name);
        // Asks about the whole hierarchy, so a button under a hidden panel counts as hidden even
        // when its own flag is on.
        return o && o->activeInHierarchy();
    }
    engine::GameObject* find(const char* name) const {
        // Two passes, because a name may occur more than once. An object that is active right now
        // wins, so a hidden namesake earlier in the list cannot stand in for the one on screen.
        // Only when none is active does the second pass return a hidden one, and null means that
        // the name does not exist.
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name && o->activeInHierarchy()) return o;
        }
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) return o;
        }
        return nullptr;
    }
    // A press in the middle of the named widget would reach it (nothing is clicked).
    bool clickable(const char* name) {
        engine::GameObject* o = find(name);
        auto* widget = o ? o->getComponent<engine::Selectable>() : nullptr;
        // Rejects a missing, hidden or disabled widget before any geometry is worked out.
        if (!widget || !o->activeInHierarchy() || !widget->interactable) return false;
        engine::Vec2 output = engine::uiOutputSize(engine);
        std::optional<engine::UiFrame> frame = engine::Canvas::locate(*o, output);
        // Without a place on a canvas there is no point to press.
        if (!frame) return false;
        std::optional<engine::UiTarget> hit = engine::uiRaycast(engine, frame->pixels().center(), output);
        // The ray may meet a label or picture inside the widget first, so a hit on a descendant
        // counts as well. A cover lying on top that is not a child of the widget makes this false.
        return hit && (hit->object == o || hit->object->isChildOf(*o));
    }
    ClickResult click(const char* name) {
        ClickResult result = engine::clickByName(engine, name);
        // The frame runs whatever the result was, so a caller sees the state after the screens
        // have reacted.
        engine.frame();
        return result;
    }
    // Runs the opening (mission panel or not) through the countdown into the fight.
    bool startFight() {
        settle();  // the opening fade uncovers the screen
        // Only openings with a mission panel need this click; the others go straight on to the
        // countdown.
        if (shown("btnStartMission") && click("btnStartMission") != ClickResult::Clicked) return false;
        // The fight is taken as running once BadLogic::pause is false. The limit of 600 frames
        // keeps a countdown that never ends from hanging the test, and the return value then
        // reports the failure.
        for (int i = 0; i < 600 && BadLogic::pause; ++i) engine.frame();
        return !BadLogic::pause;
    }
    // Real seconds for panels' show effects and fades to settle.
    void settle() {
        // One second at 60 frames a second. The frames run even while the fight is paused.
        for (int i = 0; i < 60; ++i) engine.frame();
    }
};

class MatchScreens : public ::testing::TestWithParam<Variant> {};

// Checks the links between the components right after the first frame, before anything is clicked.
// What depends on the variant is compared with the setup in both directions: a field must be
// filled where it belongs and empty where it does not.
TEST_P(MatchScreens, WireEveryFieldTheSceneSupplies) {
    const MatchScreenSetup& setup = GetParam().setup;
    ScreensFixture f(setup);
    // Pointers that are used further down are asserted, so that a missing component ends the test
    // with a message instead of a crash.
    GUIManager* gui = GUIManager::Instance.get();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->gameObject().name(), "GameManager");
    EXPECT_EQ(gui->EndlessMode, setup.endless);
    EXPECT_EQ(gui->endMode, setup.endMode);
    EXPECT_EQ(gui->TwoPlayerSolo, setup.twoPlayer);
    EXPECT_EQ(gui->modeBoxer, setup.boxer);
    EXPECT_TRUE(gui->endGameScript);
    EXPECT_TRUE(gui->pauseGameScript);
    EXPECT_TRUE(gui->MissionPanel);
    EXPECT_TRUE(gui->fadeScript);
    EXPECT_TRUE(gui->btnRellumAds);
    // Two players each keep their own corner: no layout buttons, so no layout is read.
    EXPECT_EQ(static_cast<bool>(gui->btnJoyLeft), !setup.twoPlayer);
    EXPECT_EQ(static_cast<bool>(gui->btnJoyRight), !setup.twoPlayer);

    GUIScreenSpace* hud = GUIScreenSpace::Instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->txtTime);
    EXPECT_TRUE(hud->txtCoin);
    EXPECT_TRUE(hud->countdownready);
    EXPECT_TRUE(hud->panelWin_Lose);
    ASSERT_TRUE(hud->GUIPlay);
    // The title is looked up by name below GUIPlay, so it has to sit under that object and not
    // merely somewhere in the scene.
    EXPECT_NE(hud->GUIPlay->findChild("txtTitle"), nullptr);
    EXPECT_TRUE(hud->btnPause);
    EXPECT_TRUE(hud->canvasJoyLeft);
    EXPECT_TRUE(hud->canvasJoyRight);
    // The second player's canvas exists only in the two-player setup; elsewhere the field must
    // stay empty.
    EXPECT_EQ(static_cast<bool>(hud->CanvasPlayerSecond), setup.twoPlayer);
    EXPECT_EQ(hud->twoPlayer, setup.twoPlayer);
    EXPECT_TRUE(hud->onPause && hud->onReleased) << "the controller's calls are installed";

    // The boosters are fired from the one-player pause panel only.
    auto* boosters = f.engine.findObjectOfType<BoosterManager>();
    // The comparison also fails if a two-player scene has a booster manager, not only if a
    // one-player scene lacks one.
    EXPECT_EQ(boosters != nullptr, !setup.twoPlayer);
    if (boosters) {
        EXPECT_TRUE(boosters->boosterHealth && boosters->boosterStrengh && boosters->boosterKill);
        EXPECT_EQ(boosters->boosterKill->index, BoosterManager::kKill);
        for (const auto* button : {&boosters->boosterHealth, &boosters->boosterStrengh, &boosters->boosterKill}) {
            EXPECT_TRUE(button->get()->fire) << "the manager's call is installed";
        }
    }

    PauseGameScript* pause = gui->pauseGameScript.get();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->panelBlockModeEndless);
    // Every cover is needed, since the pause panel lays them over boosters that the player does
    // not own.
    for (const auto& cover : pause->blockItem) EXPECT_TRUE(cover);

    EndGameScript* end = gui->endGameScript.get();
    ASSERT_NE(end, nullptr);
    // Goes through the addresses of fields of one type, so a single loop checks them all. The two
    // text fields follow separately.
    for (const auto* field : {&end->titleLose, &end->titleWin, &end->btnNextLevel, &end->endgameNormal,
                              &end->endLessModeGo, &end->mes1, &end->mes2, &end->mes3}) {
        EXPECT_TRUE(*field);
    }
    EXPECT_TRUE(end->txtBestkill);
    EXPECT_TRUE(end->txtCurrentkill);

    FadeScript* fade = gui->fadeScript.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->img);
    EXPECT_TRUE(fade->blockClick);

    SoloModeManager* solo = SoloModeManager::Instance.get();
    // Present exactly when two players fight, the reverse of the booster manager.
    EXPECT_EQ(solo != nullptr, setup.twoPlayer);
    if (solo) {
        EXPECT_TRUE(solo->onResume && solo->onRetry && solo->onMenu) << "the controller's calls are installed";
        EXPECT_TRUE(solo->SoloModeEndgame);
        EXPECT_TRUE(solo->SoloModePauseGame);
        // Both components must point to the same canvas, so that what one of them shows or hides
        // is what the other works on.
        EXPECT_EQ(solo->CanvasPlayer2.get(), hud->CanvasPlayerSecond.get());
        EXPECT_TRUE(solo->txtTitle);
    }

    // These names must exist in every variant, even where the controller's field for them is
    // empty: btnJoyLeft is looked up for two players too, although gui->btnJoyLeft is unset there.
    // Hidden objects count, as find falls back to them.
    std::vector<const char*> names = {"GameManager", "btnPause", "btnResume", "btnRestart", "btnLevels", "btnMenu",
                                      "btnNextLevel", "btnStartMission", "btnJoyLeft", "btnJoyRight",
                                      "btnBoosterHealth", "btnBoosterStrength", "btnBoosterKill", "PausePanel",
                                      "EndGamePanel", "MissionPanel", "txtTime", "txtCoin", "txtCountdown",
                                      "txtBanner", "titleWin", "titleLose", "Fade"};
    if (setup.twoPlayer) {
        for (const char* name : {"SoloPausePanel", "SoloEndPanel", "txtSoloResult", "btnSoloResume", "btnSoloRetry",
                                 "btnSoloMenu"}) {
            names.push_back(name);
        }
    }
    for (const char* name : names) EXPECT_NE(f.find(name), nullptr) << name;
}

TEST_P(MatchScreens, NamedButtonsAreClickableWhileTheirScreenIsUp) {
    const MatchScreenSetup& setup = GetParam().setup;
    ScreensFixture f(setup);
    // Only a one-player fight outside the endless mode opens on a mission panel.
    bool missions = !setup.endless && !setup.twoPlayer;
    EXPECT_FALSE(f.shown("GUIPlay"));
    // The pause button lies under GUIPlay, which stays hidden until the fight starts, so the click
    // must be refused as Hidden.
    EXPECT_EQ(f.click("btnPause"), ClickResult::Hidden);
    EXPECT_EQ(f.shown("MissionPanel"), missions);
    ASSERT_TRUE(f.startFight());
    EXPECT_FALSE(f.shown("MissionPanel"));
    EXPECT_TRUE(f.shown("GUIPlay"));
    EXPECT_EQ(f.shown("CanvasPlayerSecond"), setup.twoPlayer);
    // The reverse check during the fight: the pause panel's button cannot be reached while its
    // panel is down.
    EXPECT_EQ(f.click("btnResume"), ClickResult::Hidden);

    ASSERT_EQ(f.click("btnPause"), ClickResult::Clicked);
    f.settle();
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_FALSE(f.shown("GUIPlay"));
    // Both kinds of pause set the same flag but open different panels, and the one-player panel
    // must not show up in a two-player fight.
    if (setup.twoPlayer) {
        EXPECT_TRUE(f.shown("SoloPausePanel"));
        EXPECT_FALSE(f.shown("PausePanel"));
        EXPECT_FALSE(f.shown("CanvasPlayerSecond"));
        EXPECT_EQ(f.click("btnSoloResume"), ClickResult::Clicked);
    } else {
        EXPECT_TRUE(f.shown("PausePanel"));
        // None owned (a blank store): the booster buttons show under their covers.
        for (const char* booster : {"btnBoosterHealth", "btnBoosterStrength", "btnBoosterKill"}) {
            EXPECT_TRUE(f.shown(booster)) << booster;
            // Calls clickByName directly, because only the answer matters here. NotClickable
            // differs from Hidden: the button is on screen, but the press does not get through to
            // it.
            EXPECT_EQ(engine::clickByName(f.engine, booster), ClickResult::NotClickable) << booster;
        }
        EXPECT_EQ(f.shown("panelBlockModeEndless"), setup.endless);
        for (const char* name : {"btnResume", "btnRestart", "btnLevels", "btnMenu"}) EXPECT_TRUE(f.clickable(name)) << name;
        // Each layout button gives way to the other when clicked. The left one is up at first, so
        // clicking it brings up the right one, and clicking that one restores the first layout.
        EXPECT_EQ(f.click("btnJoyLeft"), ClickResult::Clicked);
        EXPECT_TRUE(f.shown("btnJoyRight"));
        EXPECT_FALSE(f.shown("btnJoyLeft"));
        EXPECT_EQ(f.click("btnJoyRight"), ClickResult::Clicked);
        EXPECT_EQ(f.click("btnResume"), ClickResult::Clicked);
    }
    f.settle();
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_TRUE(f.shown("GUIPlay"));
    // Pausing a second time shows that resuming left the pause button in working order.
    EXPECT_EQ(f.click("btnPause"), ClickResult::Clicked);
}

// The Back key (Escape, the phone's back button) pauses a running fight and resumes it again,
// on both kinds of pause panel.
TEST_P(MatchScreens, BackKeyPausesAndResumes) {
    const MatchScreenSetup& setup = GetParam().setup;
    ScreensFixture f(setup);
    ASSERT_TRUE(f.startFight());
    f.input.pressKey("escape");
    f.engine.frame();
    // Lets the panel finish opening, so that the second press meets a settled pause screen.
    f.settle();
    EXPECT_TRUE(BadLogic::pause);
    // The same key has to lead to the panel of the mode being played.
    EXPECT_TRUE(f.shown(setup.twoPlayer ? "SoloPausePanel" : "PausePanel"));
    f.input.pressKey("escape");
    f.engine.frame();
    f.settle();
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_TRUE(f.shown("GUIPlay"));
}

// The options open from the pause panel in place of it; a side chosen there is stored and the
// running fight's controls and its own layout button follow at once.
TEST(PauseOptions, TheSideChosenAppliesToTheRunningFight) {
    // A default setup is enough, as this is about the one-player pause panel and its options.
    ScreensFixture f({});
    ASSERT_TRUE(f.startFight());
    ASSERT_EQ(f.click("btnPause"), ClickResult::Clicked);
    f.settle();
    ASSERT_EQ(f.click("btnOptions"), ClickResult::Clicked);
    EXPECT_TRUE(f.shown("OptionsPanel"));
    EXPECT_FALSE(f.shown("PausePanel"));
    GUIManager* gui = GUIManager::Instance.get();
    GUIScreenSpace* hud = GUIScreenSpace::Instance.get();
    ASSERT_TRUE(gui && hud);
    // The right side comes first because a blank store starts with the left layout, so both clicks
    // make a real change. Choosing the right side stores 1, sets joystickIsLeft, turns on
    // canvasJoyRight and btnJoyRight and turns off their left counterparts; choosing the left side
    // reverses each of these.
    for (auto [button, right] : {std::pair{"btnJoySideRight", true}, std::pair{"btnJoySideLeft", false}}) {
        SCOPED_TRACE(button);
        // Checks that a press in the middle of the button would land on it, before the click by
        // name.
        ASSERT_TRUE(f.clickable(button));
        ASSERT_EQ(f.click(button), ClickResult::Clicked);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), right ? 1 : 0);
        EXPECT_EQ(gui->joystickIsLeft, right) << "the controller's flag is true for the right-hand layout";
        EXPECT_EQ(hud->canvasJoyRight->activeSelf(), right);
        EXPECT_EQ(hud->canvasJoyLeft->activeSelf(), !right);
        EXPECT_EQ(gui->btnJoyRight->activeSelf(), right);
        EXPECT_EQ(gui->btnJoyLeft->activeSelf(), !right);
    }
    ASSERT_EQ(f.click("btnOptionsBack"), ClickResult::Clicked);
    EXPECT_FALSE(f.shown("OptionsPanel"));
    EXPECT_TRUE(f.shown("PausePanel"));
    // The fight's own layout button switches back; the options show that when they reopen.
    ASSERT_EQ(f.click("btnJoyLeft"), ClickResult::Clicked);
    ASSERT_EQ(f.click("btnOptions"), ClickResult::Clicked);
    // The selected side is marked by a child named Chosen. It is judged through the hierarchy, so
    // it counts only while the options are open.
    auto chosen = [&](const char* button) { return f.find(button)->findChild("Chosen")->activeInHierarchy(); };
    EXPECT_TRUE(chosen("btnJoySideRight"));
    EXPECT_FALSE(chosen("btnJoySideLeft"));
}

// Every visible piece of the screens that does not fill the screen, with its place in pixels.
struct Piece {
    std::string name;
    engine::Rect pixels;
};
// Gathers the rectangles from two sources: the canvases, walked in drawing order, and the
// on-screen joysticks, which are found as components and measured by centre and radius.
std::vector<Piece> visiblePieces(engine::Engine& engine, engine::Vec2 output) {
    std::vector<Piece> pieces;
    for (engine::Canvas* canvas : engine::Canvas::inDrawingOrder(engine)) {
        canvas->walk(output, [&](engine::GameObject& object, const engine::UiFrame& frame) {
            engine::Rect r = frame.pixels();
            // A piece that covers the whole output is left out, since a backdrop or a fade is
            // meant to reach the edges. Half a pixel is allowed on each side for rounding.
            bool fills = r.min.x <= 0.5f && r.min.y <= 0.5f && r.max.x >= output.x - 0.5f && r.max.y >= output.y - 0.5f;
            // Objects without a graphic only group others and draw nothing, so they may reach into
            // the margin.
            if (!fills && !object.getComponents<engine::Graphic>().empty()) pieces.push_back({object.name(), r});
            return frame;
        });
    }
    for (auto* stick : engine.findObjectsOfType<engine::OnScreenJoystick>()) {
        engine::Vec2 c = stick->centerPixels(output);
        float r = stick->radiusPixels(output);
        // The square around the stick's circle: a centre of (200, 200) with a radius of 100 gives
        // (100, 100) to (300, 300).
        pieces.push_back({stick->gameObject().name(), {{c.x - r, c.y - r}, {c.x + r, c.y + r}}});
    }
    return pieces;
}

void expectInsideTheSafeMargin(ScreensFixture& f, engine::Vec2 output, const char* state) {
    // The margin is 4 percent of the shorter side and the same on all four edges: 30.72 pixels on
    // 1024 x 768 and 43.2 on 2520 x 1080.
    float margin = 0.04f * std::min(output.x, output.y);
    for (const Piece& p : visiblePieces(f.engine, output)) {
        // Half a pixel of slack again. On 1024 x 768 a piece may start at 30.22 at the least and
        // reach 993.78 across at the most.
        bool inside = p.pixels.min.x >= margin - 0.5f && p.pixels.min.y >= margin - 0.5f &&
                      p.pixels.max.x <= output.x - margin + 0.5f && p.pixels.max.y <= output.y - margin + 0.5f;
        // An expectation and not an assertion, so one run names every piece that is out of place,
        // with the state and the output it was seen on.
        EXPECT_TRUE(inside) << state << ": " << p.name << " at (" << p.pixels.min.x << ", " << p.pixels.min.y
                            << ") - (" << p.pixels.max.x << ", " << p.pixels.max.y << ") on " << output.x << " x "
                            << output.y;
    }
}

// An output size with the name that ends up in the test's own name.
struct Shape {
    const char* name;
    engine::Vec2 output;
};

class SafeMargin : public ::testing::TestWithParam<std::tuple<Variant, Shape>> {};

// Takes one fixture through the states in the order of a match, since each state is reached from
// the one before. Every check waits for settle, so that positions are measured after the show
// effects and not in the middle of them.
TEST_P(SafeMargin, NothingVisibleReachesIntoIt) {
    const auto& [variant, shape] = GetParam();
    ScreensFixture f(variant.setup, shape.output);
    f.settle();
    expectInsideTheSafeMargin(f, shape.output, "opening");
    ASSERT_TRUE(f.startFight());
    f.settle();
    expectInsideTheSafeMargin(f, shape.output, "fight");
    ASSERT_EQ(f.click("btnPause"), ClickResult::Clicked);
    f.settle();
    expectInsideTheSafeMargin(f, shape.output, "pause");
    f.click(variant.setup.twoPlayer ? "btnSoloResume" : "btnResume");
    // The win is staged: the flag is set and the banner is called up directly, so no fight has to
    // be played out.
    BadLogic::win = true;
    GUIScreenSpace::Instance->setTextOnWin();
    f.settle();
    expectInsideTheSafeMargin(f, shape.output, "banner");
    // Opens the end screen by the controller's own call, with the win flag still set from the
    // banner.
    GUIManager::Instance->OnCompleted();
    f.settle();
    expectInsideTheSafeMargin(f, shape.output, "end");
}

// One shape on either side of the 16:9 default of the fixture: 1024 / 768 is about 1.33 and 2520 /
// 1080 about 2.33, against 1.78.
const Shape kShapes[] = {{"Narrow4to3", {1024.0f, 768.0f}}, {"Wide21to9", {2520.0f, 1080.0f}}};

// Combine pairs every variant with every shape, so a new entry in either table is covered without
// further code.
INSTANTIATE_TEST_SUITE_P(Screens, SafeMargin, ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::ValuesIn(kShapes)),
                         [](const auto& row) {
                             // Joins both names with an underscore, as in a variant's name
                             // followed by _Narrow4to3. The test library accepts only letters,
                             // digits and underscores here, and each combined name must be unique.
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

// Runs the tests of MatchScreens once for each variant, on the fixture's default output.
INSTANTIATE_TEST_SUITE_P(Setups, MatchScreens, ::testing::ValuesIn(kVariants), testing_support::CaseName{});

}  // namespace
