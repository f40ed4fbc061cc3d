/*
 * Plays background tracks on one audio source and the end-of-fight sting on another. awake
 * subscribes to the fight's outcome events, which lead to playSting. The calm track and the random
 * background share admusicBG, so starting one replaces the other. Without its source a call plays
 * nothing, and without a calm clip playCalm falls back to playClipBG.
 */
#include "settings/MusicManager.h"

#include "engine/core/Engine.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"

void MusicManager::awake() {
    MatchEvents::subscribe<match::FightWon>(engine(), *this, Reaction::Audio,
                                            [this](const match::FightWon&) { playSting(true); });
    MatchEvents::subscribe<match::FightLost>(engine(), *this, Reaction::Audio, [this](const match::FightLost&) {
        const MatchKind* match = MatchKind::of(engine());
        // A loss plays the winning sting when TwoPlayerSolo is set, and the losing one when it is
        // not or when there is no match.
        playSting(match && match->TwoPlayerSolo);
    });
}

void MusicManager::onEnable() { Instance = this; }

void MusicManager::playClipBG() {
    if (!admusicBG || clipsBG.empty()) return;
    admusicBG->stop();
    admusicBG->setClip(clipsBG[static_cast<std::size_t>(randomIndex())]);
    admusicBG->setLoop(true);
    admusicBG->setVolume(volumeBG);
    admusicBG->play();
}

void MusicManager::playCalm() {
    if (!clipCalm) {
        playClipBG();
        return;
    }
    // A calm track that is already playing goes on, so repeated calls do not restart it.
    if (!admusicBG || (admusicBG->clip() == clipCalm && admusicBG->isPlaying())) return;
    admusicBG->stop();
    admusicBG->setClip(clipCalm);
    admusicBG->setLoop(true);
    admusicBG->setVolume(volumeCalm);
    admusicBG->play();
}

int MusicManager::randomIndex() {
    int count = static_cast<int>(clipsBG.size());
    if (count <= 1) return 0;
    return engine().random().range(1, count) - 1;
}

void MusicManager::PlayClip() {
    if (!adCountTime) return;
    adCountTime->stop();
    adCountTime->play();
}

void MusicManager::stopMusic() {
    if (admusicBG) admusicBG->stop();
}

void MusicManager::playSting(bool won) {
    const engine::AudioClip* sting = won ? clipWin : clipLose;
    // Checked before stopMusic, so a missing sting leaves the music playing.
    if (!adSting || !sting) return;
    stopMusic();
    adSting->stop();
    adSting->playOneShot(sting, 1.0f);
}
