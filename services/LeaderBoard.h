#pragma once
// A marker component of the leaderboard screens; it does nothing.
#include "engine/core/Component.h"

class LeaderBoard : public engine::Component {};
