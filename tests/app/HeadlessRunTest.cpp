/*
 * Plays scenes without a window and checks what scripted input, stored settings and the seed do to
 * them. Some tests build a GameSession, step it frame by frame and read the live fighters, input
 * and renderer; others let runHeadless or the built program play to the end and read the JSON
 * report or trace it leaves. The fixture's options tie these together: scene, data folder and
 * script have to be set before the session is built or the run started. Fighters are reached
 * through static Instance pointers, which are valid once a session with a fight scene is up. The
 * last test needs no session and feeds bad text straight to the script parser.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Gives each test its own temporary data folder, so nothing stored by one test is seen by another.
// Sessions built one after another within a test do share it, unless the test sets another folder.
struct HeadlessRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override { options.dataDir = folder.path().string(); }
    std::string file(const char* name) const { return (folder.path() / name).string(); }
    // Also points the options at the script, so it has to come before the session is built. A
    // second call replaces the first script, as both use the same file name. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before anything
    // reads it.
    void writeInput(const std::string& text) {
        options.inputFile = file("input.json");
        std::ofstream(options.inputFile) << text;
    }
};

TEST_F(HeadlessRun, ScriptedAxesSteerOnlyTheirOwnFighter) {
    options.scene = "Arena2P";
    writeInput(R"([{"frame": 5, "axis": "Horizontal2", "value": -1}, {"frame": 5, "axis": "Vertical2", "value": 1}])");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    // Frames are counted from 1, so the fifth call is the one that applies the events of frame 5.
    for (int i = 0; i < 5; ++i) session.frame();
    MovementScript* one = PlayerMovement::Instance->movement.get();
    MovementScript* two = PlayerNumberTwoMovement::Instance->movement.get();
    // The first player must stay at exactly zero: a script value that leaked from the second
    // player's axes would show up here.
    EXPECT_EQ(one->h, 0.0f);
    EXPECT_EQ(one->v, 0.0f);
    EXPECT_EQ(two->h, -1.0f);
    EXPECT_EQ(two->v, 1.0f);
}

TEST_F(HeadlessRun, KeyboardAxisBeatsTheStickAndTheStickSteersWhenTheKeysRest) {
    options.scene = "Arena";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    engine::InputSystem& input = session.input();
    // Drag the on-screen stick fully right.
    engine::GameObject* stickObject = session.engine().find("JoystickLeft");
    ASSERT_NE(stickObject, nullptr);
    auto* stick = stickObject->getComponent<engine::OnScreenJoystick>();
    engine::Vec2 size = input.outputSize();
    engine::Vec2 centre = stick->centerPixels(size);
    // The same pointer id has to be used for down, move and up, or the stick would not be followed
    // and let go as one touch. A move of one radius to the right is full deflection, which gives h
    // = 1.
    input.pointerDown(7, centre);
    input.pointerMove(7, centre + engine::Vec2{stick->radiusPixels(size), 0.0f});
    session.frame();
    MovementScript* movement = PlayerMovement::Instance->movement.get();
    EXPECT_FLOAT_EQ(movement->h, 1.0f) << "the stick steers while the keys rest";
    // The stick is still held at +1 here. A result of -1 shows that the axis replaces the stick's
    // value; adding the two would give 0.
    input.setAxisOverride("Horizontal", -1.0f);
    session.frame();
    EXPECT_FLOAT_EQ(movement->h, -1.0f) << "a non-zero engine axis takes precedence";
    input.clearAxisOverride("Horizontal");
    // Let go in the same step as the override is cleared; with the pointer still down the stick
    // would steer right again.
    input.pointerUp(7, centre);
    session.frame();
    EXPECT_FLOAT_EQ(movement->h, 0.0f) << "released: zero in the same frame";
}

// The script's stick drags steer in the frames they are scripted for, as its axis values do:
// pushed in frame 3, let go in frame 6.
TEST_F(HeadlessRun, AScriptedStickSteersInTheSameFramesAsAScriptedAxis) {
    options.scene = "Arena";
    engine::Vec2 centre;
    float radius = 0.0f;
    {
        // Built just to measure the stick, since a script gives pointer positions in output
        // pixels. The block ends this session before the ones under test begin.
        GameSession layout(options, true, nullptr);
        ASSERT_TRUE(layout.ok());
        engine::GameObject* stickObject = layout.engine().find("JoystickLeft");
        ASSERT_NE(stickObject, nullptr);
        auto* stick = stickObject->getComponent<engine::OnScreenJoystick>();
        centre = stick->centerPixels(layout.input().outputSize());
        radius = stick->radiusPixels(layout.input().outputSize());
    }
    // Plays eight frames of a new session with the given script and returns h after each one. A
    // session that fails to start yields an empty list, which cannot equal the expected one, so
    // the failure still shows although ASSERT cannot be used in here.
    auto steering = [&](const std::string& script) {
        writeInput(script);
        GameSession session(options, true, nullptr);
        std::vector<float> h;
        if (!session.ok()) return h;
        for (int i = 0; i < 8; ++i) {
            session.frame();
            h.push_back(PlayerMovement::Instance->movement->h);
        }
        return h;
    };
    // The id is fixed at 0 so that the down, move and up events belong to one touch.
    auto pointer = [](int frame, const char* phase, engine::Vec2 at) {
        return "{\"frame\": " + std::to_string(frame) + ", \"pointer\": \"" + phase + "\", \"x\": " +
               std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) + ", \"id\": 0}";
    };
    engine::Vec2 right = centre + engine::Vec2{2.0f * radius, 0.0f};  // past the edge: full right
    // Entry i is the state after frame i + 1: the push in frame 3 shows at index 2 and the release
    // in frame 6 at index 5, leaving three frames of full right.
    std::vector<float> expected{0, 0, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(steering(R"([{"frame": 3, "axis": "Horizontal", "value": 1}, {"frame": 6, "axis": "Horizontal", "value": 0}])"),
              expected);
    // Down and move share frame 3, with down listed first: the touch takes the stick at its
    // centre, and the move then pushes it in that same frame. With the move a frame later, index 2
    // would still be 0.
    EXPECT_EQ(steering("[" + pointer(3, "down", centre) + ", " + pointer(3, "move", right) + ", " +
                       pointer(6, "up", right) + "]"),
              expected);
}

TEST_F(HeadlessRun, ReportAndTraceHoldTheRunsState) {
    options.scene = "Arena";
    options.frames = 30;
    options.reportFile = file("report.json");
    options.traceFile = file("trace.jsonl");
    ASSERT_EQ(runHeadless(options), 0);
    json report = json::parse(std::ifstream(options.reportFile));
    for (const char* key : {"scene", "frames", "realTime", "gameTime", "timeScale", "fixedDeltaTime", "flags",
                            "settings", "camera", "fighters", "store"}) {
        EXPECT_TRUE(report.contains(key)) << key;
    }
    EXPECT_EQ(report["scene"], "Arena");
    EXPECT_TRUE(report["flags"].contains("speedVelocity"));
    ASSERT_EQ(report["fighters"].size(), 2u);
    const json& player = report["fighters"][0];
    EXPECT_EQ(player["side"], "Player");
    // A fighter that lost a part, or gained one, in these 30 frames would change this count.
    EXPECT_EQ(player["parts"].size(), 12u);
    for (const char* key : {"name", "position", "velocity", "rotation", "gravityScale"}) {
        EXPECT_TRUE(player["main"].contains(key)) << key;
    }
    EXPECT_EQ(report["camera"]["size"], 11.0);
    std::ifstream trace(options.traceFile);
    int lines = 0;
    // The counter rises after the body, so the first line is read with 0 and must hold frame 1; a
    // skipped or repeated frame breaks the match at that line. The trace is one JSON object per
    // line, not one array.
    for (std::string line; std::getline(trace, line); ++lines) {
        json entry = json::parse(line);
        EXPECT_EQ(entry["frame"], lines + 1);
    }
    EXPECT_EQ(lines, 30);
}

// The settings key shows the options as the game applies them: the first-run values (music
// and sound on), then what clicks in the options scene changed.
TEST_F(HeadlessRun, SettingsKeyShowsTheAppliedOptions) {
    struct Case {
        const char* clicks;
        json settings;
    };
    // Builds the complete settings object, because the comparison below is between whole objects
    // and a key too many or too few fails it. Sound and the interface scale are constants here, as
    // no case touches them.
    auto settings = [](bool music, bool vibration, const char* joystick, const char* slowMotion, bool reduceMotion,
                       const char* palette, const char* language = "DefaultLanguage") {
        return json{{"music", music},           {"sound", true},
                    {"vibration", vibration},   {"joystick", joystick},
                    {"slowMotion", slowMotion}, {"reduceMotion", reduceMotion},
                    {"palette", palette},       {"uiScale", 100},
                    {"language", language}};
    };
    // Each row starts again from the first-run values, so a toggle flips those: in the second row
    // music goes from on to off and vibration from off to on.
    const Case cases[] = {
        {"[]", settings(true, false, "left", "everyHit", false, "usual")},
        {R"([{"frame": 3, "click": "btnMusic"}, {"frame": 4, "click": "btnVibration"},
             {"frame": 5, "click": "btnJoySideRight"}])",
         settings(false, true, "right", "everyHit", false, "usual")},
        // The fight and view page shows once its tab is pressed.
        {R"([{"frame": 3, "click": "btnTabFightView"}, {"frame": 4, "click": "btnSlowKillsOnly"},
             {"frame": 5, "click": "btnReduceMotion"}, {"frame": 6, "click": "btnColourBlind"}])",
         settings(true, false, "left", "killsOnly", true, "colourBlind")},
        {R"([{"frame": 3, "click": "btnTabFightView"}, {"frame": 4, "click": "btnSlowOff"}])",
         settings(true, false, "left", "off", false, "usual")},
        // Hidden with its page: the click does nothing.
        {R"([{"frame": 3, "click": "btnSlowOff"}])", settings(true, false, "left", "everyHit", false, "usual")},
        // The language button sits on the controls page.
        {R"([{"frame": 3, "click": "btnTabControls"}, {"frame": 4, "click": "btnLanguage"}])",
         settings(true, false, "left", "everyHit", false, "usual", "ChineseSimplified")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // Options changed by clicks are stored in the data folder; with one folder for the whole
        // loop, a case would start from the choices of the case before it.
        testing_support::TempFolder data;
        options.dataDir = data.path().string();
        options.scene = "Options";
        // The last scripted click falls in frame 6, so ten frames leave room for it to take
        // effect.
        options.frames = 10;
        options.reportFile = file("report.json");
        writeInput(c.clicks);
        ASSERT_EQ(runHeadless(options), 0);
        json report = json::parse(std::ifstream(options.reportFile));
        EXPECT_EQ(report["settings"], c.settings);
        EXPECT_EQ(report["panels"], json::array({"OptionsPanel"}));
    }
}

TEST_F(HeadlessRun, ArenaScreenshotShowsTheFighterInItsColour) {
    options.scene = "Arena";
    // A backend with real pixels is needed to read colours back. Its size must match the one given
    // to worldToScreen below, or the sampled pixel would lie beside the fighter.
    GameSession session(options, true, std::make_unique<engine::OffscreenBackend>(engine::OutputSize{640, 360}));
    ASSERT_TRUE(session.ok());
    session.frame();
    // The cast holds because the session was given this type of backend above.
    auto& backend = static_cast<engine::OffscreenBackend&>(session.renderer()->backend());
    engine::Camera* camera = engine::Camera::findMain(session.engine());
    ASSERT_NE(camera, nullptr);
    engine::GameObject* player = PlayerMovement::Instance->gameObject().findChild("2Quad_NECT (2)_1_top");
    engine::Vec2 at = camera->worldToScreen(player->transform().position().xy(), {640, 360});
    engine::Rgba8 pixel = backend.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(pixel, (engine::Rgba8{0x3D, 0x8A, 0xF0, 255}));
    engine::Rgba8 empty = backend.pixel(320, 60);  // the upper half, far from anyone
    // Guards against a picture filled with the fighter's colour, which would pass the check above.
    EXPECT_NE(empty, pixel);
}

// The scene places a view next to its stick, so the stick shows where it takes the pointer.
TEST_F(HeadlessRun, ArenaDrawsItsOnScreenStick) {
    options.scene = "Arena";
    // The draw list is inspected instead of pixels, so a backend that draws nothing is enough.
    GameSession session(options, true, std::make_unique<engine::NullBackend>(engine::OutputSize{640, 360}));
    ASSERT_TRUE(session.ok());
    session.frame();
    auto* stick = session.engine().find("JoystickLeft")->getComponent<engine::OnScreenJoystick>();
    engine::Vec2 centre = stick->centerPixels({640, 360});
    int atStick = 0;
    for (const engine::ShapeItem& s : session.renderer()->drawList().shapes()) {
        // Base and knob share the exact centre while the stick rests, so both are counted. A knob
        // pushed aside would leave a count of 1.
        if (s.space == engine::DrawSpace::Screen && s.kind == engine::ShapeKind::Circle && s.center == centre) ++atStick;
    }
    EXPECT_EQ(atStick, 2) << "the base and the knob at rest";
}

TEST_F(HeadlessRun, SameSeedAndInputRepeatTheRunExactly) {
    options.scene = "Sandbox";
    options.frames = 240;
    writeInput(R"([{"frame": 1, "axis": "Horizontal", "value": 1}, {"frame": 1, "axis": "Horizontal2", "value": -1},
                   {"frame": 90, "axis": "Vertical", "value": 1}])");
    // Only the trace's file name differs between the two runs; scene, seed, script and frame count
    // stay as set above.
    auto traceOf = [&](const char* name) {
        options.traceFile = file(name);
        EXPECT_EQ(runHeadless(options), 0);
        std::ifstream in(options.traceFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string first = traceOf("a.jsonl");
    // Two empty traces would be equal as well, so the first must hold something before the
    // comparison means anything.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, traceOf("b.jsonl"));
}

// The program started straight into a fight scene prepares the stored settings as the way
// through the menu does: a fresh data folder gets the first-run values and plays at their
// speed; a later run keeps the folder's values and plays at the speed it holds.
TEST_F(HeadlessRun, TheProgramStartsPlayWithTheFirstRunValuesAndTheStoredSpeed) {
    std::string dataDir = file("data");
    // Starts the built program as a process of its own, so the second run can know the first only
    // through the data folder. The quotes keep paths with spaces in one piece, and the call
    // returns after the program has ended, when its report can be read.
    auto run = [&](const char* report) {
        std::string command = std::string("'") + SPLITFALL_BINARY + "' --headless --scene Sandbox --frames 3 --data-dir '" +
                              dataDir + "' --report '" + file(report) + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return json::parse(std::ifstream(file(report)));
    };
    json fresh = run("fresh.json");
    EXPECT_EQ(fresh["store"]["FirstTimePlayGame"], 1);
    EXPECT_EQ(fresh["store"]["COIN"], 300);
    EXPECT_EQ(fresh["store"]["Classic1"], 4);
    EXPECT_EQ(fresh["store"]["GAMESPEED"], 1.0);
    EXPECT_EQ(fresh["flags"]["speedVelocity"], 1.0);

    {
        // The block closes this store before the program opens the same folder again.
        engine::KeyValueStore store{std::filesystem::path(dataDir)};
        // 1.5 is exact in both float and double, so the equality checks on the report below need
        // no tolerance.
        store.setFloat("GAMESPEED", 1.5f);
        store.setInt("COIN", 42);
        ASSERT_TRUE(store.save());
    }
    json later = run("later.json");
    EXPECT_EQ(later["store"]["COIN"], 42) << "the first-run values are written once";
    EXPECT_EQ(later["store"]["GAMESPEED"], 1.5);
    EXPECT_EQ(later["flags"]["speedVelocity"], 1.5);
}

// The text is passed in directly and "moves.json" is just the name to be quoted in messages; no
// such file is read.
TEST(InputScriptFile, BadEntriesNameTheFileAndTheEvent) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text breaks one rule: no array at the top, no frame, an axis without a value, an
    // unknown pointer phase, an event that does nothing. In the last one the second event is bad
    // as well, but the message has to name event 0, the first one at fault.
    for (const Case& c : {Case{"{}", "not a JSON array"}, Case{"[{\"axis\": \"Horizontal\", \"value\": 1}]", "event 0"},
                          Case{"[{\"frame\": 1, \"axis\": \"Vertical\"}]", "\"value\""},
                          Case{"[{\"frame\": 1, \"pointer\": \"tap\", \"x\": 1, \"y\": 2}]", "\"move\""},
                          Case{"[{\"frame\": 1}, {\"frame\": 2, \"jump\": true}]", "event 0"}}) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, "moves.json", {}, error)) << c.text;
        EXPECT_NE(error.find("moves.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
