// Stored controls in a headless run: bindings stored by an earlier run are read back at start
// and steer the fight (a remapped pause key pauses it, the old one no longer does), and the
// pause panel shows the controls of the device last used, changing while it stays open.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/input/ControlBindings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/StoredKeys.h"
#include "tests/app/MenuSessionFixture.h"

namespace {

using engine::BindingDevice;
using engine::ControlAction;

struct ControlsRun : menu_session::MenuSessionFixture {
    // Writes the bindings into the data folder's store as an earlier run would have.
    void storeBindings(const engine::ControlBindings& bindings) {
        std::unique_ptr<engine::KeyValueStore> store = engine::openPlayerStore(options.dataDir);
        ASSERT_NE(store, nullptr);
        store->setString(StoredKeys::CONTROLS, bindings.toText());
        ASSERT_TRUE(store->save());
    }
    static bool paused(engine::Engine& e) { return panelShown(e, "PausePanel"); }
};

TEST_F(ControlsRun, StoredBindingsSteerTheFightAndThePausePanelFollowsTheDevice) {
    engine::ControlBindings bindings = engine::ControlBindings::defaults();
    ASSERT_EQ(bindings.bindKey({BindingDevice::Keyboard, 0, ControlAction::Back, 0}, SDL_SCANCODE_P).outcome,
              engine::BindResult::Outcome::Bound);
    storeBindings(bindings);
    options.scene = "Classic_1";
    input(R"({"frame": 56, "click": "btnDone"}, {"frame": 70, "click": "btnStartMission"},
             {"frame": 400, "key": "Escape"}, {"frame": 420, "key": "P"},
             {"frame": 440, "key": "gamepad x"},
             {"frame": 460, "pointer": "down", "x": 8, "y": 8}, {"frame": 461, "pointer": "up", "x": 8, "y": 8})");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 400)) << "the fight runs";
    ASSERT_TRUE(runUntil(session, [&] { return e.time().frameCount() >= 410; }, 420));
    EXPECT_FALSE(paused(e)) << "Escape is no longer the pause key";
    ASSERT_TRUE(runUntil(session, [&] { return paused(e); }, 20)) << "the stored pause key pauses";
    EXPECT_TRUE(objectShown(e, "ControlsKeyboard"));
    EXPECT_FALSE(objectShown(e, "ControlsTouch"));
    EXPECT_FALSE(objectShown(e, "btnJoyLeft"));
    ASSERT_TRUE(runUntil(session, [&] { return objectShown(e, "ControlsGamepad"); }, 30)) << "a pad press";
    EXPECT_FALSE(objectShown(e, "ControlsKeyboard"));
    ASSERT_TRUE(runUntil(session, [&] { return objectShown(e, "ControlsTouch"); }, 30)) << "a touch";
    EXPECT_FALSE(objectShown(e, "ControlsGamepad"));
    EXPECT_TRUE(paused(e));
    ASSERT_TRUE(session.finish(0));

    nlohmann::json r = report();
    EXPECT_EQ(r["controls"]["device"], "touch");
    EXPECT_EQ(r["controls"]["bindings"][0]["keyboard"]["back"], nlohmann::json::array({"P", ""}));
    EXPECT_EQ(r["controls"]["bindings"][1]["gamepad"]["confirm"], nlohmann::json::array({"a", ""}));
    EXPECT_EQ(r["settings"]["language"], "DefaultLanguage");
}

// Stored bindings that do not read leave the defaults.
TEST_F(ControlsRun, UnreadableStoredBindingsLeaveTheDefaults) {
    {
        std::unique_ptr<engine::KeyValueStore> store = engine::openPlayerStore(options.dataDir);
        store->setString(StoredKeys::CONTROLS, "key 0 moveUp 0 NoSuchKey\n");
        ASSERT_TRUE(store->save());
    }
    input("");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.finish(0));
    EXPECT_EQ(report()["controls"]["bindings"][0]["keyboard"]["moveUp"], nlohmann::json::array({"W", "Up"}));
}

}  // namespace
