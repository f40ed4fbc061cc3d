#pragma once
// A headless arena with fighters, for movement and combat tests.
#include <gtest/gtest.h>

#include "content/Arena.h"
#include "content/CombatTemplates.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

struct FighterFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;
    // Fighters move at the game speed a fresh install plays at.
    FighterFixture() {
        registerVocabulary(engine);
        registerCombatTemplates(engine);
        BadLogic::speedVelocity = 1.0f;
    }
    ~FighterFixture() override { BadLogic::speedVelocity = 0.0f; }

    engine::GameObject* spawn(FighterSettings settings, engine::Vec2 hip) { return buildFighter(engine, settings, hip); }
    static MovementScript* movementOf(engine::GameObject* fighter) { return fighter->getComponent<MovementScript>(); }
};
