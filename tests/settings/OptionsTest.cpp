// The options panel on a headless engine: each switch shows the stored state, a press flips
// it, stores it and has the audio controller apply it; the joystick side shows and stores
// the chosen layout; the tabs show one page at a time, and the slow-motion choice lights the
// stored value and stores a press.
#include <gtest/gtest.h>

#include <string>

#include "content/screens/OptionsPanel.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/OptionChil.h"
#include "settings/OptionManager.h"
#include "settings/PlayOptions.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::PlayerPrefs;

// Member order matters here. The store and the saved statics are declared before the engine, and
// members are destroyed in reverse, so the engine and its objects go while both are still in
// place. The input and UI systems take a reference to the engine and so must follow it.
struct OptionsScreen {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};
    MusicAndSoundMan* audio = nullptr;
    // Counts calls of the panel's back callback. That callback captures `this`, so a screen must
    // stay at the address where it was built.
    int backs = 0;

    // `stored` runs before the panel is made, to seed the store.
    template <class Seed>
    explicit OptionsScreen(Seed stored) {
        registerVocabulary(engine);
        stored();
        input.setOutputSize(1920, 1080);
        engine.beginConstruction();
        audio = engine.createObject("MusicAndSoundMan")->addComponent<MusicAndSoundMan>();
        engine::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        screens::buildOptionsPanel(canvas, [this] { ++backs; });
        engine.endConstruction();
        // One frame runs before the constructor returns, so a test's first check sees the panel
        // after a full update, as its later checks do after click().
        engine.frame();
    }
    OptionsScreen() : OptionsScreen([] {}) {}

    // Scans the engine's objects in order, skips null entries and returns the first match. A name
    // used twice would hide the later object, so the names looked up here have to be unique.
    engine::GameObject* find(const std::string& name) const {
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) return o;
        }
        return nullptr;
    }
    // Splits the path at its first slash: "btnMusic/On" finds btnMusic anywhere in the engine,
    // then its child "On". Without a slash the whole path is the name. An object that does not
    // exist reads as not shown, the same as a hidden one, and a shown child needs its parents
    // active too.
    bool shown(const std::string& path) const {
        auto slash = path.find('/');
        engine::GameObject* o = find(path.substr(0, slash));
        if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
        return o && o->activeInHierarchy();
    }
    // The result is taken before the frame and the frame runs even when the click is refused, so
    // shown() can be asked straight after a click.
    engine::ClickResult click(const char* name) {
        engine::ClickResult result = engine::clickByName(engine, name);
        engine.frame();
        return result;
    }
};

// One on/off switch: its button, the key it stores under and the flag it drives. The key is a
// view, so it must point at text that outlives the table.
struct SwitchCase {
    const char* name;
    const char* button;
    std::string_view key;
    bool MusicAndSoundMan::*applied;  // null: the vibration flag
};

// Reads the flag the running game holds, not the store, so a press that stores its value without
// applying it fails the test.
bool applied(const OptionsScreen& s, const SwitchCase& c) {
    return c.applied ? s.audio->*c.applied : BadLogic::isVibration;
}

