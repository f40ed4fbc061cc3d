/*
 * Empty bodies throughout: calling these methods changes nothing.
 */
#include "services/FBManager.h"

void FBManager::awake() {}

void FBManager::Login() {}

void FBManager::ShareLink() {}

void FBManager::Invite() {}
