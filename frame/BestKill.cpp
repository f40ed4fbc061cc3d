/*
 * Tests a run's kills against the stored best; an equal count writes nothing.
 */
#include "frame/BestKill.h"

#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

bool RecordBestKill(int kills) {
    if (kills <= PlayerPrefs::GetInt(StoredKeys::BESTKILL)) return false;
    PlayerPrefs::SetInt(StoredKeys::BESTKILL, kills);
    return true;
}