class Switch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switch, ShowsTheStoredStateAndAPressStoresAndAppliesTheOther) {
    const SwitchCase& c = GetParam();
    struct Stored {
        int value;  // -1: never written, reads 0
        bool on;
    };
    // Exactly 1 means on. A stored 2 is off, which rules out reading the value as "not zero", and
    // -1 skips the write so that the key stays absent.
    for (Stored stored : {Stored{1, true}, Stored{0, false}, Stored{-1, false}, Stored{2, false}}) {
        SCOPED_TRACE(stored.value);
        OptionsScreen s([&] {
            if (stored.value >= 0) PlayerPrefs::SetInt(c.key, stored.value);
        });
        std::string face = std::string(c.button) + "/";
        EXPECT_EQ(s.shown(face + "On"), stored.on);
        EXPECT_EQ(s.shown(face + "Off"), !stored.on);

        // Two presses, away from the stored state and back. Starting from a stored 2, shown as
        // off, the first press stores 1 and the second 0, so the odd value is replaced and does
        // not return.
        for (bool expected : {!stored.on, stored.on}) {
            ASSERT_EQ(s.click(c.button), engine::ClickResult::Clicked);
            EXPECT_EQ(PlayerPrefs::GetInt(c.key), expected ? 1 : 0);
            EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites()) << "saved at once";
            EXPECT_EQ(applied(s, c), expected) << "the audio controller applied the new value";
            EXPECT_EQ(s.shown(face + "On"), expected);
            EXPECT_EQ(s.shown(face + "Off"), !expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, Switch,
                         ::testing::Values(SwitchCase{"Music", "btnMusic", StoredKeys::MUSIC, &MusicAndSoundMan::isMusic},
                                           SwitchCase{"Sound", "btnSound", StoredKeys::SOUND, &MusicAndSoundMan::isSound},
                                           SwitchCase{"Vibration", "btnVibration", StoredKeys::VIBRATION, nullptr}),
                         testing_support::CaseName{});

// Vibration is left unwritten on purpose: its key must still be absent at the end, which shows
// that neither building the panel nor pressing another switch writes a default for it.
TEST(Switches, OneLeavesTheOthersStored) {
    OptionsScreen s([] {
        PlayerPrefs::SetInt(StoredKeys::MUSIC, 1);
        PlayerPrefs::SetInt(StoredKeys::SOUND, 1);
    });
    s.click("btnSound");
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::MUSIC), 1);
    EXPECT_TRUE(s.audio->isMusic) << "music plays on with the sound off";
    EXPECT_FALSE(s.audio->isSound);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::VIBRATION));
}

struct SideCase {
    const char* name;
    int stored;  // -1: never written
    bool right;
};

class JoystickSide : public ::testing::TestWithParam<SideCase> {};

// The chosen side's button shows its lit face, the other one its plain face.
TEST_P(JoystickSide, ShowsTheStoredSide) {
    const SideCase& c = GetParam();
    OptionsScreen s([&] {
        if (c.stored >= 0) PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, c.stored);
    });
    // The lookup is used unchecked, so the panel must hold an object named JoystickSide that
    // carries the OptionManager.
    auto* manager = s.find("JoystickSide")->getComponent<OptionManager>();
    EXPECT_EQ(manager->joyRight(), c.right);
    // Both faces of both buttons are checked, because a button with two lit faces or none would
    // pass a check of the chosen face alone.
    EXPECT_EQ(s.shown("btnJoySideLeft/Chosen"), !c.right);
    EXPECT_EQ(s.shown("btnJoySideLeft/Choose"), c.right);
    EXPECT_EQ(s.shown("btnJoySideRight/Chosen"), c.right);
    EXPECT_EQ(s.shown("btnJoySideRight/Choose"), !c.right);
}

// An absent key reads like 0, the left side. The 7 reads like 1, the right side, so here an
// unexpected value is not treated as absent.
INSTANTIATE_TEST_SUITE_P(Options, JoystickSide,
                         ::testing::Values(SideCase{"Absent", -1, false}, SideCase{"Left", 0, false},
                                           SideCase{"Right", 1, true}, SideCase{"AnyOtherValue", 7, true}),
                         testing_support::CaseName{});

TEST(JoystickSideChoice, EachPressStoresTheChosenSideAndShowsIt) {
    OptionsScreen s;
    // Each button is pressed twice in a row. The second press must keep the side, unlike the
    // switches, where a second press flips the value back.
    const std::pair<const char*, int> presses[] = {
        {"btnJoySideRight", 1}, {"btnJoySideRight", 1}, {"btnJoySideLeft", 0}, {"btnJoySideLeft", 0}};
    for (auto [button, stored] : presses) {
        SCOPED_TRACE(button);
        ASSERT_EQ(s.click(button), engine::ClickResult::Clicked);
        // Despite the key's name, 1 stands for the right side and 0 for the left.
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), stored);
        EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
        EXPECT_EQ(s.shown("btnJoySideRight/Chosen"), stored == 1);
        EXPECT_EQ(s.shown("btnJoySideLeft/Chosen"), stored == 0);
    }
}

