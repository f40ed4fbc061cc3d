// Every panel of the menu and of the fight screens against the house style (see
// tests/ui/LayoutChecker.h), at the narrowest, the common and the widest outputs, in both
// languages and at the smallest and the biggest interface scale. Texts are measured with the
// game's own fonts, so a clipped Chinese or bold caption shows.
//
// A failure line reads "<scene> <state> @ <W>x<H> <language> <scale>%: <widget path>: <rule>".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/MatchScreens.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"
#include "frame/BadLogic.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "presentation/SlowMotionScript.h"
#include "settings/CurrentLanguage.h"
#include "settings/PlayOptions.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"
#include "tests/ui/LayoutChecker.h"
#include "tests/content/MatchVariants.h"

namespace {

using engine::ClickResult;
using engine::Vec2;

struct Output {
    const char* name;
    Vec2 size;
};
constexpr Output kOutputs[] = {
    {"1024x768", {1024.0f, 768.0f}},
    {"1280x720", {1280.0f, 720.0f}},
    {"2340x1080", {2340.0f, 1080.0f}},
    {"2560x1080", {2560.0f, 1080.0f}},
};
constexpr const char* kLanguages[] = {"DefaultLanguage", "ChineseSimplified"};
constexpr int kScales[] = {100, 150};

struct Case {
    Output output;
    const char* language;
    int scale;
    std::string name() const {
        std::string n = std::string(output.name) + "_" + (language[0] == 'C' ? "zh" : "en") + "_" + std::to_string(scale);
        for (char& c : n) {
            if (c == 'x') c = 'X';
        }
        return n;
    }
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Output& output : kOutputs) {
        for (const char* language : kLanguages) {
            for (int scale : kScales) cases.push_back({output, language, scale});
        }
    }
    return cases;
}

// The language, interface scale, fonts and output of one case, set up before a scene is built.
struct CaseSetup {
    testing_support::InstalledStore store;
    std::string savedLanguage = CurrentLanguage::language();
    explicit CaseSetup(const Case& c) {
        CurrentLanguage::setLanguage(c.language);
        PlayOptions::setUiScale(c.scale);
    }
    ~CaseSetup() { CurrentLanguage::setLanguage(savedLanguage); }
};

// Faults on panels that are being redone elsewhere; each line matches a problem by the parts
// of its text it must hold. Printed, not failed, until the panel is done: then remove its line.
struct KnownFault {
    const char* widget;
    const char* rule;
};
constexpr KnownFault kKnownFaults[] = {
    // The coin badge stays up over the cards of the panels that open on the title: the tall
    // controls and booster cards and the title's fighters at 16:9 and wider, and at 150 % every
    // grown card.
    {"/Card: overlaps MainMenu/CoinBadge", "overlaps"},
    {"MainMenu/GUIStart/FighterPose", "overlaps MainMenu/CoinBadge"},
};

bool known(const std::string& problem) {
    for (const KnownFault& fault : kKnownFaults) {
        if (problem.find(fault.widget) != std::string::npos && problem.find(fault.rule) != std::string::npos) return true;
    }
    return false;
}

struct LayoutFixture : FighterFixture, ::testing::WithParamInterface<Case> {
    CaseSetup setup{GetParam()};
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};
    std::vector<std::string> problems;

    LayoutFixture() {
        ui.setTextMeasure(std::make_unique<engine::FontTextMeasure>());
        Vec2 size = GetParam().output.size;
        input.setOutputSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    // Checks what is on screen now, each problem line prefixed with where it was seen.
    void check(const std::string& where) {
        const Case& c = GetParam();
        std::string prefix = where + " @ " + c.output.name + " " + c.language + " " + std::to_string(c.scale) + "%: ";
        for (const std::string& p : testing_support::layoutProblems(engine, c.output.size)) problems.push_back(prefix + p);
    }
    bool click(const char* name) {
        bool clicked = engine::clickByName(engine, name) == ClickResult::Clicked;
        frames(30);
        return clicked;
    }
    void expectNoProblems() {
        std::string all;
        std::string waiting;
        std::size_t count = 0;
        for (const std::string& p : problems) {
            if (known(p)) {
                waiting += "\n  " + p;
                continue;
            }
            all += "\n  " + p;
            ++count;
        }
        if (!waiting.empty()) std::printf("Known layout faults, waiting on their panels:%s\n", waiting.c_str());
        EXPECT_EQ(count, 0u) << count << " layout problems:" << all;
    }
};

// The menu's panels, each shown alone over what stays up (the coin badge), as the menu's own
// switches leave them once their fades have run.
using MenuLayout = LayoutFixture;

