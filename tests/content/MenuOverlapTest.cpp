// Widgets of the real menu that used to overlap, checked where they lie on narrow, common and
// wide outputs: the level list's card and the coin badge, a locked level's lock and its stars,
// the title's fighters and its corner tiles, a spent reward's tick and the icon beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "content/menu/FighterPose.h"
#include "content/screens/UiIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "modes/LevelManager.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "modes/StartManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Pixel sizes from 4:3 (1024 by 768) to about 2.37:1 (2560 by 1080). The tests locate the same
// running menu again for each size, so one session serves them all.
const Vec2 kOutputs[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}};

// The casts drop the decimals std::to_string prints for a float, so {1280, 720} reads "1280x720"
// in a failure.
std::string named(Vec2 output) {
    return std::to_string(static_cast<int>(output.x)) + "x" + std::to_string(static_cast<int>(output.y));
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: x ranges 0 to
// 10 and 10 to 20 fail b.min.x < a.max.x.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A shape's extent whatever its rotation: the circle around it.
struct Round {
    Vec2 center;
    float radius;
};
// Half the diagonal is the radius: a shape of 6 by 8 gets 5, which holds it at any angle.
Round around(const engine::ShapeItem& s) { return {s.center, 0.5f * std::hypot(s.size.x, s.size.y)}; }

// Clamping the centre into the rectangle gives the rectangle's nearest point, and the circle
// touches when that point is closer than the radius. A centre inside clamps to itself, so its
// distance is 0. A circle at the origin with radius 5 does not touch a rectangle whose nearest
// corner is (3, 4), since 5 is not below 5.
bool touches(const Round& r, const Rect& rect) {
    float x = std::clamp(r.center.x, rect.min.x, rect.max.x);
    float y = std::clamp(r.center.y, rect.min.y, rect.max.y);
    return std::hypot(r.center.x - x, r.center.y - y) < r.radius;
}

struct MenuOverlap : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    // Declared last so that it is destroyed first, while the data folder and the kept statics
    // still exist.
    std::unique_ptr<GameSession> session;

    MenuOverlap() {
        // Called before the session is built, so the pointers are handed over as they stood before
        // this menu could set them.
        statics.keep(SelectModeManager::Instance, SelectModeScript::Instance, LevelManager::Instance,
                     StartManager::Instance);
        Options options;
        // A folder of its own gives each test a new profile, which the locked second level depends
        // on.
        options.dataDir = data.path().string();
        options.scene = "MainMenu";
        session = std::make_unique<GameSession>(options, true, nullptr);
        // A fatal assertion returns from its function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(session->ok());
        for (int i = 0; i < 5; ++i) session->frame();
    }
    engine::Engine& e() { return session->engine(); }
    // The first object of that name, shown or hidden, then the path below it.
    GameObject* find(const std::string& path) {
        std::string first = path.substr(0, path.find('/'));
        GameObject* o = nullptr;
        // Walks every object so that hidden ones are found too; null entries are skipped, and the
        // first match wins when a name repeats.
        for (GameObject* candidate : e().allObjects()) {
            if (candidate && candidate->name() == first) {
                o = candidate;
                break;
            }
        }
        // Only the first name is searched for globally; the rest goes to findChild in one piece,
        // so "GUISelect/Card" looks for "Card" below "GUISelect".
        if (o && path.find('/') != std::string::npos) o = o->findChild(path.substr(path.find('/') + 1));
        return o;
    }
    // Gives nothing for a null object or one hidden by itself or by a parent, so callers can tell
    // "not shown" from a place on the output.
    std::optional<engine::UiFrame> frameOf(const GameObject* o, Vec2 output) {
        if (!o || !o->activeInHierarchy()) return std::nullopt;
        return engine::Canvas::locate(*o, output);
    }
    // For widgets that must be visible: a missing one fails the test by its path, and the default
    // rectangle lets the loop go on to the other outputs.
    Rect rectOf(const std::string& path, Vec2 output) {
        std::optional<engine::UiFrame> frame = frameOf(find(path), output);
        EXPECT_TRUE(frame) << path << " is not shown";
        return frame ? frame->pixels() : Rect{};
    }
    // Drives the managers directly instead of clicking through the menu. The level list is opened
    // first, then filled with Classic's levels, and the frames after that let it settle before
    // anything is measured.
    void openLevelList() {
        ASSERT_TRUE(StartManager::Instance && LevelManager::Instance && SelectModeManager::Instance);
        StartManager::Instance->activeLevelManager();
        LevelManager::Instance->_setInfo(SelectModeManager::Instance->GetInfoMode("Classic"));
        for (int i = 0; i < 30; ++i) session->frame();
    }
};

