#pragma once
// A stand-in for the publisher SDK on a desktop run: it answers the calls that reach the
// desktop device bridge as the SDK would. An interstitial or banner request shows the
// simulated view (the interstitial closes with its X button, or by itself a few real seconds
// later so unattended runs go on); a rewarded video is "watched" for a short real-time while
// and then reported to "Sdk" through the bridge, unless the simulation is told that videos
// are not finished, in which case no answer comes. Lives on an object kept across scene loads.
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DeviceBridge.h"

namespace engine {
class DesktopBridge;
class Engine;
}  // namespace engine

class SimulatedSdk : public engine::Component {
public:
    enum class Videos { Watched, NotFinished };

    static constexpr const char* kObjectName = "SdkSimulator";
    // Real seconds a simulated video plays before it counts as watched.
    static constexpr double kVideoSeconds = 1.5;
    // Real seconds after which an unclosed simulated interstitial closes by itself.
    static constexpr double kInterstitialSeconds = 3.0;

    // Makes the simulator in `engine` and sets it as the bridge's call hook; the bridge must
    // outlive the engine.
    static SimulatedSdk& attach(engine::Engine& engine, engine::DesktopBridge& bridge, Videos videos);

    // One call the game made to the device; false for a call it has nothing to show for.
    bool answer(std::string_view method, std::span<const engine::BridgeArg> args);

    Videos videos = Videos::Watched;

private:
    engine::Routine delayVideoWatched();
    engine::Routine delayCloseInterstitial();

    engine::DesktopBridge* bridge_ = nullptr;
    engine::RoutineHandle closeRoutine_;
};
