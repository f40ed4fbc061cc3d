// Clicking by object name: what each kind of target answers, and that only a real click
// reaches the listeners.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ClickByName.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::ClickResult;
using engine::Vec2;

// One target and the answer expected for it. The arrange step gets the fixture and the btnResume
// button, so a case can hide, disable or cover it before the click.
struct NameCase {
    const char* name;
    std::function<void(ui_testing::UiFixture&, engine::Button&)> arrange;
    const char* clicked;  // the object name clicked
    ClickResult result;
};

// Hidden stands for a target switched off itself or through its parent. NotClickable stands for
// one that is there but cannot take the click: disabled, covered, no widget, or on a canvas that
// is turned off.
const NameCase kNameCases[] = {
    {"VisibleButton", [](auto&, auto&) {}, "btnResume", ClickResult::Clicked},
    {"UnknownName", [](auto&, auto&) {}, "btnNothing", ClickResult::NotFound},
    {"HiddenButton", [](auto&, engine::Button& b) { b.gameObject().setActive(false); }, "btnResume",
     ClickResult::Hidden},
    {"HiddenParent", [](auto&, engine::Button& b) { b.gameObject().parent()->setActive(false); }, "btnResume",
     ClickResult::Hidden},
    {"DisabledButton", [](auto&, engine::Button& b) { b.interactable = false; }, "btnResume",
     ClickResult::NotClickable},
    {"CoveredByAPanel",
     [](ui_testing::UiFixture& f, auto&) { f.makePanel("MissionPanel", {960, 540}, {1920, 1080}); }, "btnResume",
     ClickResult::NotClickable},
    {"LabelIsNoWidget", [](auto&, auto&) {}, "txtTime", ClickResult::NotClickable},
    {"CanvasTurnedOff", [](ui_testing::UiFixture& f, auto&) { f.canvasObject->getComponent<engine::Canvas>()->setEnabled(false); },
     "btnResume", ClickResult::NotClickable},
};

struct ClickByName : ui_testing::UiFixture, ::testing::WithParamInterface<NameCase> {};

TEST_P(ClickByName, AnswersWhatHappened) {
    int clicks = 0;
    engine::GameObject* panel = makePanel("PausePanel", {960, 540}, {1200, 800});
    // Lands at (360 + 600, 140 + 400) = (960, 540), the middle of the screen, which the full-size
    // panel of the covered case lies over.
    engine::Button* button = makeButton("btnResume", {600, 400}, clicks, panel);
    makeBox("txtTime", {960, 60}, {300, 80})->addComponent<engine::Text>()->setText("0:42");
    GetParam().arrange(*this, *button);
    // Lets a frame pass between the arrangement and the click, so the click meets the UI as a
    // running game would have it.
    engine.frame();

    ClickResult result = engine::clickByName(engine, GetParam().clicked);
    // Compares the names, so a failure prints words and not enum numbers; the std::string makes it
    // a comparison of characters.
    EXPECT_EQ(engine::clickResultName(result), std::string(engine::clickResultName(GetParam().result)));
    // Ties the answer to the listeners: Clicked means exactly one call, and every other answer
    // means none.
    EXPECT_EQ(clicks, result == ClickResult::Clicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ui, ClickByName, ::testing::ValuesIn(kNameCases), testing_support::CaseName());

using ClickByNameChoice = ui_testing::UiFixture;

// Screens keep hidden copies of a button (one per panel); the visible one is the one clicked.
TEST_F(ClickByNameChoice, ClicksTheVisibleOneOfSeveralOfTheSameName) {
    int hiddenClicks = 0;
    int shownClicks = 0;
    // The hidden copy is made first, so a search that stopped at the first match would answer
    // Hidden here and never reach the visible one.
    makeButton("btnRestart", {300, 300}, hiddenClicks)->gameObject().setActive(false);
    makeButton("btnRestart", {900, 300}, shownClicks);
    EXPECT_EQ(engine::clickByName(engine, "btnRestart"), ClickResult::Clicked);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(shownClicks, 1);
}

}  // namespace
