#pragma once
// The match's event channel, one per scene. A component that knows something happened
// publishes it (MatchEvent.h); the components that react subscribe. Inside a frame an event
// waits for the frame's next event point (engine/core/EventPoint.h: after the input hooks,
// after each physics step, after the per-frame calls, the timed routines, the after-frame
// calls and the end-of-frame routines), so no reaction ever runs inside a physics contact
// call; outside a frame (a scene being built) it is delivered at once. Events go out in the
// order they were published, an event published while others are delivered after them.
//
// Each event reaches its subscribers in the order of their Reaction, then of subscription.
// The order is the one the match's calls have always had; a fighter's death, say, plays its
// sound, then slows time, then leaves the roster, then leaves the camera's targets. The
// orders the fight relies on:
//   HitLanded        before the health counts the damage, so before the FighterDied it brings
//   FighterDied      published by the dying fighter once its sound, slow-down, stop and falling
//                    apart have begun: the roster counts a level enemy (which may win the
//                    fight: FightWon) or the endless run brings the next one; the player's own
//                    health then decides the loss (FightLost) unless an earlier event of the
//                    moment won the fight; the camera drops the fighter's point
//   FightWon         the match controller stores the way on and starts the win's wait, then
//                    the HUD takes the pause button away and shows the banner
//   FightLost        the match controller starts the loss's wait, then the HUD's banner
//   FighterRevived   the HUD gives the controls and the pause button back
// The ranks:
//   Audio       sounds and music
//   SlowMotion  the time scale and the camera zoom
//   Roster      who is still fighting (the enemies' count, the endless run's next enemy)
//   Match       the match controller: won, lost, revived, paused; the player's loss
//   Missions    the level's missions and stars
//   Wallet      coins and their save (a CoinsEarned that no wallet takes is logged as lost)
//   Camera      the camera's targets
//   Hud         the fight screen's texts and buttons
//   Effects     rings, bursts, floating texts
//   Display     menus' counters (coins, stars)
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventPoint.h"
#include "frame/MatchEvent.h"

enum class Reaction : int { Audio, SlowMotion, Roster, Match, Missions, Wallet, Camera, Hud, Effects, Display };

class MatchEvents : public engine::Component, public engine::EventPoint {
public:
    static inline engine::Ref<MatchEvents> Instance;

    // The scene's channel, made on first use; null while the scene is being taken down.
    static MatchEvents* of(engine::Engine& engine);

    // Publishes on the scene's channel (see of); an event is dropped, with a warning, only
    // when there is no scene to carry it.
    template <class E>
    static void publish(engine::Engine& engine, E event) {
        if (MatchEvents* channel = of(engine)) {
            channel->post(match::Event(std::move(event)));
        } else {
            dropped(match::Event(std::move(event)));
        }
    }

    // `react` runs for every E published while `owner` lives.
    template <class E>
    void subscribe(engine::Component& owner, Reaction order, std::function<void(const E&)> react) {
        constexpr std::size_t kind = match::Event(E{}).index();
        add(Subscriber{engine::Ref<engine::Component>(&owner), kind, order, 0,
                       [react = std::move(react)](const match::Event& event) { react(std::get<E>(event)); }});
    }
    // The same on the scene's channel; false when there is none.
    template <class E>
    static bool subscribe(engine::Engine& engine, engine::Component& owner, Reaction order,
                          std::function<void(const E&)> react) {
        MatchEvents* channel = of(engine);
        if (channel) channel->subscribe<E>(owner, order, std::move(react));
        return channel != nullptr;
    }

    void post(match::Event event);
    void deliverEvents() override;
    // Events waiting for the next event point.
    std::size_t pending() const { return queue_.size() - next_; }

    void awake() override;
    void onDestroy() override;

    static std::string_view nameOf(const match::Event& event);

private:
    struct Subscriber {
        engine::Ref<engine::Component> owner;
        std::size_t kind = 0;
        Reaction order = Reaction::Audio;
        std::uint64_t serial = 0;
        std::function<void(const match::Event&)> react;
    };

    void add(Subscriber subscriber);
    void deliver(const match::Event& event);
    static void dropped(const match::Event& event);

    std::vector<match::Event> queue_;
    std::size_t next_ = 0;
    bool delivering_ = false;
    std::vector<Subscriber> subscribers_;
    std::uint64_t serials_ = 0;
};
