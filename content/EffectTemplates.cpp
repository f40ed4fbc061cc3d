#include "content/EffectTemplates.h"

#include <string>

#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextRenderer.h"
#include "frame/CreateObjectPooling.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/HitControl.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"
#include "presentation/TitleSkillEffect.h"

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleShape;
using engine::Vec3;

namespace {
// Above the fighters' sprites (orders 0 to 2) and their hit flashes.
constexpr int kEffectOrder = 20;
constexpr int kTextOrder = 30;

constexpr Color kWhite = Color::rgba8(255, 255, 255);
using screens::colors::kHighlight;
using screens::colors::kMuted;
using screens::colors::kText;
constexpr Color kCoin = Color::rgba8(0xFF, 0xC8, 0x3D);
constexpr Color kShadow = Color::rgba8(0x14, 0x12, 0x1F, 220);
constexpr float kShadowDrop = 0.08f;  // of the text height

Color transparent(Color c) { return {c.r, c.g, c.b, 0.0f}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Bright short streaks flying out of the contact point.
ParticleSettings spark() {
    ParticleSettings s;
    s.burstCount = 10;
    s.lifetime = 0.18f;
    s.lifetimeSpread = 0.06f;
    s.startSpeed = 18.0f;
    s.speedSpread = 6.0f;
    s.drag = 6.0f;
    s.shape = ParticleShape::Streak;
    s.startSize = 0.2f;
    s.endSize = 0.06f;
    s.startColor = kWhite;
    s.midColor = kHighlight;
    s.endColor = transparent(kHighlight);
    return s;
}

// One white ring widening from where it plays.
ParticleSettings ring(float lifetime, float width, float startSize, float endSize, float alpha) {
    ParticleSettings s;
    s.burstCount = 1;
    s.lifetime = lifetime;
    s.startSpeed = 0.0f;
    s.shape = ParticleShape::Ring;
    s.ringWidth = width;
    s.startSize = startSize;
    s.endSize = endSize;
    s.startColor = withAlpha(kWhite, alpha);
    s.endColor = transparent(kWhite);
    return s;
}

// A thin ring from the contact point.
ParticleSettings hitRing() { return ring(0.22f, 0.14f, 0.5f, 3.0f, 0.95f); }

// A soft grey puff that spreads and drifts up: a parry or a clash.
ParticleSettings smoke() {
    ParticleSettings s;
    s.burstCount = 8;
    s.lifetime = 0.45f;
    s.lifetimeSpread = 0.1f;
    s.startSpeed = 2.5f;
    s.speedSpread = 1.0f;
    s.drag = 3.0f;
    s.spawnRadius = 0.2f;
    s.gravity = {0.0f, 1.5f};
    s.startSize = 0.35f;
    s.midSize = 0.8f;
    s.endSize = 1.0f;
    s.startColor = withAlpha(kMuted, 0.75f);
    s.endColor = transparent(kMuted);
    return s;
}

// A wide shock ring at the centre of a fighter that falls apart.
ParticleSettings deathRing() { return ring(0.4f, 0.2f, 0.8f, 6.0f, 0.9f); }

// Chunks flying out and falling: the dead fighter's colour is put in when it plays.
ParticleSettings deathBurst() {
    ParticleSettings s;
    s.burstCount = 32;
    s.lifetime = 0.8f;
    s.lifetimeSpread = 0.2f;
    s.startSpeed = 11.0f;
    s.speedSpread = 5.0f;
    s.drag = 2.5f;
    s.gravity = {0.0f, -12.0f};
    s.spawnRadius = 0.3f;
    s.startSize = 0.5f;
    s.midSize = 0.4f;
    s.endSize = 0.12f;
    s.startColor = kWhite;
    s.midColor = kWhite;
    s.endColor = transparent(kWhite);
    return s;
}

engine::Template particleEffect(std::string name, ParticleSettings settings) {
    settings.capacity = settings.burstCount;
    settings.sortingOrder = kEffectOrder;
    return {name, [name, settings](engine::Engine& e) {
                engine::GameObject* object = e.createObject(name);
                object->addComponent<engine::ParticleEmitter>()->setSettings(settings);
                object->addComponent<HitControl>();
                return object;
            }};
}

struct TextLook {
    Color color;
    float height = 0.8f;
    float above = 0.0f;  // where the text starts, above the requested point
    bool coin = false;
};

// The item the pool shows: the rising text on its child "Title", over a dark copy on
// "Shadow" a little down and to the right.
engine::Template floatingText(std::string name, TextLook look) {
    return {name, [name, look](engine::Engine& e) {
                engine::GameObject* item = e.createObject(name);
                auto* effect = item->addComponent<TitleSkillEffect>();
                auto line = [&](const char* part, Vec3 at, Color color, int order) {
                    engine::GameObject* o = e.createObject(part, item);
                    o->transform().setLocalPosition(at);
                    auto* text = o->addComponent<engine::TextRenderer>();
                    text->setColor(color);
                    text->setHeight(look.height);
                    text->setWeight(engine::FontWeight::Bold);
                    text->setSortingOrder(order);
                    return text;
                };
                const float drop = look.height * kShadowDrop;
                effect->txtShadow = line("Shadow", {drop, look.above - drop, 0.0f}, kShadow, kTextOrder);
                effect->txtTitle = line("Title", {0.0f, look.above, 0.0f}, look.color, kTextOrder + 1);
                effect->anim = effect->txtTitle->gameObject().addComponent<engine::FloatingText>();
                if (look.coin) item->addComponent<EffectTextCoin>();
                return item;
            }};
}

template <class Player>
Player* addPlayer(engine::GameObject* parent, const char* name, engine::Template effect, int copies) {
    engine::GameObject* object = parent->engine().createObject(name, parent);
    auto* pool = object->addComponent<CreateObjectPooling>();
    pool->pref = std::move(effect);
    pool->maxnumOb = copies;
    auto* player = object->addComponent<Player>();
    player->ob = pool;
    return player;
}

template <class Pool>
void addTextPool(engine::GameObject* parent, const char* name, engine::Template text, int copies) {
    auto* pool = parent->engine().createObject(name, parent)->template addComponent<Pool>();
    pool->pref = std::move(text);
    pool->maxNum = copies;
}
}  // namespace

// Built as one piece, so that each pool has its template before it fills itself.
engine::GameObject* addEffectPlayers(engine::Engine& engine) {
    engine.beginConstruction();
    engine::GameObject* effects = engine.createObject("Effects");
    addPlayer<HiAManScript>(effects, "HitSpark", particleEffect("Spark", spark()), 8);
    addPlayer<HitCircleManager>(effects, "HitCircle", particleEffect("Ring", hitRing()), 8);
    addPlayer<HitSmokeManager>(effects, "HitSmoke", particleEffect("Smoke", smoke()), 6);
    addPlayer<HitCircleBMan>(effects, "DeathCircle", particleEffect("DeathRing", deathRing()), 4);
    addPlayer<HitBMan>(effects, "DeathBurst", particleEffect("DeathBurst", deathBurst()), 4);
    addTextPool<SkillTextManager>(effects, "SkillText", floatingText("TextSkill", {kText, 0.75f, 0.9f, false}), 8);
    addTextPool<TextCoinManager>(effects, "TextCoin", floatingText("TextCoin", {kCoin, 1.3f, 1.8f, true}), 4);
    engine.endConstruction();
    return effects;
}
