/*
 * Restarts the scene's background track or countdown sound on request, and publishes the enabled
 * instance for other code to reach.
 */
#include "settings/MusicManager.h"

#include "engine/core/Engine.h"

void MusicManager::onEnable() { Instance = this; }

void MusicManager::playClipBG() {
    // The empty check also protects the indexing below, since randomIndex() returns 0 for an empty
    // list.
    if (!admusicBG || clipsBG.empty()) return;
    admusicBG->stop();
    admusicBG->setClip(clipsBG[static_cast<std::size_t>(randomIndex())]);
    admusicBG->setLoop(true);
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