TEST_F(MenuOverlap, TheLevelListsCardLeavesTheCoinBadgeClear) {
    openLevelList();
    for (Vec2 output : kOutputs) {
        EXPECT_FALSE(overlap(rectOf("CoinBadge", output), rectOf("GUISelect/Card", output))) << named(output);
    }
}

TEST_F(MenuOverlap, ALockedLevelShowsItsLockWithoutStarsUnderIt) {
    openLevelList();
    GameObject* reachable = find("btnLevel1");
    ASSERT_NE(reachable, nullptr);
    EXPECT_TRUE(reachable->findChild("Stars")->activeInHierarchy()) << "a playable level shows its star slots";
    GameObject* locked = find("btnLevel2");
    ASSERT_NE(locked, nullptr);
    GameObject* lock = locked->findChild("panelBlock/Lock");
    ASSERT_TRUE(lock && lock->activeInHierarchy()) << "the second level of a new profile is locked";
    for (Vec2 output : kOutputs) {
        // The lock was asserted to be shown above, so its frame can be read without a check.
        Rect at = frameOf(lock, output)->pixels();
        for (int star = 1; star <= 3; ++star) {
            GameObject* slot = locked->findChild("Stars/star" + std::to_string(star));
            std::optional<engine::UiFrame> frame = frameOf(slot, output);
            // A hidden or absent star slot has no frame and passes; only a star that is shown and
            // reaches under the lock fails.
            EXPECT_FALSE(frame && overlap(frame->pixels(), at)) << "star " << star << " at " << named(output);
        }
    }
}

TEST_F(MenuOverlap, TheTitlesFightersStayClearOfItsCornerTiles) {
    GameObject* picture = find("FighterPose");
    ASSERT_NE(picture, nullptr);
    for (Vec2 output : kOutputs) {
        engine::DrawList list;
        list.width = static_cast<int>(output.x);
        list.height = static_cast<int>(output.y);
        std::optional<engine::UiFrame> frame = frameOf(picture, output);
        ASSERT_TRUE(frame) << named(output);
        // Paints into a list of its own at the output's size, so the check sees the shapes really
        // drawn and not just the picture's frame.
        picture->getComponent<FighterPose>()->paint(list, *frame, 0);
        // Without a shape the loop below would pass having checked nothing.
        ASSERT_FALSE(list.shapes().empty());
        Rect rail = rectOf("Rail", output);
        for (const engine::ShapeItem& shape : list.shapes()) {
            EXPECT_FALSE(touches(around(shape), rail)) << "a shape at " << shape.center.x << "," << shape.center.y
                                                       << " reaches the tiles at " << named(output);
        }
    }
}

TEST_F(MenuOverlap, ASpentRewardsTickHidesItsIconWhole) {
    GameObject* cover = find("blockShare");
    ASSERT_NE(cover, nullptr);
    // The cover and its window are switched on by hand instead of spending the reward, because
    // frameOf gives nothing for hidden objects and its results are read unchecked below.
    cover->setActive(true);
    find("GUISocial")->setActive(true);
    GameObject* icon = find("btnShare/Icon");
    ASSERT_NE(icon, nullptr);
    for (Vec2 output : kOutputs) {
        Rect disc = frameOf(cover->findChild("Badge"), output)->pixels();
        // The badge is taken as a circle, so half its width is the radius.
        float radius = 0.5f * disc.size().x;
        engine::DrawList list;
        icon->getComponent<UiIcon>()->paint(list, *frameOf(icon, output), 0);
        ASSERT_FALSE(list.shapes().empty());
        for (const engine::ShapeItem& shape : list.shapes()) {
            // The shape's own extent: a circle's diameter, a bar's length across.
            float reach = 0.5f * std::max(shape.size.x, shape.size.y);
            Vec2 d = shape.center - disc.center();
            // The farthest point of the shape must lie within the disc, give or take half a pixel.
            // With a disc radius of 20, a shape 8 away reaching 12 passes at 20, and one reaching
            // 13 fails at 21.
            EXPECT_LE(std::hypot(d.x, d.y) + reach, radius + 0.5f) << "part of the icon shows beside the tick at "
                                                                  << named(output);
        }
    }
}

}  // namespace
