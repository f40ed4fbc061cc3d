// The fight camera's bounds as plain geometry: the share of a view beyond the arena, the safe
// area, and the view chosen for arenas and fighters at the walls, under the ceiling, across
// the split line and too far apart for both rules.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/CameraFraming.h"
#include "tests/support/CaseName.h"

using camera_framing::ArenaBox;
using camera_framing::SafeShares;
using camera_framing::View;
using engine::Vec2;

namespace {

// Checks camera_framing as pure functions, with no engine or scene. safeShares() turns a screen
// into margins, beyondWalls() measures how much of a view lies outside an arena, and
// insideSafeArea() tests a point. Those three are pinned down with hand-worked numbers first, then
// used as the yardstick for frame(), which picks a view from a wanted one. The tables run each
// case as a test of its own, named by the case.
constexpr float kWide = 16.0f / 9.0f;
// The night arena (18 x 10 inside, walls 1 thick) and the smaller hall (14 x 9).
constexpr ArenaBox kNight{{-19.0f, -11.0f}, {19.0f, 11.0f}};
// The corners are the outer faces of the walls, as half-sizes from the centre: 14 + 1 = 15 across
// and 9 + 1 = 10 up.
constexpr ArenaBox kHall{{-15.0f, -10.0f}, {15.0f, 10.0f}};
// 1920 x 1080 with the fight screen's top row 214 pixels deep.
const SafeShares kFight = camera_framing::safeShares(1920.0f, 1080.0f, 0.04f, 214.0f);

// The margin is one length in pixels, 0.04 * 1080 = 43.2, divided by the width for the sides and
// by the height for the bottom. The top row replaces the margin at the top and is not added to it:
// 214 / 1080, not 257.2 / 1080.
TEST(SafeShares, AreTheMarginOfTheShorterSideAndTheHudsTopRow) {
    EXPECT_NEAR(kFight.left, 43.2f / 1920.0f, 1e-6f);
    EXPECT_NEAR(kFight.right, 43.2f / 1920.0f, 1e-6f);
    EXPECT_NEAR(kFight.bottom, 0.04f, 1e-6f);
    EXPECT_NEAR(kFight.top, 214.0f / 1080.0f, 1e-6f);
    // On an upright screen the shorter side is the width, so the margin is still 43.2 pixels but
    // the larger share moves from top and bottom to the sides.
    SafeShares bare = camera_framing::safeShares(1080.0f, 1920.0f, 0.04f, 0.0f);
    EXPECT_NEAR(bare.top, 43.2f / 1920.0f, 1e-6f) << "no HUD: the margin alone";
    EXPECT_NEAR(bare.left, 0.04f, 1e-6f);
}

struct BeyondCase {
    const char* name;
    View view;
    float share;
};
// GoogleTest finds this by argument type and prints the case's name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const BeyondCase& c, std::ostream* out) { *out << c.name; }
struct BeyondWalls : ::testing::TestWithParam<BeyondCase> {};

TEST_P(BeyondWalls, IsTheLargerShareOfWidthOrHeightOutsideTheArena) {
    EXPECT_NEAR(camera_framing::beyondWalls(GetParam().view, kNight), GetParam().share, 1e-5f);
}

// A view is centre, half-height, aspect. Past the right wall, x runs from 10 to 20 and 1 of those
// 10 units lies beyond 19. With both sides over, the view is 40 wide and loses 1 at each end, 2 /
// 40. At half-height 12 the width of 24 fits but the height sticks out by 2 of 24, so the height
// decides. A view that misses the arena altogether gives 1.
INSTANTIATE_TEST_SUITE_P(
    Views, BeyondWalls,
    ::testing::Values(BeyondCase{"Inside", {{0.0f, 0.0f}, 10.0f, 1.8f}, 0.0f},
                      BeyondCase{"PastTheRightWall", {{15.0f, 0.0f}, 5.0f, 1.0f}, 1.0f / 10.0f},
                      BeyondCase{"AboveTheCeiling", {{0.0f, 10.0f}, 2.0f, 1.0f}, 1.0f / 4.0f},
                      BeyondCase{"BothSidesAdd", {{0.0f, 0.0f}, 10.0f, 2.0f}, 2.0f / 40.0f},
                      BeyondCase{"TheLargerAxisCounts", {{0.0f, 0.0f}, 12.0f, 1.0f}, 2.0f / 24.0f},
                      BeyondCase{"AllOutside", {{100.0f, 0.0f}, 2.0f, 1.0f}, 1.0f}),
    testing_support::CaseName{});

TEST(SafeArea, HoldsPointsClearOfTheMarginsAndBelowTheTopRow) {
    // 20 units each way, so a share of 0.1 is 2 units and the edge lies at 10 - 2 = 8, while the
    // top share of 0.25 takes 5 and leaves y = 5.
    View view{{0.0f, 0.0f}, 10.0f, 1.0f};
    SafeShares safe{0.1f, 0.1f, 0.1f, 0.25f};  // x in [-8, 8], y in [-8, 5]
    EXPECT_TRUE(camera_framing::insideSafeArea({0.0f, 0.0f}, view, safe));
    EXPECT_TRUE(camera_framing::insideSafeArea({8.0f, 5.0f}, view, safe)) << "edges count as inside";
    EXPECT_FALSE(camera_framing::insideSafeArea({0.0f, 5.1f}, view, safe)) << "under the top row";
    EXPECT_FALSE(camera_framing::insideSafeArea({-8.1f, 0.0f}, view, safe));
    EXPECT_FALSE(camera_framing::insideSafeArea({0.0f, -8.1f}, view, safe));
    EXPECT_FALSE(camera_framing::insideSafeArea({0.0f, 12.0f}, view, safe)) << "off screen";
}

// One call of frame() and what is expected of it. Set unchanged only together with wallsHold,
// since a view returned as wanted must already meet both rules.
struct FrameCase {
    const char* name;
    ArenaBox arena;
    float aspect;
    Vec2 wanted;
    float wantedSize;
    std::vector<Vec2> fighters;
    bool wallsHold;  // both rules can hold
    bool unchanged;  // the wanted view already keeps both
};
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }
struct Framing : ::testing::TestWithParam<FrameCase> {};

