/*
 * Fills an engine with the game's vocabulary, combat templates, tutorial template and scenes, in
 * that order.
 */
#include "content/Game.h"

#include "content/CombatTemplates.h"
#include "content/Scenes.h"
#include "content/TutorialTemplate.h"
#include "frame/Vocabulary.h"

void registerGame(engine::Engine& engine) {
    registerVocabulary(engine);
    registerCombatTemplates(engine);
    registerTutorialTemplate(engine);
    registerScenes(engine);
}
