// The floating-text pools: the damage word is the localized one whatever text is given, the
// coin text is the amount, texts shown apart step 0.5 units down by index, a full pool
// shows nothing, and a shown text hides after 1 s of game time with its motion rewound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/TitleSkillEffect.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Builds small pools of floating texts from a hand-made template and follows the copies through
// playEffect() and engine frames. floatingText() describes one copy, pool() sets up a manager
// around it and runs a first frame, and shown() and textOf() read back what a player would see.
// The root of a copy carries its place in the world, while the Title child carries the motion, so
// tests look at the root for placement and at the title's local position for rising and rewinding.
const Vec3 kTitleRest{0.0f, 0.9f, 0.0f};
// Both are children of the same root, so this is also the difference of their local positions,
// which the shadow test measures while the title moves.
const Vec3 kShadowOffset{0.1f, -0.1f, 0.0f};
constexpr float kShadowAlpha = 0.8f;

engine::Template floatingText(bool shadowed = false) {
    // The flag is captured by value, because the builder runs after floatingText() has returned.
    return {"Text", [shadowed](engine::Engine& e) {
                GameObject* item = e.createObject("Text");
                auto* effect = item->addComponent<TitleSkillEffect>();
                if (shadowed) {
                    // Tests look these children up by the names "Shadow" and "Title", so the names
                    // must stay as they are.
                    GameObject* shadow = e.createObject("Shadow", item);
                    shadow->transform().setLocalPosition(kTitleRest + kShadowOffset);
                    effect->txtShadow = shadow->addComponent<engine::TextRenderer>();
                    effect->txtShadow->setColor({0.0f, 0.0f, 0.0f, kShadowAlpha});
                }
                GameObject* title = e.createObject("Title", item);
                title->transform().setLocalPosition(kTitleRest);
                effect->txtTitle = title->addComponent<engine::TextRenderer>();
                // Placed on the title and not on the root: the rise changes the title's local
                // position and leaves the spot chosen by playEffect() alone.
                effect->anim = title->addComponent<engine::FloatingText>();
                return item;
            }};
}

// Members are destroyed in reverse order, so the engine and its objects go first, while statics
// and quiet are still alive.
struct FloatingTexts : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;

    // Starts from an empty dictionary that is marked as loaded, so a lookup finds just what a test
    // puts in with Set().
    FloatingTexts() {
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
    }

    // The template and the count are set before construction ends, as the copies are made from
    // them. The frame that follows means a test gets a manager whose pool is ready. The object
    // belongs to the engine, so the pointer is not to be deleted.
    template <class Pool>
    Pool* pool(int copies, bool shadowed = false) {
        engine.beginConstruction();
        auto* p = engine.createObject("Pool")->addComponent<Pool>();
        p->pref = floatingText(shadowed);
        p->maxNum = copies;
        engine.endConstruction();
        engine.frame();
        return p;
    }

    static std::string textOf(GameObject* item) { return item->getComponent<TitleSkillEffect>()->txtTitle->text(); }
    // Keeps the pool's order, which lets a test match live[i] with the i-th text it showed. A
    // handle whose object is gone gives null and is skipped.
    static std::vector<GameObject*> shown(const FloatingTextPool& p) {
        std::vector<GameObject*> live;
        for (const auto& copy : p.pool()) {
            if (GameObject* o = copy.get(); o && o->activeSelf()) live.push_back(o);
        }
        return live;
    }
};

TEST_F(FloatingTexts, ThePoolIsBuiltHiddenUnderTheManagerWithIndexedNames) {
    SkillTextManager* texts = pool<SkillTextManager>(3);
    EXPECT_EQ(SkillTextManager::Instance.get(), texts);
    ASSERT_EQ(texts->pool().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        GameObject* copy = texts->pool()[static_cast<std::size_t>(i)].get();
        ASSERT_NE(copy, nullptr);
        // "Text" is the template's name and the index is added to it: Text0, Text1, Text2.
        EXPECT_EQ(copy->name(), "Text" + std::to_string(i));
        EXPECT_EQ(copy->parent(), &texts->gameObject());
        EXPECT_FALSE(copy->activeSelf());
    }
}

TEST_F(FloatingTexts, TheDamageTextShowsTheLocalizedWordNotTheGivenText) {
    Localization1::Set("伤害", "Damage");
    SkillTextManager* texts = pool<SkillTextManager>(2);
    texts->playEffect({1.0f, 1.0f, 0.0f}, "7");
    // One call takes one copy; the second stays hidden.
    ASSERT_EQ(shown(*texts).size(), 1u);
    EXPECT_EQ(textOf(shown(*texts)[0]), "Damage");
}

TEST_F(FloatingTexts, AMissingDamageEntryShowsTheKey) {
    SkillTextManager* texts = pool<SkillTextManager>(1);
    // Nothing was put in the dictionary, so the lookup falls back to the key itself. The given "7"
    // is ignored here too.
    texts->playEffect({0.0f, 0.0f, 0.0f}, "7");
    EXPECT_EQ(textOf(shown(*texts).at(0)), "伤害");
}

