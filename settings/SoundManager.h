#pragma once
// Hit, damage and death sounds. Its object survives scene loads; the newest one answers.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<engine::AudioSource> Audio_Dame;
    engine::Ref<engine::AudioSource> Audio_Hit;
    const engine::AudioClip* clipHit = nullptr;
    const engine::AudioClip* clipDame = nullptr;
    const engine::AudioClip* clipDead_Player = nullptr;

    void awake() override;
    void start() override;

    // Restarts the damage sound.
    void playClipDame();
    // A hit sound, dropped while the previous one still plays.
    void playClipHit();
    // The death sound over whatever the damage source plays.
    void playClip_Dead();
};
