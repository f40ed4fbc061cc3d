#include "content/Game.h"

#include "content/Scenes.h"
#include "frame/Vocabulary.h"

void registerGame(engine::Engine& engine) {
    registerVocabulary(engine);
    registerScenes(engine);
}
