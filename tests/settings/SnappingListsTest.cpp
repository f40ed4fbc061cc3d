// The two simpler snapping scrollers: a vertical list that springs back to its rest position
// and is held in its limits when pulled far, and a row of buttons that settles with the
// button nearest the centre mark on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "settings/ScrolViewByTesk.h"
#include "settings/ScrollRectSnap_CS.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

struct SpringyList : ui_testing::UiFixture {
    engine::RectTransform* list = makeBox("List", {960, 540}, {600, 2000})->getComponent<engine::RectTransform>();
    ScrolViewByTesk* tesk = canvasObject->addComponent<ScrolViewByTesk>();

    SpringyList() {
        tesk->rectContainer = list;
        tesk->distance = {540.0f};  // at rest where it was placed
        tesk->minY = 0.0f;
        tesk->maxY = 1000.0f;
    }
};

struct PullCase {
    const char* name;
    float pulledTo;
    bool stillDragging;
    float expectedRest;
};

void PrintTo(const PullCase& c, std::ostream* out) { *out << c.name; }

struct Pulls : SpringyList, ::testing::WithParamInterface<PullCase> {};

TEST_P(Pulls, EndWhereTheyShould) {
    const PullCase& row = GetParam();
    tesk->StartDrag();
    list->position.y = row.pulledTo;
    if (!row.stillDragging) tesk->UnDrag();
    engine.runFrames(120);
    // A pull into the limits stops once inside them, short of the target by under 1.
    EXPECT_NEAR(list->position.y, row.expectedRest, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    ScrolViewByTesk, Pulls,
    ::testing::Values(PullCase{"HundredAwayReleasedSpringsBack", 640.0f, false, 540.0f},
                      PullCase{"HundredAwayHeldStays", 640.0f, true, 640.0f},
                      PullCase{"BeyondMaxHeldIsPulledToJustInside", 1100.0f, true, 999.0f},
                      PullCase{"BeyondMinReleasedIsPulledToJustInside", -300.0f, false, 1.0f},
                      PullCase{"FarButInsideTheLimitsStays", 900.0f, false, 900.0f}),
    testing_support::CaseName{});

// Five buttons 300 apart in a row centred on the canvas; the mark is at the centre, where
// the first button is while the row's x is 0.
struct ButtonRow : ui_testing::UiFixture {
    engine::GameObject* row = makeBox("Row", {960, 540}, {1600, 200});
    engine::RectTransform* rowRect = row->getComponent<engine::RectTransform>();
    ScrollRectSnap_CS* snap = canvasObject->addComponent<ScrollRectSnap_CS>();
    int clicks = 0;

    ButtonRow() {
        rowRect->anchorMin = rowRect->anchorMax = {0.5f, 0.5f};
        rowRect->position = {};
        snap->panel = rowRect;
        snap->center = makeBox("Center", {960, 540}, {10, 10})->getComponent<engine::RectTransform>();
        for (int i = 0; i < 5; ++i) {
            engine::Button* button = makeButton("btn" + std::to_string(i), {800.0f + 300.0f * static_cast<float>(i), 100},
                                                clicks, row);
            snap->bttn.emplace_back(button);
        }
    }
};

TEST_F(ButtonRow, SettlesOnTheButtonNearestTheCentre) {
    engine.frame();
    EXPECT_EQ(snap->spacing(), 300);
    snap->StartDrag();
    rowRect->position.x = -700.0f;  // button 2 is 100 left of the mark, button 3 200 right
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(rowRect->position.x, -700.0f) << "held while dragging";
    EXPECT_EQ(snap->nearestButton(), 2);
    snap->EndDrag();
    engine.runFrames(120);
    EXPECT_NEAR(rowRect->position.x, -600.0f, 0.5f);

    snap->StartDrag();
    rowRect->position.x = -750.0f;  // halfway between buttons 2 and 3: the later one wins
    engine.frame();
    EXPECT_EQ(snap->nearestButton(), 3);
}

}  // namespace
