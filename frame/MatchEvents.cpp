#include "frame/MatchEvents.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

MatchEvents* MatchEvents::of(engine::Engine& engine) {
    if (MatchEvents* channel = Instance.get(); channel && &channel->engine() == &engine) return channel;
    if (MatchEvents* found = engine.findObjectOfType<MatchEvents>(true)) {
        Instance = found;
        return found;
    }
    if (!engine.sceneOpen()) return nullptr;
    engine::GameObject* object = engine.createObject("MatchEvents");
    return object->addComponent<MatchEvents>();
}

void MatchEvents::awake() {
    Instance = this;
    engine().addEventPoint(this);
}

void MatchEvents::onDestroy() {
    // The last event point of a frame comes before its scene load, so only what objects
    // publish while they are torn down is left; their scene is going with them.
    for (std::size_t i = next_; i < queue_.size(); ++i) dropped(queue_[i]);
    engine().removeEventPoint(this);
}

void MatchEvents::post(match::Event event) {
    queue_.push_back(std::move(event));
    if (!engine().inFrame()) deliverEvents();
}

void MatchEvents::deliverEvents() {
    if (delivering_) return;  // the running delivery reaches the new event too
    delivering_ = true;
    // By index: a reaction may publish (the queue grows) or subscribe.
    while (next_ < queue_.size()) {
        match::Event event = queue_[next_++];
        deliver(event);
    }
    queue_.clear();
    next_ = 0;
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
    delivering_ = false;
}

void MatchEvents::deliver(const match::Event& event) {
    bool taken = false;
    for (std::size_t i = 0; i < subscribers_.size(); ++i) {
        // Copied: a reaction may subscribe, which moves the list.
        if (subscribers_[i].kind != event.index() || !subscribers_[i].owner) continue;
        std::function<void(const match::Event&)> react = subscribers_[i].react;
        react(event);
        taken = true;
    }
    // Coins nobody takes are lost: a scene that pays must have made its wallet.
    if (const auto* coins = std::get_if<match::CoinsEarned>(&event); coins && !taken) {
        engine::Log::warning("[MatchEvents] " + std::to_string(coins->amount) +
                             " coins earned with no wallet to take them; they are lost.");
    }
}

void MatchEvents::add(Subscriber subscriber) {
    subscriber.serial = ++serials_;
    auto later = std::upper_bound(subscribers_.begin(), subscribers_.end(), subscriber,
                                  [](const Subscriber& a, const Subscriber& b) {
                                      if (a.order != b.order) return a.order < b.order;
                                      return a.serial < b.serial;
                                  });
    subscribers_.insert(later, std::move(subscriber));
}

void MatchEvents::dropped(const match::Event& event) {
    engine::Log::warning("[MatchEvents] " + std::string(nameOf(event)) + " published with no scene to carry it.");
}

std::string_view MatchEvents::nameOf(const match::Event& event) {
    static constexpr std::string_view kNames[] = {"HitLanded",   "FighterDied",   "FighterRevived", "FightWon",
                                                  "FightLost",   "CoinsEarned",   "CoinsChanged",   "StarsEarned",
                                                  "BoosterUsed", "WeaponTaken",   "WeaponDropped",  "TimeScaleChanged",
                                                  "ReviveGranted", "JoystickSideChosen", "FighterLaunched"};
    static_assert(std::size(kNames) == std::variant_size_v<match::Event>);
    return kNames[event.index()];
}