// The count must be exactly 1: a callback run twice for one press would hand back twice.
TEST(OptionsBack, HidesThePanelAndHandsBack) {
    OptionsScreen s;
    ASSERT_EQ(s.click("btnOptionsBack"), engine::ClickResult::Clicked);
    EXPECT_FALSE(s.shown("OptionsPanel"));
    EXPECT_EQ(s.backs, 1);
}

// Buttons on the page that is not open answer Hidden instead of being clicked, and this is checked
// from both pages. The tab buttons stay clickable whichever page is open.
TEST(OptionsPages, TheTabsShowOnePageAtATime) {
    OptionsScreen s;
    EXPECT_TRUE(s.shown("PageSoundPlay"));
    EXPECT_FALSE(s.shown("PageFightView"));
    EXPECT_TRUE(s.shown("btnTabSoundPlay/Chosen"));
    EXPECT_EQ(s.click("btnSlowOff"), engine::ClickResult::Hidden) << "its page is not shown";
    ASSERT_EQ(s.click("btnTabFightView"), engine::ClickResult::Clicked);
    EXPECT_FALSE(s.shown("PageSoundPlay"));
    EXPECT_TRUE(s.shown("PageFightView"));
    EXPECT_TRUE(s.shown("btnTabFightView/Chosen"));
    EXPECT_FALSE(s.shown("btnTabSoundPlay/Chosen"));
    EXPECT_EQ(s.click("btnMusic"), engine::ClickResult::Hidden);
    ASSERT_EQ(s.click("btnTabSoundPlay"), engine::ClickResult::Clicked);
    EXPECT_TRUE(s.shown("PageSoundPlay"));
}

// `lit` names the button expected to show its Chosen face when the panel opens with `stored` in
// the store.
struct SlowCase {
    const char* name;
    int stored;  // -1: absent
    const char* lit;
};

class SlowMotionRow : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowMotionRow, LightsTheStoredChoiceAndStoresAPress) {
    const SlowCase& c = GetParam();
    OptionsScreen s([&] {
        if (c.stored >= 0) PlayerPrefs::SetInt(StoredKeys::SLOWMOTION, c.stored);
    });
    // The slow-motion row sits on the fight-view page, which is closed at first. Without this
    // click its faces would all read as not shown and its buttons would answer Hidden.
    ASSERT_EQ(s.click("btnTabFightView"), engine::ClickResult::Clicked);
    for (const char* button : {"btnSlowEveryHit", "btnSlowKillsOnly", "btnSlowOff"}) {
        SCOPED_TRACE(button);
        // Compared as a string, since comparing the two char pointers would compare addresses, not
        // text.
        bool lit = std::string(button) == c.lit;
        EXPECT_EQ(s.shown(std::string(button) + "/Chosen"), lit);
        EXPECT_EQ(s.shown(std::string(button) + "/Choose"), !lit);
    }
    // All three buttons are pressed in each case, so one of the presses may land on the choice
    // that is already stored or lit; it must still end stored and lit.
    const std::pair<const char*, PlayOptions::SlowMotion> presses[] = {
        {"btnSlowKillsOnly", PlayOptions::SlowMotion::KillsOnly},
        {"btnSlowOff", PlayOptions::SlowMotion::Off},
        {"btnSlowEveryHit", PlayOptions::SlowMotion::EveryHit}};
    for (auto [button, choice] : presses) {
        SCOPED_TRACE(button);
        ASSERT_EQ(s.click(button), engine::ClickResult::Clicked);
        EXPECT_EQ(PlayOptions::slowMotion(), choice);
        EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
        EXPECT_TRUE(s.shown(std::string(button) + "/Chosen"));
    }
}

