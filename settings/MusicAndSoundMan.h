#pragma once
// The audio controller: applies the stored music, sound and vibration switches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MusicAndSoundMan : public engine::Component {
public:
    static inline engine::Ref<MusicAndSoundMan> Instance;

    bool isMusic = false;
    bool isSound = false;

    void onEnable() override;
    void changeInfo();
};
