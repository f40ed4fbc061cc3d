#pragma once
// A scene singleton that plays the next free copy of its pool's effect at a world position.
// The four hit and death players differ only in when their `Instance` is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/CreateObjectPooling.h"

class PooledEffectPlayer : public engine::Component {
public:
    engine::Ref<CreateObjectPooling> ob;

    // Plays the pool's next free copy at `pos` and returns it; a full pool drops the request
    // (null).
    engine::GameObject* playAt(engine::Vec3 pos) {
        CreateObjectPooling* pool = ob.get();
        return pool ? pool->_ChooseEffect(pos) : nullptr;
    }
};

// The spark of every damaging hit on a body part.
class HiAManScript : public PooledEffectPlayer {
public:
    static inline engine::Ref<HiAManScript> Instance;
    void awake() override { Instance = this; }
    void play(engine::Vec3 pos) { playAt(pos); }
};

// The ring of every damaging hit on a body part.
class HitCircleManager : public PooledEffectPlayer {
public:
    static inline engine::Ref<HitCircleManager> Instance;
    void start() override { Instance = this; }
    void playHit(engine::Vec3 pos) { playAt(pos); }
};

// The ring of a death, at the fighter's centre.
class HitCircleBMan : public PooledEffectPlayer {
public:
    static inline engine::Ref<HitCircleBMan> Instance;
    void awake() override { Instance = this; }
    void play(engine::Vec3 pos) { playAt(pos); }
};

// The burst of a death, at the fighter's centre; given the fighter's colour, the burst
// starts in it.
class HitBMan : public PooledEffectPlayer {
public:
    static inline engine::Ref<HitBMan> Instance;
    void awake() override { Instance = this; }
    void play(engine::Vec3 pos) { playAt(pos); }
    void play(engine::Vec3 pos, engine::Color tint);
};
