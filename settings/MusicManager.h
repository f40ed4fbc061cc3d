#pragma once
// Background music and the countdown sound of a scene. A fight scene also has a quieter calm
// track for its panels (the mission panel, the tutorial, the end screen) and the stings of a
// won and a lost fight, played when the fight is decided: the fight's music stops for them.
// In a two-player match every end has a winner, so it plays the win sting.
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
    float volumeBG = 1.0f;  // of the background tracks
    // The calm track and its volume; without one the background tracks are the calm music.
    const engine::AudioClip* clipCalm = nullptr;
    float volumeCalm = 1.0f;
    // The stings' source (a sound, not music: the sound switch holds for it) and clips.
    engine::Ref<engine::AudioSource> adSting;
    const engine::AudioClip* clipWin = nullptr;
    const engine::AudioClip* clipLose = nullptr;

    void awake() override;
    void onEnable() override;
    // Restarts the background music on a track drawn by randomIndex(), looping.
    void playClipBG();
    // The calm track, looping, unless it plays already.
    void playCalm();
    // An index from 0 to count - 2: the last track is never drawn unless it is the only one.
    int randomIndex();
    // Restarts the countdown sound.
    void PlayClip();
    void stopMusic();
    // Stops the music and plays the win or the loss sting.
    void playSting(bool won);
};