TEST_F(FloatingTexts, TheCoinTextShowsTheAmount) {
    TextCoinManager* coins = pool<TextCoinManager>(2);
    EXPECT_EQ(TextCoinManager::Instance.get(), coins);
    coins->playEffect({0.0f, 0.0f, 0.0f}, "20");
    EXPECT_EQ(textOf(shown(*coins).at(0)), "20");
}

// Texts far enough apart never meet, so each keeps the place its index gives it (a text that
// would meet another stacks above it instead: StackedTextsTest).
TEST_F(FloatingTexts, TextsStepDownByIndexAndAFullPoolShowsNothing) {
    // Three copies for four calls, with the places 6 units apart in x.
    TextCoinManager* coins = pool<TextCoinManager>(3);
    const Vec3 at[] = {{2.0f, 4.0f, 0.0f}, {8.0f, 4.0f, 0.0f}, {14.0f, 4.0f, 0.0f}, {20.0f, 4.0f, 0.0f}};
    const char* amounts[] = {"10", "20", "30", "30"};
    for (int i = 0; i < 4; ++i) coins->playEffect(at[i], amounts[i]);
    std::vector<GameObject*> live = shown(*coins);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0]->transform().position(), at[0]);
    // Each index lowers the text by 0.5: 4 - 1 * 0.5 = 3.5, then 4 - 2 * 0.5 = 3. The third copy
    // still at x = 14 shows that the fourth call, at x = 20, did not take it over.
    EXPECT_EQ(live[1]->transform().position(), Vec3(8.0f, 3.5f, 0.0f));
    EXPECT_EQ(live[2]->transform().position(), Vec3(14.0f, 3.0f, 0.0f));
    EXPECT_EQ(textOf(live[2]), "30");
}

TEST_F(FloatingTexts, AShownTextHidesAfterOneSecondOfGameTimeAndRewinds) {
    TextCoinManager* coins = pool<TextCoinManager>(1);
    coins->playEffect({0.0f, 0.0f, 0.0f}, "10");
    // Kept as a pointer, since shown() no longer lists the copy once it hides.
    GameObject* item = shown(*coins).at(0);
    GameObject* title = item->findChild("Title");
    engine.runFrames(30);
    EXPECT_GT(title->transform().localPosition().y, kTitleRest.y) << "the text rises";
    engine.time().setTimeScale(0.0f);
    // Already 150 frames since the text was shown, far more than a second, so a timer on real time
    // would have hidden it.
    engine.runFrames(120);
    EXPECT_TRUE(item->activeSelf()) << "frozen game time keeps it up";
    engine.time().setTimeScale(1.0f);
    // Frozen frames do not count, so this makes 30 + 29 = 59 frames of game time, just short of
    // the second. The next 3 carry it past.
    engine.runFrames(29);
    EXPECT_TRUE(item->activeSelf());
    engine.runFrames(3);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(title->transform().localPosition(), kTitleRest) << "rewound";
    // The pool holds a single copy, so this call can show something only if the hidden one was
    // given back. The motion must also start again and not stay at its end.
    coins->playEffect({0.0f, 0.0f, 0.0f}, "20");
    EXPECT_TRUE(item->activeSelf()) << "the hidden text is free again";
    EXPECT_TRUE(title->getComponent<engine::FloatingText>()->isPlaying());
}

TEST_F(FloatingTexts, TheShadowFollowsTheTitlesTextMotionAndFading) {
    TextCoinManager* coins = pool<TextCoinManager>(1, true);
    coins->playEffect({0.0f, 0.0f, 0.0f}, "30");
    GameObject* item = shown(*coins).at(0);
    auto* title = item->findChild("Title")->getComponent<engine::TextRenderer>();
    auto* shadow = item->findChild("Shadow")->getComponent<engine::TextRenderer>();
    // Read before any frame has run: the shadow gets its text in playEffect() itself.
    EXPECT_EQ(shadow->text(), "30");
    // Late enough for the fade to have begun and early enough for the title to be still drawn.
    engine.runFrames(36);
    ASSERT_TRUE(title->enabled());
    Vec3 gap = shadow->transform().localPosition() - title->transform().localPosition();
    EXPECT_NEAR(gap.x, kShadowOffset.x, 1e-5f);
    EXPECT_NEAR(gap.y, kShadowOffset.y, 1e-5f);
    EXPECT_FLOAT_EQ(shadow->height(), title->height());
    EXPECT_LT(title->color().a, 1.0f) << "fading by now";
    // The shadow keeps its own 0.8 and is scaled by the title's fade: a title at 0.5 gives a
    // shadow at 0.4.
    EXPECT_NEAR(shadow->color().a, kShadowAlpha * title->color().a, 1e-5f);
    // 56 frames in all, so the motion ends a little before the copy itself hides. The shadow has
    // to switch off with the title, or it would be left on screen alone for those last frames.
    engine.runFrames(20);
    EXPECT_FALSE(title->enabled()) << "the motion has ended";
    EXPECT_FALSE(shadow->enabled());
}

}  // namespace
