// Floating texts shown together stack: a burst of hits, as the fight's effect pools show it,
// never draws two texts over each other in any frame while they rise and fade, whether the
// hits land on one point, a little apart, spread over time or under the hit slow-down; a kill's
// coin amount keeps clear of the words too. Texts far apart keep the place the pool gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/EffectTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/TitleSkillEffect.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::GameObject;
using engine::Vec3;

struct Box {
    float left, right, bottom, top;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

struct Burst {
    const char* name;
    int hits;
    int framesApart;
    float spread;  // hits land up to this far from the point, both ways
    float timeScale;
    bool coinAfter;  // a kill's coin amount at the point after the last hit
};

void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }

class StackedTexts : public ::testing::TestWithParam<Burst> {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;
    engine::FontTextMeasure fonts;

    StackedTexts() {
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
        Localization1::Set(SkillTextManager::kDamageKey, "Damage");
        addEffectPlayers(engine);
        engine.frame();
    }

    // The drawn box of one visible line, as wide as the font draws it.
    Box drawn(const engine::TextRenderer& line) {
        Vec3 at = line.transform().position();
        float half = fonts.width(line.text(), line.height()) * 0.5f;
        return {at.x - half, at.x + half, at.y - line.height() * 0.5f, at.y + line.height() * 0.5f};
    }

    // Each visible text's box: its title and shadow together.
    std::vector<Box> visibleTexts() {
        std::vector<Box> boxes;
        for (FloatingTextPool* pool : {static_cast<FloatingTextPool*>(SkillTextManager::Instance.get()),
                                       static_cast<FloatingTextPool*>(TextCoinManager::Instance.get())}) {
            for (const auto& copy : pool->pool()) {
                GameObject* item = copy.get();
                if (!item || !item->activeInHierarchy()) continue;
                auto* effect = item->getComponent<TitleSkillEffect>();
                const engine::TextRenderer* title = effect->txtTitle.get();
                if (!title->enabled() || title->color().a <= 0.0f) continue;
                Box box = drawn(*title);
                if (const engine::TextRenderer* shadow = effect->txtShadow.get()) {
                    Box s = drawn(*shadow);
                    box = {std::min(box.left, s.left), std::max(box.right, s.right), std::min(box.bottom, s.bottom),
                           std::max(box.top, s.top)};
                }
                boxes.push_back(box);
            }
        }
        return boxes;
    }

    int overlapsNow() {
        std::vector<Box> boxes = visibleTexts();
        int overlaps = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) overlaps += boxes[i].overlaps(boxes[j]) ? 1 : 0;
        }
        return overlaps;
    }
};

}  // namespace

TEST_P(StackedTexts, NoTwoTextsOverlapInAnyFrame) {
    const Burst& burst = GetParam();
    engine.time().setTimeScale(burst.timeScale);
    const Vec3 point{2.0f, -1.0f, 0.0f};
    int overlapFrames = 0;
    std::size_t mostShown = 0;
    int frames = burst.hits * burst.framesApart + static_cast<int>(1.2f / burst.timeScale * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        int hit = frame / burst.framesApart;
        if (frame % burst.framesApart == 0 && hit < burst.hits) {
            // Spread the hits over the point's surroundings in a fixed pattern.
            float dx = burst.spread * static_cast<float>((hit * 5) % 7 - 3) / 3.0f;
            float dy = burst.spread * static_cast<float>((hit * 3) % 5 - 2) / 2.0f;
            SkillTextManager::Instance->playEffect({point.x + dx, point.y + dy, 0.0f}, "1");
        }
        if (burst.coinAfter && frame == burst.hits * burst.framesApart) TextCoinManager::Instance->playEffect(point, "20");
        engine.frame();
        overlapFrames += overlapsNow() > 0 ? 1 : 0;
        mostShown = std::max(mostShown, visibleTexts().size());
    }
    EXPECT_EQ(overlapFrames, 0);
    EXPECT_GE(mostShown, burst.framesApart == 1 ? static_cast<std::size_t>(burst.hits) : 2u) << "the burst was shown";
}

INSTANTIATE_TEST_SUITE_P(FloatingTexts, StackedTexts,
                         ::testing::Values(Burst{"EightHitsOnOnePoint", 8, 1, 0.0f, 1.0f, false},
                                           Burst{"EightHitsATenthApart", 8, 6, 0.0f, 1.0f, false},
                                           Burst{"EightHitsAroundThePoint", 8, 3, 0.6f, 1.0f, false},
                                           Burst{"EightHitsInTheSlowDown", 8, 1, 0.3f, 0.05f, false},
                                           Burst{"AKillsCoinsAfterTheWords", 6, 2, 0.2f, 1.0f, true}),
                         testing_support::CaseName{});

TEST_F(StackedTexts, TextsFarApartKeepTheirPlace) {
    const Vec3 left{-6.0f, 0.0f, 0.0f};
    const Vec3 right{6.0f, 0.0f, 0.0f};
    SkillTextManager::Instance->playEffect(left, "1");
    SkillTextManager::Instance->playEffect(right, "1");
    const auto& pool = SkillTextManager::Instance->pool();
    EXPECT_EQ(pool[0]->transform().position(), left);
    EXPECT_EQ(pool[1]->transform().position(), Vec3(6.0f, -FloatingTextPool::kStackStep, 0.0f))
        << "the pool's own place, a step lower for the second copy";
}

TEST_F(StackedTexts, AWordOnAWordStartsJustAboveIt) {
    const Vec3 point{0.0f, 0.0f, 0.0f};
    SkillTextManager::Instance->playEffect(point, "1");
    SkillTextManager::Instance->playEffect(point, "1");
    const auto& pool = SkillTextManager::Instance->pool();
    auto* first = pool[0]->getComponent<TitleSkillEffect>();
    auto* second = pool[1]->getComponent<TitleSkillEffect>();
    EXPECT_NEAR(second->boxAfter(0.0f).bottom, first->boxAfter(0.0f).top + FloatingTextPool::kStackGap, 1e-4f);
}
