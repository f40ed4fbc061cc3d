// The runner's view of the UI: scripted clicks by object name (a click that finds nothing to
// click is a warning in the report's log), and the report's scene, panels, texts and log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/Localization1.h"
#include "settings/Localize.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Drives a headless GameSession frame by frame and checks what its clicks do to the UI and what
// buildReport then says about it. A test finishes setting options and any input script before it
// builds the session, then adds a canvas and widgets, runs frames and reads the report. Widgets
// belong to the session's engine, so the raw pointers kept here are good only while that session
// lives. The session is a local of the test body, so it is destroyed before the fixture's
// temporary folder and saved statics.
struct RunnerUi : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    // Null until makeCanvas runs, and box uses it as the parent, so makeCanvas comes before box,
    // button or label.
    engine::GameObject* canvas = nullptr;

    RunnerUi() {
        options.dataDir = folder.path().string();
        options.scene = "Arena";
    }
    // Call it before the session is built, since it also changes options.inputFile. The temporary
    // stream closes at the end of its statement, so the whole text is on disk on return.
    void writeInput(const std::string& text) {
        options.inputFile = (folder.path() / "input.json").string();
        std::ofstream(options.inputFile) << text;
    }
    // A canvas in the session's scene, with UI objects placed in a row so none covers another.
    void makeCanvas(GameSession& session) {
        canvas = session.engine().createObject("Screens");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
    }
    engine::GameObject* box(GameSession& session, const std::string& name, int slot) {
        engine::GameObject* object = session.engine().createObject(name, canvas);
        auto* rect = object->addComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        // Centres lie 250 apart and boxes are 200 wide, which leaves a gap of 50: slot 0 is placed
        // at x = 150, slot 1 at 400, slot 6 at 1650. Two widgets given the same slot would cover
        // each other.
        rect->position = {150.0f + 250.0f * static_cast<float>(slot), 540.0f};
        rect->size = {200.0f, 120.0f};
        return object;
    }
    // The listener holds a reference to the caller's counter, so that int must stay alive for as
    // long as frames are run.
    engine::Button* button(GameSession& session, const std::string& name, int slot, int& clicks) {
        engine::GameObject* object = box(session, name, slot);
        object->addComponent<engine::Image>();
        auto* widget = object->addComponent<engine::Button>();
        widget->onClick.addListener([&clicks] { ++clicks; });
        return widget;
    }
    engine::Text* label(GameSession& session, const std::string& name, int slot, const std::string& text) {
        auto* widget = box(session, name, slot)->addComponent<engine::Text>();
        widget->setText(text);
        return widget;
    }
};

// Keeps the log's order, so tests can compare the whole list. The report is const and cannot gain
// missing keys, so it must already have a "log" whose entries carry "level" and "text".
std::vector<std::string> warnings(const json& report) {
    std::vector<std::string> out;
    for (const json& line : report["log"]) {
        if (line["level"] == "warning") out.push_back(line["text"]);
    }
    return out;
}

TEST_F(RunnerUi, ClicksByNameClickOrSayWhyNot) {
    writeInput(R"([{"frame": 2, "click": "btnPause"}, {"frame": 2, "click": "btnNowhere"},
                   {"frame": 3, "click": "btnHidden"}, {"frame": 3, "click": "btnOff"},
                   {"frame": 4, "click": "btnPause"}])");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    makeCanvas(session);
    int paused = 0;
    int hidden = 0;
    int off = 0;
    button(session, "btnPause", 0, paused);
    // This object is inactive while btnOff below stays active but not interactable, which gives
    // the two different reasons in the expected warnings.
    button(session, "btnHidden", 1, hidden)->gameObject().setActive(false);
    button(session, "btnOff", 2, off)->interactable = false;
    // The script's last click is in frame 4, so all four frames are needed: btnPause counts one
    // click in frame 2 and one in frame 4.
    for (int i = 0; i < 4; ++i) session.frame();

    EXPECT_EQ(paused, 2);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(off, 0);
    json report = buildReport(session.engine(), 4);
    // Comparing the full list also proves that the two successful clicks log no warning and that
    // the failures keep the script's order.
    EXPECT_EQ(warnings(report), (std::vector<std::string>{
                                    "Click on 'btnNowhere' in frame 2 did nothing: not found",
                                    "Click on 'btnHidden' in frame 3 did nothing: hidden",
                                    "Click on 'btnOff' in frame 3 did nothing: not clickable",
                                }));
}

