/*
 * Builds the arena scenes in layers. buildFightArena lays down the camera, the arena, the effect
 * players and the bullet pool; buildArenaStage puts the touch sticks on top, and the two scene
 * builders then add a pair of fighters. The fighter functions only fill in settings and create
 * nothing until buildFighter gets them.
 */
#include "content/ArenaScenes.h"

#include "content/Arena.h"
#include "content/BulletTemplates.h"
#include "content/DevLaunchKey.h"
#include "content/EffectTemplates.h"
#include "content/SideLooks.h"
#include "engine/core/Engine.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/JoystickView.h"
#include "frame/Vocabulary.h"

namespace {
// The two starts mirror each other through the arena's centre, one in each half. With the default
// half height of 10, the player starts 2.5 above the floor and the opponent 2.5 below the ceiling.
constexpr engine::Vec2 kPlayerStart{-7.0f, -7.5f};
constexpr engine::Vec2 kOpponentStart{7.0f, 7.5f};
}  // namespace

FighterSettings playerFighter() { return wearing(FighterSettings{}, SideRole::Player); }

// Only SecondPlayer gets its own look, name and body layer; any other control takes the normal
// enemy's. The side name and root tag are "Enemy" either way.
FighterSettings opponentFighter(FighterControl control) {
    bool second = control == FighterControl::SecondPlayer;
    FighterSettings settings = wearing(FighterSettings{}, second ? SideRole::SecondPlayer : SideRole::Normal);
    settings.name = control == FighterControl::SecondPlayer ? "Player2" : "Enemy";
    settings.control = control;
    settings.sideName = "Enemy";
    settings.rootTag = std::string(tags::Enemy);
    settings.layer = std::string(control == FighterControl::SecondPlayer ? layers::Player2 : layers::Enemy1);
    settings.facingLeft = true;
    return settings;
}

// `slot` counts from 0 and must not be negative, since it indexes the layer table. The name keeps
// counting while the layers wrap round: slot 3 gives "Enemy4" on the layer of "Enemy1".
FighterSettings inEnemySlot(FighterSettings settings, int slot) {
    static constexpr std::string_view kLayers[] = {layers::Enemy1, layers::Enemy2, layers::Enemy3};
    settings.name = "Enemy" + std::to_string(slot + 1);
    settings.layer = std::string(kLayers[slot % 3]);
    return settings;
}

namespace {
void addCamera(engine::Engine& engine) {
    engine::GameObject* o = engine.createObject("Main Camera");
    // addFightCamera finds the camera by this tag, so a scene has to build its arena before it
    // asks for the fight camera.
    o->setTag("MainCamera");
    o->transform().setPosition(engine::Vec3(0.0f, 0.0f, -10.0f));
    auto* camera = o->addComponent<engine::Camera>();
    camera->setOrthographicSize(11.0f);
    camera->setBackgroundColor(engine::Color::rgba8(16, 16, 22));
    o->addComponent<DevLaunchKey>();
}

void addStick(engine::Engine& engine, const char* name, const char* horizontal, const char* vertical, engine::Vec2 anchor) {
    engine::GameObject* o = engine.createObject(name);
    auto* stick = o->addComponent<engine::OnScreenJoystick>();
    stick->horizontalAxis = horizontal;
    stick->verticalAxis = vertical;
    stick->anchor = anchor;
    o->addComponent<engine::JoystickView>();
}

}  // namespace

void buildFightArena(engine::Engine& engine, const ArenaSize& size) {
    addCamera(engine);
    buildArena(engine, size);
    addEffectPlayers(engine);
    addBulletPool(engine);
}

void buildArenaStage(engine::Engine& engine, bool secondStick, const ArenaSize& size) {
    buildFightArena(engine, size);
    addStick(engine, "JoystickLeft", "Horizontal", "Vertical", {0.12f, 0.78f});
    // The anchors 0.12 and 0.88 add up to 1, which places the second stick as the mirror image of
    // the first.
    if (secondStick) addStick(engine, "JoystickRight", "Horizontal2", "Vertical2", {0.88f, 0.78f});
}

void buildArenaScene(engine::Engine& engine) {
    buildArenaStage(engine, false);
    buildFighter(engine, playerFighter(), kPlayerStart);
    buildFighter(engine, opponentFighter(FighterControl::Idle), kOpponentStart);
}

void buildArena2PScene(engine::Engine& engine) {
    buildArenaStage(engine, true);
    buildFighter(engine, playerFighter(), kPlayerStart);
    buildFighter(engine, opponentFighter(FighterControl::SecondPlayer), kOpponentStart);
}
