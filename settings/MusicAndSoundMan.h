#pragma once
// Applies the stored music and sound switches to every audio source under its object (music
// sources are the ones tagged "MUSIC") and the vibration switch to the match-wide flag.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MusicAndSoundMan : public engine::Component {
public:
    static inline engine::Ref<MusicAndSoundMan> Instance;

    std::vector<engine::Ref<engine::AudioSource>> AD;  // collected when enabled, and the switches applied
    bool isMusic = false;
    bool isSound = false;

    void onEnable() override;
    // Reads "MUSIC", "SOUND" and "VIBRATION" (a missing key is off) and mutes accordingly.
    void changeInfo();
};
