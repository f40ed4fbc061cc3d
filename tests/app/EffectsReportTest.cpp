// The report's `effects`: live particles of the emitters that draw and the floating texts
// still showing, counted at the moment the report is built.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "engine/render/FloatingText.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Returns the emitter already playing, so its burst is live without a frame being run; the burst
// size is the number of particles it can add to the report.
engine::ParticleEmitter* emitter(engine::Engine& e, int burst) {
    auto* made = e.createObject("sparks")->addComponent<engine::ParticleEmitter>();
    engine::ParticleSettings s;
    s.burstCount = burst;
    made->setSettings(s);
    made->play();
    return made;
}

// The text starts at once, and the caller ends or hides it through the returned pointer.
engine::FloatingText* floatingText(engine::Engine& e) {
    engine::GameObject* o = e.createObject("damage");
    o->addComponent<engine::TextRenderer>()->setText("7");
    auto* made = o->addComponent<engine::FloatingText>();
    made->play();
    return made;
}

}  // namespace

// The scene may show effects of its own, so the test compares two reports. Of bursts of 5, 3 and
// 4, only the 5 may count, since the others are disabled or inactive. Of three texts, one has run
// its full time and one is inactive, which leaves 1.
TEST(EffectsReport, CountsLiveParticlesAndShowingFloatingTexts) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    options.dataDir = folder.path().string();
    options.scene = "Arena";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    engine::Engine& e = session.engine();
    json before = buildReport(e, 1)["effects"];
    ASSERT_TRUE(before["particles"].is_number_unsigned());
    ASSERT_TRUE(before["floatingTexts"].is_number_integer());

    emitter(e, 5);
    emitter(e, 3)->setEnabled(false);
    emitter(e, 4)->gameObject().setActive(false);
    floatingText(e);
    floatingText(e)->advance(engine::FloatingText::kDefaultSeconds);
    floatingText(e)->gameObject().setActive(false);

    // No frame runs between the two reports, so nothing ages and the differences are exact.
    json after = buildReport(e, 1)["effects"];
    EXPECT_EQ(after["particles"].get<int>() - before["particles"].get<int>(), 5);
    EXPECT_EQ(after["floatingTexts"].get<int>() - before["floatingTexts"].get<int>(), 1);
}
