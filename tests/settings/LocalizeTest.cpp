/*
 * Checks how a Localize component turns its key into what the player sees, looking the key up in
 * the static table held by Localization1. The fixture refills that table before each test; a test
 * then makes an object, adds a Text or Image first and Localize last, and reads the result from
 * that neighbour.
 */
#include "settings/Localize.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace {

struct LocalizeOnObjects : ::testing::Test {
    // Declared before the engine, so it is destroyed after the engine.
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    engine::Engine engine;

    LocalizeOnObjects() {
        Localization1::dictionary.clear();
        Localization1::localizationLoaded = true;
        Localization1::Set("伤害", "Damage");
        // The picture folder is itself a table entry: its value goes in front of the text found
        // for an image's key, so "logo" ends as "Images/English/title".
        Localization1::Set("FilePath", "Images/English/");
        Localization1::Set("logo", "title");
    }
};

TEST_F(LocalizeOnObjects, ALabelShowsItsKeysTextFromCreationOn) {
    engine::GameObject* label = engine.createObject("txtDamage");
    auto* text = label->addComponent<engine::Text>();
    label->addComponent<Localize>("伤害");
    EXPECT_EQ(text->text(), "Damage");

    Localization1::Set("伤害", "Hurt");
    engine.frame();
    EXPECT_EQ(text->text(), "Damage") << "texts are applied once, when their objects are made";
}

TEST_F(LocalizeOnObjects, AMissingKeyShowsTheKeyItself) {
    engine::GameObject* label = engine.createObject("txtMission");
    auto* text = label->addComponent<engine::Text>();
    label->addComponent<Localize>("杀死所有的敌人");
    EXPECT_EQ(text->text(), "杀死所有的敌人");
    EXPECT_TRUE(engine::Log::contains("[Localization] Could not find the key 杀死所有的敌人"));
}

TEST_F(LocalizeOnObjects, AnImageTakesThePictureUnderTheTablesFolder) {
    engine::GameObject* picture = engine.createObject("imgTitle");
    auto* image = picture->addComponent<engine::Image>();
    auto* localize = picture->addComponent<Localize>("logo");
    EXPECT_EQ(localize->filePath, "Images/English/");
    EXPECT_EQ(image->texture, "Images/English/title");
}

TEST_F(LocalizeOnObjects, ALabelWinsOverAnImageAndAPlainObjectIsLeftAlone) {
    engine::GameObject* both = engine.createObject("both");
    // The image is added first, so simply taking the first component on the object would fail
    // here.
    auto* image = both->addComponent<engine::Image>();
    auto* text = both->addComponent<engine::Text>();
    both->addComponent<Localize>("伤害");
    EXPECT_EQ(text->text(), "Damage");
    EXPECT_TRUE(image->texture.empty());

    auto* plain = engine.createObject("plain")->addComponent<Localize>("伤害");
    EXPECT_TRUE(plain->filePath.empty());
}

}  // namespace
