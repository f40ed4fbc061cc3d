/*
 * Stores the clips, drives SDL_mixer and keeps the record of starts. A clip's length is read from
 * its WAV file without the mixer, and its samples are added once a device is open, either in
 * clip() or, for clips already stored, in openDevice(). Sources hold the channel number that play
 * returns and pass it back with their clip, so that stop and pause can tell whether the channel
 * still holds that sound. The post-mix callback runs on the audio thread and uses the limiter and
 * the channel count set up in openDevice().
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceRoot.h"

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;

int mixerVolume(float volume) {
    // Rounds to the mixer's scale, which ends at MIX_MAX_VOLUME (128): 0.5 gives 64 and 0.7 gives
    // 90.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The length of a WAV file in seconds, read without a device; negative when unreadable.
double wavLength(const std::string& path) {
    SDL_AudioSpec layout;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &layout, &buffer, &bytes)) return -1.0;
    // Only the layout and the byte count are needed, so the samples are released at once.
    SDL_FreeWAV(buffer);
    double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels);
    if (frameBytes <= 0.0 || layout.freq <= 0) return -1.0;
    // Bytes over bytes per frame gives frames, and frames over the rate gives seconds: 176400
    // bytes of 16-bit stereo at 44100 Hz are 44100 frames of 4 bytes, or 1 s.
    return static_cast<double>(bytes) / frameBytes / layout.freq;
}

// The mixer's copy of a clip's samples; null, with one error line, when the mixer cannot
// read the file (the clip then keeps its length and plays silently).
Mix_Chunk* loadChunk(const std::string& name, const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::error("The sound \"" + name + "\" could not be loaded from " + path + ": " + Mix_GetError() +
                   "; it stays silent.");
    }
    return chunk;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() {
    if (!open_) return;
    // The order matters: channels stop and the callback is removed before the chunks and the
    // limiter they use go away, and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, clip] : clips_) {
        if (clip && clip->chunk) Mix_FreeChunk(clip->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioSystem::soundFolder() const {
    if (!folder_.empty()) return folder_;
    return ResourceRoot::pathOf("sounds").string();
}

AudioSystem& AudioSystem::of(Engine& engine) {
    if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
    return engine.addSystem(std::make_unique<AudioSystem>(engine));
}

bool AudioSystem::openDevice() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio device, sounds are silent: ") + SDL_GetError());
        return false;
    }
    // Floating point, so a sum past full scale reaches the limiter whole; SDL converts the
    // limited frames to whatever the device takes.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::info(std::string("No audio device, sounds are silent: ") + Mix_GetError());
        // Undoes the subsystem start above, so a failed attempt leaves nothing open and can be
        // repeated.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int rate = kRate;
    Uint16 format = AUDIO_F32SYS;
    // The device may have changed the rate or the channel count, but not the sample format, so
    // postMix can rely on floats.
    Mix_QuerySpec(&rate, &format, &mixChannels_);
    // Must exist before the callback is registered, since the audio thread may call it right away.
    limiter_ = std::make_unique<Limiter>(rate);
    Mix_SetPostMix(&AudioSystem::postMix, this);
    open_ = true;
    // Clips read while silent get their samples now.
    for (auto& [name, clip] : clips_) {
        if (clip && !clip->chunk) clip->chunk = loadChunk(name, soundFolder() + "/" + name + ".wav");
    }
    return true;
}

void AudioSystem::postMix(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<AudioSystem*>(self);
    // A stereo frame is 8 bytes, so a buffer of 8192 bytes holds 1024 frames. The lower bound of 1
    // keeps the division valid.
    std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(std::max(audio->mixChannels_, 1));
    audio->limiter_->process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / frameBytes,
                             audio->mixChannels_);
}

const AudioClip* AudioSystem::clip(std::string_view name) {
    auto it = clips_.find(name);
    // A null entry counts as found, so an unreadable file is tried and logged only once.
    if (it != clips_.end()) return it->second.get();
    std::string path = soundFolder() + "/" + std::string(name) + ".wav";
    double length = wavLength(path);
    std::unique_ptr<AudioClip> loaded;
    if (length < 0.0) {
        Log::error("The sound \"" + std::string(name) + "\" could not be read from " + path + ": " + SDL_GetError() +
                   "; it stays silent.");
    } else {
        loaded = std::make_unique<AudioClip>(AudioClip{std::string(name), length, nullptr});
        if (open_) loaded->chunk = loadChunk(loaded->name, path);
    }
    // Taken before the move. The pointer stays valid as the map grows, because the map holds the
    // clip through a unique_ptr.
    const AudioClip* result = loaded.get();
    clips_.emplace(std::string(name), std::move(loaded));
    return result;
}

const AudioClip* AudioSystem::addSilentClip(std::string name, double lengthSeconds) {
    // The name is copied here because it is moved into the key below. A later clip() call with
    // that name finds this entry and does not look for a file.
    auto clip = std::make_unique<AudioClip>(AudioClip{name, lengthSeconds, nullptr});
    const AudioClip* result = clip.get();
    clips_[std::move(name)] = std::move(clip);
    return result;
}

double AudioSystem::now() const { return engine_.time().realtimeSinceStartup(); }

void AudioSystem::noteStarted(const AudioClip& clip, float volume, bool muted) {
    if (!recording_) return;
    ++startedCount_;
    if (started_.size() < kMaxRecorded) started_.push_back({engine_.time().frameCount(), clip.name, volume, muted});
}

int AudioSystem::play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || !clip.chunk) return -1;
    // The first -1 asks for any free channel, and the loop count -1 repeats without end. With all
    // channels busy the result is -1, and the source carries on silently.
    int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    return channel;
}

void AudioSystem::setVolume(int channel, float volume) {
    if (open_ && channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void AudioSystem::stop(int channel, const AudioClip& clip) {
    if (!open_ || channel < 0 || !clip.chunk) return;
    // Mix_GetChunk still returns the last chunk after a channel has finished, so Mix_Playing is
    // checked as well.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip.chunk) Mix_HaltChannel(channel);
}

void AudioSystem::pause(int channel, const AudioClip& clip, bool paused) {
    if (!open_ || channel < 0 || !clip.chunk || Mix_GetChunk(channel) != clip.chunk) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

}  // namespace engine
