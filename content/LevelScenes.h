#pragma once
// The level scenes: one per file in content/levels/ (the mode list "modes.json" aside), named
// like the file, built from it. Registering reads the mode list into RAMMode::MODEINFOS and
// checks that every level of every mode has its file. A level whose file is missing or wrong
// logs one line naming the file and the field, reports it to LevelFault and sends the game
// back to the main menu, touching no stored value.
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// Registers every level file's scene not registered yet.
void registerLevelScenes(engine::Engine& engine);
// Builds the scene `sceneName` from its level file.
void buildLevelScene(engine::Engine& engine, std::string_view sceneName);