// Absent and 9 both fall back to EveryHit, so an unknown number is treated as if nothing had been
// stored.
INSTANTIATE_TEST_SUITE_P(Options, SlowMotionRow,
                         ::testing::Values(SlowCase{"Absent", -1, "btnSlowEveryHit"},
                                           SlowCase{"KillsOnly", 1, "btnSlowKillsOnly"},
                                           SlowCase{"Off", 2, "btnSlowOff"},
                                           SlowCase{"AnyOtherValue", 9, "btnSlowEveryHit"}),
                         testing_support::CaseName{});

// The kill replay is on before anything is stored; the interface size lights the stored
// scale; each press stores its value.
TEST(OptionsChoices, KillReplayAndInterfaceSizeShowAndStoreTheOption) {
    OptionsScreen s;
    ASSERT_EQ(s.click("btnTabFightView"), engine::ClickResult::Clicked);
    EXPECT_TRUE(s.shown("btnKillReplayOn/Chosen")) << "on while nothing is stored";
    EXPECT_TRUE(s.shown("btnUiScale100/Chosen"));
    // Off is pressed first because the replay starts on; pressing On first would prove nothing
    // about the button.
    ASSERT_EQ(s.click("btnKillReplayOff"), engine::ClickResult::Clicked);
    EXPECT_FALSE(PlayOptions::killReplay());
    EXPECT_TRUE(s.shown("btnKillReplayOff/Chosen"));
    ASSERT_EQ(s.click("btnKillReplayOn"), engine::ClickResult::Clicked);
    EXPECT_TRUE(PlayOptions::killReplay());
    // Scale 100 is lit before any press, so it has to go dark as soon as another size is chosen.
    // The second press moves from 150 to 125 without passing through 100.
    for (auto [button, scale] : {std::pair{"btnUiScale150", 150}, std::pair{"btnUiScale125", 125}}) {
        SCOPED_TRACE(button);
        ASSERT_EQ(s.click(button), engine::ClickResult::Clicked);
        EXPECT_EQ(PlayOptions::uiScale(), scale);
        EXPECT_TRUE(s.shown(std::string(button) + "/Chosen"));
        EXPECT_FALSE(s.shown("btnUiScale100/Chosen"));
    }
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
}

// `read` is the getter the game uses, so the test follows the option from the button to its reader
// without naming the key.
struct PlaySwitchCase {
    const char* name;
    const char* button;
    bool (*read)();
};

class PlaySwitch : public ::testing::TestWithParam<PlaySwitchCase> {};

// Reduce motion and the colour-blind sides: a press flips the option the game reads.
TEST_P(PlaySwitch, APressFlipsTheOption) {
    const PlaySwitchCase& c = GetParam();
    OptionsScreen s;
    ASSERT_EQ(s.click("btnTabFightView"), engine::ClickResult::Clicked);
    EXPECT_FALSE(c.read());
    EXPECT_TRUE(s.shown(std::string(c.button) + "/Off"));
    ASSERT_EQ(s.click(c.button), engine::ClickResult::Clicked);
    EXPECT_TRUE(c.read());
    EXPECT_TRUE(s.shown(std::string(c.button) + "/On"));
    // The second press must bring the option back to off, which tells a flip from a button that
    // merely turns it on.
    ASSERT_EQ(s.click(c.button), engine::ClickResult::Clicked);
    EXPECT_FALSE(c.read());
}

INSTANTIATE_TEST_SUITE_P(Options, PlaySwitch,
                         ::testing::Values(PlaySwitchCase{"ReduceMotion", "btnReduceMotion", &PlayOptions::reduceMotion},
                                           PlaySwitchCase{"ColourBlind", "btnColourBlind",
                                                          &PlayOptions::colourBlindPalette}),
                         testing_support::CaseName{});

}  // namespace
