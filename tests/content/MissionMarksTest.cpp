// The mark of a mission not met: before the fight (the mission panel) it is still to do and
// shows a neutral ring; after it (the end screen) it was not met and shows a cross.
#include <gtest/gtest.h>

#include <string>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/UiIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/modes/MatchFixture.h"

namespace {

TEST(MissionMarks, PendingBeforeTheFightAndACrossAfterIt) {
    testing_support::QuietLog quiet;
    match_test::MemoryStore store;
    engine::Engine e;
    registerVocabulary(e);
    engine::GameObject* canvas = e.createObject("Canvas");
    screens::rectOf(canvas);
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* before = screens::buildMissionPanel(canvas);
    engine::GameObject* after = screens::filled(canvas, "EndRows");
    screens::missionRow(after, "mes1", 0.0f);
    for (const char* row : {"missA", "missB", "missC"}) {
        engine::GameObject* mark = nullptr;
        for (engine::GameObject* o : e.allObjects()) {
            if (o && o->name() == row) mark = o->findChild("completedMission/checkX");
        }
        ASSERT_NE(mark, nullptr) << row;
        EXPECT_EQ(mark->getComponent<UiIcon>()->kind, IconKind::Pending) << row << ": still to do, not failed";
        EXPECT_TRUE(mark->activeSelf()) << row << ": shown while the mission is not met";
    }
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(after->findChild("mes1/completedMission/checkX")->getComponent<UiIcon>()->kind, IconKind::Cross);
}

}  // namespace
