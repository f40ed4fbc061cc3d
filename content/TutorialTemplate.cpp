/*
 * Adds the tutorial overlay's build function to the engine's templates, with one path constant
 * both as key and inside the entry.
 */
#include "content/TutorialTemplate.h"

#include <string>

#include "content/screens/TutorialOverlay.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"

void registerTutorialTemplate(engine::Engine& engine) {
    engine.templates().add(std::string(templatePaths::canvasTutorial),
                           {std::string(templatePaths::canvasTutorial), screens::buildTutorialOverlay});
}
