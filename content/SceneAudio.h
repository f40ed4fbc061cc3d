#pragma once
// A scene's sound: the "Audio" object with MusicAndSoundMan, MusicManager and SoundManager and
// their sources (the background music tagged "MUSIC"), and SceneAudio, which before the first
// frame applies the stored switches, gives every button of the scene its click and, in the
// menu, starts the music. A fight scene's music is the fight track, with the menu's track, quieter, under its panels,
// and the win and loss stings.
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace clipNames {
inline constexpr std::string_view Hit = "hit";
inline constexpr std::string_view Damage = "damage";
inline constexpr std::string_view Death = "death";
inline constexpr std::string_view Countdown = "countdown";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Shot = "shot";
inline constexpr std::string_view StingWin = "sting_win";
inline constexpr std::string_view StingLose = "sting_lose";
inline constexpr std::string_view MusicMenu = "music_menu";
inline constexpr std::string_view MusicFight = "music_fight";
}  // namespace clipNames

class SceneAudio : public engine::Component {
public:
    bool playMusicAtStart = false;
    engine::Ref<engine::AudioSource> clickSource;
    void start() override;
};

enum class SceneMusic { Menu, Fight };
void buildSceneAudio(engine::Engine& engine, SceneMusic music);
