// A level scene names the mode and level being played: "Level n" on the fight's layer and
// the mode's localized name with n on the pause panel and the end screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelStart.h"
#include "content/Scenes.h"
#include "engine/ui/Text.h"
#include "frame/RAMMode.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

struct LevelCaptions : FighterFixture {
    testing_support::InstalledStore store;
    LevelCaptions() { registerScenes(engine); }

    // The texts of every label of that name, shown or not, in creation order.
    std::vector<std::string> labels(const char* name) const {
        std::vector<std::string> texts;
        for (engine::GameObject* o : engine.allObjects()) {
            if (!o || o->name() != name) continue;
            if (auto* text = o->getComponent<engine::Text>()) texts.push_back(text->text());
        }
        return texts;
    }
};

TEST_F(LevelCaptions, NameTheModeAndLevelInTheTableLanguage) {
    Languages::isInitLanguages = true;
    Localization1::localizationLoaded = true;
    Localization1::dictionary = {};
    Localization1::Set("Classic", "经典");
    Localization1::Set("Level ", "关卡 ");
    prepareLevelStart("Classic", 3);
    ASSERT_TRUE(engine.loadSceneNow("Classic_3"));
    engine.frame();
    EXPECT_EQ(labels("txtLevel"), std::vector<std::string>{"关卡 3"});
    EXPECT_EQ(labels("txtMode"), (std::vector<std::string>{"经典 3", "经典 3"})) << "pause panel and end screen";
}

TEST_F(LevelCaptions, TwoPlayerMatchesHaveNone) {
    ASSERT_TRUE(engine.loadSceneNow("2 Player"));
    engine.frame();
    EXPECT_TRUE(labels("txtLevel").empty());
    EXPECT_TRUE(labels("txtMode").empty());
}

}  // namespace