TEST_F(RunnerUi, TheReportNamesTheSceneThePanelsAndTheShownTexts) {
    options.language = "DefaultLanguage";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    makeCanvas(session);
    box(session, "PausePanel", 0)->addComponent<engine::Panel>();
    engine::GameObject* hiddenPanel = box(session, "EndGamePanel", 1);
    hiddenPanel->addComponent<engine::Panel>();
    hiddenPanel->setActive(false);
    label(session, "txtTime", 2, "12");
    // Two shown texts share this name, so the report has to gather them into an array, "300"
    // before "25", while a name used once stays a plain string.
    label(session, "txtCoin", 3, "300");
    label(session, "txtCoin", 4, "25");
    label(session, "txtBanner", 5, "WIN!")->gameObject().setActive(false);
    engine::GameObject* damage = box(session, "txtDamage", 6);
    damage->addComponent<engine::Text>();
    // The Text above is never given a string; the "Damage" expected in the report comes from this
    // key looked up in the DefaultLanguage table.
    damage->addComponent<Localize>("伤害");
    engine::Log::warning("something to report");
    session.frame();

    json report = buildReport(session.engine(), 1);
    EXPECT_EQ(report["activeScene"], "Arena");
    EXPECT_EQ(report["scene"], "Arena") << "the older key stays";
    EXPECT_EQ(report["panels"], json::array({"PausePanel"}));
    // The outer list turns into a JSON object because each item is a pair that starts with a
    // string; {"300", "25"} holds plain strings and stays an array. The hidden txtBanner must be
    // absent for the two to be equal.
    EXPECT_EQ(report["texts"], (json{{"txtTime", "12"}, {"txtCoin", {"300", "25"}}, {"txtDamage", "Damage"}}));
    EXPECT_EQ(warnings(report), std::vector<std::string>{"something to report"});
}

TEST_F(RunnerUi, TheActiveSceneIsTheOneAtTheEnd) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    // The options still name Arena, so the report can only say Sandbox by asking the engine for
    // its active scene.
    session.engine().loadScene("Sandbox");
    for (int i = 0; i < 3; ++i) session.frame();
    EXPECT_EQ(buildReport(session.engine(), 3)["activeScene"], "Sandbox");
}

// Autoplay presses the mission panel's start button while it shows, as a player would.
TEST_F(RunnerUi, AutoplayStartsTheMissionWhileItsButtonShows) {
    options.autoplay = true;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    makeCanvas(session);
    int started = 0;
    engine::Button* start = button(session, "btnStartMission", 0, started);
    // Hiding the button on its first press is what keeps the count at 1 over three frames.
    start->onClick.addListener([start] { start->gameObject().setActive(false); });
    for (int i = 0; i < 3; ++i) session.frame();
    EXPECT_EQ(started, 1);
    // Showing the button again must bring another press within one frame, so autoplay follows the
    // button's visibility and does not stop after one press per run.
    start->gameObject().setActive(true);
    session.frame();
    EXPECT_EQ(started, 2);
    // Frames in which the button is hidden leave no warning, unlike a scripted click on a hidden
    // button.
    EXPECT_TRUE(warnings(buildReport(session.engine(), 4)).empty());
}

// The option chooses the table by hand, whatever the device's language.
TEST_F(RunnerUi, TheLanguageOptionChoosesTheTable) {
    struct Case {
        const char* language;
        const char* damage;
    };
    for (const Case& c : {Case{"ChineseSimplified", "伤害"}, Case{"DefaultLanguage", "Damage"}}) {
        // The flag is static and outlives each pass's session; without this reset the second pass
        // would find it still true from the first, and the check below would prove nothing.
        Languages::isInitLanguages = false;
        options.language = c.language;
        GameSession session(options, true, nullptr);
        ASSERT_TRUE(session.ok()) << c.language;
        EXPECT_EQ(Localization1::language(), c.language);
        EXPECT_TRUE(Languages::isInitLanguages);
        EXPECT_EQ(Localization1::Get("伤害"), c.damage);
    }
}

// The name must match in full. The JSON library compares the string's contents here, not the
// pointer.
bool showsPanel(const json& report, const char* name) {
    for (const json& panel : report["panels"]) {
        if (panel == name) return true;
    }
    return false;
}

// A level of a fresh profile opens on its tutorial, over the mission panel; autoplay closes it
// and presses the panel's start button as soon as a player could (the opening fade covers them
// at first), and the level plays on from there.
TEST_F(RunnerUi, AutoplayPlaysALevelFromItsTutorialAndMissionPanel) {
    options.scene = "Classic_1";
    options.language = "DefaultLanguage";
    {
        // The inner scope ends this session before the autoplay one is built on the same data
        // folder. Running without autoplay shows that the tutorial really opens on the first
        // frame.
        GameSession plain(options, true, nullptr);
        ASSERT_TRUE(plain.ok());
        plain.frame();
        json opening = buildReport(plain.engine(), 1);
        EXPECT_TRUE(showsPanel(opening, "TutorialPanel")) << opening["panels"];
    }

    options.autoplay = true;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    int frames = 0;
    // Captures by reference, so each call builds a new report from the session's current state and
    // frame count.
    auto waiting = [&] {
        json shown = buildReport(session.engine(), frames);
        return showsPanel(shown, "TutorialPanel") || showsPanel(shown, "MissionPanel");
    };
    // The cap of 600 frames turns a panel that never closes into a failed check instead of an
    // endless loop, which is why waiting is asked once more afterwards.
    while (frames < 600 && waiting()) {
        session.frame();
        ++frames;
    }
    json report = buildReport(session.engine(), frames);
    EXPECT_FALSE(waiting()) << "still waiting after " << frames << " frames: " << report["panels"];
    EXPECT_EQ(report["activeScene"], "Classic_1");
    EXPECT_TRUE(warnings(report).empty()) << report["log"];
}

}  // namespace
