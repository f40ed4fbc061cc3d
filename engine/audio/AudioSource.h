#pragma once
// Plays clips on its object: one main clip (play/stop, optionally looping) and one-shots
// layered over it. Volume and mute apply to everything it plays; its tag is its object's.
// Silent without an audio device, but isPlaying() still holds for the clip's length.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();

    const AudioClip* clip() const { return clip_; }
    void setClip(const AudioClip* clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    const std::string& tag() const;

    // Starts the clip from its beginning (restarts it when it plays), or resumes it after
    // pause(); nothing without a clip or on an inactive object.
    void play();
    // Holds the main clip where it is; isPlaying() is false until play() resumes it.
    void pause();
    // Plays `clip` once at volume x `volumeScale` without touching the main clip.
    void playOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void stop();
    // The main clip or a one-shot is still sounding.
    bool isPlaying() const;

    void onDisable() override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        int channel = -1;
        float scale = 1.0f;
    };
    bool mainPlaying() const;
    void startVoice(Voice& voice, const AudioClip& clip, bool loop, float scale);
    void halt(Voice& voice);
    float channelVolume(const Voice& voice) const;
    void applyVolume();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double pausedAfter_ = 0.0;  // seconds played when paused
    double startedAt_ = 0.0;
    double oneShotsEnd_ = 0.0;
    Voice main_;
    std::array<Voice, 4> oneShots_{};
    std::size_t nextOneShot_ = 0;
};

}  // namespace engine
