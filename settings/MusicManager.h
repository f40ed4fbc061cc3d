#pragma once
// Background music and the countdown sound of a scene.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MusicManager : public engine::Component {
public:
    static inline engine::Ref<MusicManager> Instance;

    std::vector<const engine::AudioClip*> clipsBG;
    engine::Ref<engine::AudioSource> adCountTime;
    engine::Ref<engine::AudioSource> admusicBG;

    void onEnable() override;
    // Restarts the background music on a track drawn by randomIndex(), looping.
    void playClipBG();
    // An index from 0 to count - 2: the last track is never drawn unless it is the only one.
    int randomIndex();
    // Restarts the countdown sound.
    void PlayClip();
    void stopMusic();
};
