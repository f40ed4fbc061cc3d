/*
 * Grants a requested revive by publishing ReviveGranted, then clears the request so that one
 * request grants one revive.
 */
#include "services/RellumAds.h"

#include "engine/core/GameObject.h"
#include "frame/MatchEvents.h"

void RellumAds::awake() { instance = this; }

void RellumAds::start() { gameObject().markDontDestroyOnLoad(); }

void RellumAds::ShowAd(const std::string& /*zone*/) {
    if (revivePlayer) MatchEvents::publish(engine(), match::ReviveGranted{});
    revivePlayer = false;
}

engine::Routine RellumAds::WaitForAd() { co_await engine::NextFrame{}; }
