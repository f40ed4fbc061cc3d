// The game-speed slider: shows the stored speed at start and stores every change rounded to
// one decimal place, with the localized caption.
#include "modes/SpeedgameScript.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "settings/Languages.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::PlayerPrefs;

namespace {

// Members are destroyed in reverse order, so the engine and the objects it made go before the
// store and the saved statics. The three pointers stay null until build() runs, so each test calls
// it first.
struct SpeedSlider : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    engine::Engine engine;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    SpeedgameScript* script = nullptr;

    // The language and the stored speed are set before the script exists, because the first check
    // of each test is on what the script shows at start. Saving here leaves no pending write
    // behind, which the start-up test relies on.
    void build(float stored, const char* language = "DefaultLanguage") {
        Languages::choose(language);
        PlayerPrefs::SetFloat("GAMESPEED", stored);
        PlayerPrefs::Save();
        engine.beginConstruction();
        engine::GameObject* o = engine.createObject("sldGameSpeed");
        o->addComponent<engine::RectTransform>();
        slider = o->addComponent<engine::Slider>();
        slider->minValue = 0.5f;
        slider->maxValue = 2.0f;
        text = engine.createObject("txtGameSpeed")->addComponent<engine::Text>();
        script = o->addComponent<SpeedgameScript>();
        script->slider = slider;
        script->txtInfo = text;
        // The listener drops the slider's new value, since onChangeValue() takes no argument. It
        // captures the fixture, which outlives the engine that owns the slider.
        slider->onValueChanged.addListener([this](float) { script->onChangeValue(); });
        engine.endConstruction();
        engine.frame();
    }
};

TEST_F(SpeedSlider, ShowsTheStoredSpeedAtStartWithoutStoringIt) {
    build(1.5f);
    EXPECT_EQ(slider->value(), 1.5f);
    EXPECT_EQ(text->text(), "Sensitivity: 1.5");
    // build() has already saved its own write, so a pending one here could come only from the
    // script's start or the first frame.
    EXPECT_FALSE(store.store().hasUnsavedWrites());
}

TEST_F(SpeedSlider, TheCaptionIsLocalized) {
    build(1.0f, "ChineseSimplified");
    slider->setValue(1.27f);
    EXPECT_EQ(text->text(), "灵敏度: 1.3");
}

struct MoveCase {
    const char* name;
    float moved;
    float stored;
    const char* shown;
};

struct SpeedSliderMoves : SpeedSlider, ::testing::WithParamInterface<MoveCase> {};

TEST_P(SpeedSliderMoves, StoreTheRoundedValueAndShowIt) {
    build(1.0f);
    EXPECT_EQ(text->text(), "Sensitivity: 1");
    slider->setValue(GetParam().moved);
    EXPECT_EQ(text->text(), std::string("Sensitivity: ") + GetParam().shown);
    store.reopen();
    // The comparison is exact, so the stored number must be the very float that the literal gives,
    // such as 1.3f, and not a near neighbour.
    EXPECT_EQ(PlayerPrefs::GetFloat("GAMESPEED"), GetParam().stored) << "saved";
}

// 1.25 is exact in binary: ten times it is 12.5, a true tie that goes to the even 12, so 1.2,
// where rounding halves up would give 1.3. For 1.35 the tenths are about 13.5 and go to 14, so
// 1.4.
INSTANTIATE_TEST_SUITE_P(Moves, SpeedSliderMoves,
                         ::testing::Values(MoveCase{"AboveHalf", 1.27f, 1.3f, "1.3"},
                                           MoveCase{"HalfToEvenDown", 1.25f, 1.2f, "1.2"},
                                           MoveCase{"HalfToEvenUp", 1.35f, 1.4f, "1.4"},
                                           MoveCase{"Whole", 2.0f, 2.0f, "2"}),
                         testing_support::CaseName{});

}  // namespace
