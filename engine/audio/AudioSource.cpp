/*
 * Turns play, pause and stop requests into voices on the AudioSystem's mixer channels. Whether
 * something sounds is worked out from the engine's clock and the clip lengths, not asked of the
 * mixer, so the answers hold when a voice has no channel (-1). The main clip has its own voice,
 * while one-shots take turns in a small ring.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::AudioSource() { ignoreContacts(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

const std::string& AudioSource::tag() const { return gameObject().tag(); }

void AudioSource::play() {
    if (!clip_ || !gameObject().activeInHierarchy()) return;
    AudioSystem& audio = AudioSystem::of(engine());
    // Resuming needs the same clip that was paused; after setClip with another one, play starts
    // that from its beginning.
    if (paused_ && main_.clip == clip_) {
        paused_ = false;
        // Moves the start forward by the time spent paused. Started at 10 s, paused at 12 and
        // resumed at 20, it becomes 18, so a 5 s clip ends at 23.
        startedAt_ = audio.now() - pausedAfter_;
        audio.pause(main_.channel, *main_.clip, false);
        return;
    }
    paused_ = false;
    halt(main_);
    startVoice(main_, *clip_, loop_, 1.0f);
    playing_ = true;
    startedAt_ = audio.now();
}

void AudioSource::pause() {
    if (!mainPlaying()) return;
    paused_ = true;
    pausedAfter_ = AudioSystem::of(engine()).now() - startedAt_;
    AudioSystem::of(engine()).pause(main_.channel, *main_.clip, true);
}

void AudioSource::playOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !gameObject().activeInHierarchy()) return;
    Voice& voice = oneShots_[nextOneShot_];
    // The ring has four slots, so a fifth one-shot cuts off the oldest if that is still sounding.
    nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
    halt(voice);
    startVoice(voice, *clip, false, volumeScale);
    // The later end wins: a 1 s clip started during a 3 s one must not shorten the time reported
    // as playing.
    oneShotsEnd_ = std::max(oneShotsEnd_, AudioSystem::of(engine()).now() + clip->length);
}

void AudioSource::stop() {
    halt(main_);
    for (Voice& voice : oneShots_) halt(voice);
    playing_ = false;
    paused_ = false;
    oneShotsEnd_ = 0.0;
}

bool AudioSource::isPlaying() const {
    return AudioSystem::of(engine()).now() < oneShotsEnd_ || mainPlaying();
}

bool AudioSource::mainPlaying() const {
    if (!playing_ || paused_ || !main_.clip) return false;
    return loop_ || AudioSystem::of(engine()).now() - startedAt_ < main_.clip->length;
}

void AudioSource::onDisable() { stop(); }

void AudioSource::startVoice(Voice& voice, const AudioClip& clip, bool loop, float scale) {
    AudioSystem& audio = AudioSystem::of(engine());
    voice.clip = &clip;
    voice.scale = scale;
    // The scale has to be set before this call, because channelVolume reads it from the voice.
    voice.channel = audio.play(clip, loop, channelVolume(voice));
    // Records the volume without the mute, which is passed separately.
    audio.noteStarted(clip, volume_ * scale, mute_);
}

void AudioSource::halt(Voice& voice) {
    if (voice.clip && voice.channel >= 0) AudioSystem::of(engine()).stop(voice.channel, *voice.clip);
    voice.channel = -1;
}

float AudioSource::channelVolume(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::applyVolume() {
    auto apply = [this](const Voice& voice) {
        if (voice.channel >= 0) AudioSystem::of(engine()).setVolume(voice.channel, channelVolume(voice));
    };
    apply(main_);
    for (const Voice& voice : oneShots_) apply(voice);
}

}  // namespace engine