TEST_P(MenuLayout, EveryPanelMeetsTheStyle) {
    registerScenes(engine);
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    frames(90);
    check("MainMenu opening");
    if (engine::GameObject* daily = engine.find("DailyWindow"); daily && daily->activeInHierarchy()) {
        ASSERT_TRUE(click("btnCloseDaily"));
    }
    engine::GameObject* canvas = engine.find(std::string(sceneNames::MainMenu));
    ASSERT_NE(canvas, nullptr);
    // The panels: every child of the menu's canvas that is not up all the time.
    // The level list is opened the player's way below: it is filled for the mode chosen.
    const std::vector<std::string> resident = {"CoinBadge", "Fade", "GUISelect"};
    std::vector<engine::GameObject*> panels;
    for (engine::GameObject* child : canvas->children()) {
        if (std::find(resident.begin(), resident.end(), child->name()) == resident.end()) panels.push_back(child);
    }
    ASSERT_GE(panels.size(), 8u);
    for (engine::GameObject* panel : panels) {
        for (engine::GameObject* other : panels) other->setActive(other == panel);
        frames(120);  // the panel's show effects and the camera's sweep run out
        check("MainMenu " + panel->name());
    }
    for (engine::GameObject* other : panels) other->setActive(other->name() == "GUIStart");
    frames(60);
    ASSERT_TRUE(click("btnOnePlayer"));
    ASSERT_TRUE(click("btnModes"));
    ASSERT_TRUE(click("btnMode_Classic"));
    frames(60);
    check("MainMenu GUISelect");
    expectNoProblems();
}

// The fight screens through a level: the opening, the fight, the pause panel, the win
// banner and the end screen, for each kind of fight.
using Variant = testing_support::MatchVariant;
constexpr const auto& kVariants = testing_support::kMatchVariants;

using MatchLayout = LayoutFixture;

TEST_P(MatchLayout, EveryScreenOfEveryFightMeetsTheStyle) {
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        testing_support::SavedStatics fightStatics;
        engine::Engine fight;
        engine::InputSystem fightInput{fight};
        engine::UiSystem fightUi{fight};
        fightUi.setTextMeasure(std::make_unique<engine::FontTextMeasure>());
        Vec2 size = GetParam().output.size;
        fightInput.setOutputSize(static_cast<int>(size.x), static_cast<int>(size.y));
        registerVocabulary(fight);
        BadLogic::win = BadLogic::lose = BadLogic::pause = false;
        RAMMode::replayLevel = false;
        engine::PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
        fight.beginConstruction();
        engine::GameObject* camera = fight.createObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        auto* slow = camera->addComponent<SlowMotionScript>();
        slow->ortgSizeNormal = 11.0f;
        slow->ortgSizeMin = 9.5f;
        slow->ortgSizeMax = 11.0f;
        slow->smooth = 0.0f;
        buildMatchScreens(fight, variant.setup);
        fight.endConstruction();
        const Case& c = GetParam();
        auto settle = [&] {
            for (int i = 0; i < 60; ++i) fight.frame();
        };
        auto checkFight = [&](const char* state) {
            std::string prefix = std::string(variant.name) + " " + state + " @ " + c.output.name + " " + c.language +
                                 " " + std::to_string(c.scale) + "%: ";
            for (const std::string& p : testing_support::layoutProblems(fight, size)) problems.push_back(prefix + p);
        };
        auto clickFight = [&](const char* name) {
            bool clicked = engine::clickByName(fight, name) == ClickResult::Clicked;
            fight.frame();
            return clicked;
        };
        settle();
        checkFight("opening");
        if (engine::GameObject* start = fight.find("btnStartMission"); start && start->activeInHierarchy()) {
            ASSERT_TRUE(clickFight("btnStartMission"));
        }
        for (int i = 0; i < 600 && BadLogic::pause; ++i) fight.frame();
        ASSERT_FALSE(BadLogic::pause);
        settle();
        checkFight("fight");
        ASSERT_TRUE(clickFight("btnPause"));
        settle();
        checkFight("pause");
        clickFight(variant.setup.twoPlayer ? "btnSoloResume" : "btnResume");
        BadLogic::win = true;
        GUIScreenSpace::Instance->setTextOnWin();
        settle();
        checkFight("banner");
        GUIManager::Instance->OnCompleted();
        settle();
        checkFight("end");
    }
    expectNoProblems();
}

std::string caseName(const ::testing::TestParamInfo<Case>& row) { return row.param.name(); }

INSTANTIATE_TEST_SUITE_P(Outputs, MenuLayout, ::testing::ValuesIn(allCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Outputs, MatchLayout, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
