#pragma once
// A sound loaded once and shared by every source that plays it: its name, its length and,
// while an audio device is open, the mixer's copy of its samples.
#include <string>

struct Mix_Chunk;

namespace engine {

struct AudioClip {
    std::string name;
    double length = 0.0;  // seconds
    Mix_Chunk* chunk = nullptr;  // null when silent
};

}  // namespace engine
