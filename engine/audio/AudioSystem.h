#pragma once
// The engine's sound: the clip store (each clip loaded once, by name, from the sound folder),
// the mixer when an audio device is open, and the record of the clips started. Without a
// device every source stays silent but keeps its state on the engine's real clock, so a
// headless run sees what would play. Made on first use, silent until openDevice().
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/core/FixedStepSystem.h"

namespace engine {

class Engine;

struct StartedClip {
    std::uint64_t frame = 0;
    std::string clip;
    float volume = 1.0f;  // the source's volume times the one-shot's scale, muted or not
    bool muted = false;   // started on a muted source: nothing is heard
};

class AudioSystem : public FixedStepSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& of(Engine& engine);

    void step(float) override {}

    // Opens the default audio device. Without one (none present, SDL_AUDIODRIVER=dummy...)
    // logs one info line and stays silent; false then. The mixer sums in floating point and
    // hands its sum through the limiter (Limiter.h) before SDL converts it for the device.
    bool openDevice();
    bool deviceOpen() const { return open_; }

    // Where clips are read from: <folder>/<name>.wav. By default the resource root's sounds/
    // (the build's generated sounds), followed when the root changes.
    void setSoundFolder(std::string folder) { folder_ = std::move(folder); }
    std::string soundFolder() const;
    // The clip of that name, loaded on first use; null (one error line) when it cannot be read.
    const AudioClip* clip(std::string_view name);
    // A silent clip of a given length (fixtures, or a sound the game makes up itself).
    const AudioClip* addSilentClip(std::string name, double lengthSeconds);

    // Real seconds on the engine's clock: how long sounds have played.
    double now() const;

    // Every start of a clip on any source, in order, with its frame; kept only while on. The
    // first kMaxRecorded starts are kept, so a long run's record stays bounded; startedCount
    // counts them all.
    static constexpr std::size_t kMaxRecorded = 1000;
    void setRecording(bool recording) { recording_ = recording; }
    const std::vector<StartedClip>& started() const { return started_; }
    std::uint64_t startedCount() const { return startedCount_; }
    void noteStarted(const AudioClip& clip, float volume = 1.0f, bool muted = false);

    // Mixer calls; all do nothing without a device. play returns the channel or -1.
    int play(const AudioClip& clip, bool loop, float volume);
    void setVolume(int channel, float volume);
    // Stops the channel only while it still plays this clip (another source may own it now).
    void stop(int channel, const AudioClip& clip);
    void pause(int channel, const AudioClip& clip, bool paused);

private:
    // The mixer's last stage, on the audio thread: the limiter over the summed frames.
    static void postMix(void* self, unsigned char* stream, int bytes);

    Engine& engine_;
    std::string folder_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::vector<StartedClip> started_;
    std::uint64_t startedCount_ = 0;
    bool recording_ = false;
    bool open_ = false;
    std::unique_ptr<Limiter> limiter_;  // while the device is open
    int mixChannels_ = 2;
};

}  // namespace engine