TEST_P(Framing, KeepsFightersSafeAndTheViewNearTheArena) {
    const FrameCase& c = GetParam();
    View wanted{c.wanted, c.wantedSize, c.aspect};
    // The shares of the 1920 x 1080 fight screen serve every case, the wide phone's aspect
    // included.
    View view = camera_framing::frame(wanted, c.fighters, c.arena, kFight);
    EXPECT_FLOAT_EQ(view.aspect, c.aspect);
    // Fighters must be inside whichever rule wins. With no fighters this loop checks nothing and
    // the wall rule alone is tested.
    for (Vec2 fighter : c.fighters) {
        EXPECT_TRUE(camera_framing::insideSafeArea(fighter, view, kFight))
            << "fighter at " << fighter.x << ", " << fighter.y << "; view at " << view.centre.x << ", "
            << view.centre.y << " size " << view.halfHeight;
    }
    float beyond = camera_framing::beyondWalls(view, c.arena);
    if (c.wallsHold) {
        EXPECT_LE(beyond, camera_framing::kBeyondWallsShare + 1e-4f);
        EXPECT_LE(view.halfHeight, c.wantedSize + 1e-5f) << "never wider than asked when both hold";
    } else {
        // Guards the table itself: a case marked as a conflict fails if its view turns out to
        // respect the walls after all.
        EXPECT_GT(beyond, camera_framing::kBeyondWallsShare) << "the case is meant to be one where both cannot hold";
    }
    if (c.unchanged) {
        // Compared exactly, so frame() has to hand back the wanted values and not a recomputed
        // near match.
        EXPECT_EQ(view.centre, c.wanted);
        EXPECT_EQ(view.halfHeight, c.wantedSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, Framing,
    ::testing::Values(
        FrameCase{"AFightOnTheFloorInTheMiddleStaysAsItIs", kNight, kWide, {0.0f, -1.0f}, 11.0f,
                  {{-3.0f, -8.5f}, {3.0f, -8.5f}}, true, true},
        FrameCase{"AcrossTheSplitLineStaysAsItIs", kNight, kWide, {0.0f, 0.0f}, 11.0f,
                  {{-2.0f, 0.5f}, {2.0f, -0.5f}}, true, true},
        FrameCase{"AtTheRightWallStopsShortOfIt", kNight, kWide, {15.0f, -6.0f}, 11.0f,
                  {{16.5f, -8.5f}, {14.0f, -8.5f}}, true, false},
        FrameCase{"AtTheLeftWallStopsShortOfIt", kNight, kWide, {-16.0f, -6.0f}, 11.0f,
                  {{-17.5f, -8.5f}, {-15.0f, -8.5f}}, true, false},
        FrameCase{"TheOpeningShotIsNarrowedToTheArena", kNight, kWide, {0.0f, 0.0f}, 16.0f,
                  {{-3.0f, -8.0f}, {3.0f, -8.0f}}, true, false},
        FrameCase{"ASmallHallNarrowsTheLevelsZoom", kHall, kWide, {0.0f, -3.0f}, 10.0f,
                  {{-3.0f, -7.0f}, {3.0f, -7.0f}}, true, false},
        FrameCase{"AWidePhoneNarrowsTheZoom", kNight, 19.5f / 9.0f, {0.0f, -4.0f}, 11.0f,
                  {{-3.0f, -8.5f}, {3.0f, -8.5f}}, true, false},
        FrameCase{"NoFightersKeepsTheWallRule", kNight, kWide, {30.0f, 30.0f}, 11.0f, {}, true, false},
        FrameCase{"LyingOnTheCeilingStaysBelowTheHud", kNight, kWide, {0.0f, 9.0f}, 11.0f,
                  {{0.0f, 9.7f}, {3.0f, 9.4f}}, false, false},
        FrameCase{"CeilingAndFloorAtOnceZoomOut", kNight, kWide, {0.0f, 0.0f}, 11.0f,
                  {{-2.0f, 9.6f}, {2.0f, -9.6f}}, false, false},
        FrameCase{"OppositeCornersZoomOut", kHall, kWide, {0.0f, 0.0f}, 8.8f, {{-13.5f, -8.5f}, {13.5f, 8.5f}},
                  false, false}),
    testing_support::CaseName{});

// When the fighters need a wider view than the walls allow, it widens only as far as they need.
TEST(Framing, WidensNoFurtherThanTheFightersNeed) {
    std::vector<Vec2> fighters{{-2.0f, 9.0f}, {2.0f, -9.0f}};
    View view = camera_framing::frame({{0.0f, 0.0f}, 11.0f, kWide}, fighters, kNight, kFight);
    // Solves 2 * h * (1 - bottom - top) = 18, the height between the two fighters: 18 / (2 *
    // 0.762) = 11.81. They are just 4 apart in x, so height alone sets the zoom.
    float needed = 18.0f / (2.0f * (1.0f - kFight.bottom - kFight.top));
    EXPECT_NEAR(view.halfHeight, needed, 0.01f);
    // A point 0.05 higher is already outside, so the fighter lies on the edge of the area.
    EXPECT_FALSE(camera_framing::insideSafeArea({0.0f, 9.05f}, view, kFight)) << "no slack above the ceiling fighter";
}

}  // namespace
