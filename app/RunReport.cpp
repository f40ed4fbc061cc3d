#include "app/RunReport.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "app/SdkReport.h"
#include "combat/BulletPoolingManager.h"
#include "combat/HealthBar.h"
#include "combat/HealthScript.h"
#include "combat/StickWeaponScript.h"
#include "content/screens/HudHealthBar.h"
#include "content/screens/OverheadHealthBars.h"
#include "economy/MissionManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingText.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/UiQuery.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "frame/SetupScript.h"
#include "frame/StoredKeys.h"
#include "modes/EndlessModeManager.h"
#include "modes/BoosterManager.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/RoundReferee.h"
#include "modes/RoundSeries.h"
#include "modes/VikingSpawnEnemy.h"
#include "presentation/CameraScript.h"
#include "settings/CurrentLanguage.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/PlayOptions.h"

using nlohmann::json;

namespace {
json vec(engine::Vec2 v) { return json::array({v.x, v.y}); }

// "YYYY-MM-DD", as --date takes it.
json dateJson(const engine::LocalDate& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

json flagsJson() {
    return {{"win", BadLogic::win},
            {"lose", BadLogic::lose},
            {"pause", BadLogic::pause},
            {"ranger", BadLogic::ranger},
            {"rangerMoveScript", BadLogic::rangerMoveScript},
            {"boosterStengh", BadLogic::boosterStengh},
            {"useHealth", BadLogic::useHealth},
            {"powerOfStick", BadLogic::powerOfStick},
            {"isVibration", BadLogic::isVibration},
            {"speedVelocity", BadLogic::speedVelocity}};
}

// The options as the game applies them: the audio controller's switches (the stored ones in
// a scene without it), the vibration flag, and the stick layout of the fight (the stored one
// outside a fight that reads it).
json settingsJson() {
    const MusicAndSoundMan* audio = MusicAndSoundMan::Instance.get();
    bool music = audio ? audio->isMusic : engine::PlayerPrefs::GetInt(StoredKeys::MUSIC) == 1;
    bool sound = audio ? audio->isSound : engine::PlayerPrefs::GetInt(StoredKeys::SOUND) == 1;
    const GUIManager* gui = GUIManager::Instance.get();
    bool right = gui && gui->btnJoyLeft ? gui->joystickIsLeft : engine::PlayerPrefs::GetInt(StoredKeys::JOY_LEFT) != 0;
    return {{"music", music},
            {"sound", sound},
            {"vibration", BadLogic::isVibration},
            {"joystick", right ? "right" : "left"},
            {"slowMotion", PlayOptions::slowMotionName(PlayOptions::slowMotion())},
            {"reduceMotion", PlayOptions::reduceMotion()},
            {"palette", PlayOptions::colourBlindPalette() ? "colourBlind" : "usual"},
            {"uiScale", PlayOptions::uiScale()},
            {"language", CurrentLanguage::language()}};
}

// The device last used and every player's bound keys and pad buttons by action, each action's
// slots in order ("" for an empty one).
json controlsJson(engine::Engine& engine) {
    const engine::InputSystem* input = engine.service<engine::InputSystem>();
    engine::ControlBindings bindings = input ? input->bindings() : engine::ControlBindings::defaults();
    json players = json::array();
    for (int player = 0; player < engine::kControlPlayers; ++player) {
        json keyboard = json::object();
        json gamepad = json::object();
        for (engine::ControlAction action : engine::kControlActions) {
            std::string name(engine::controlActionName(action));
            for (int slot = 0; slot < engine::kBindingSlots; ++slot) {
                keyboard[name].push_back(bindings.nameAt({engine::BindingDevice::Keyboard, player, action, slot}));
                gamepad[name].push_back(bindings.nameAt({engine::BindingDevice::Gamepad, player, action, slot}));
            }
        }
        players.push_back({{"keyboard", keyboard}, {"gamepad", gamepad}});
    }
    std::string_view device = engine::inputDeviceName(input ? input->lastDevice() : engine::InputDevice::Touch);
    return {{"device", device}, {"bindings", players}};
}

json hitsJson(const HitLog& log) {
    json hits = json::array();
    for (std::size_t i = 0; i < log.size(); ++i) {
        const HitEntry& e = log[i];
        hits.push_back({{"frame", e.frame},
                        {"rule", std::string(1, e.rule)},
                        {"part", e.partName()},
                        {"other", e.otherName()},
                        {"damage", e.damage}});
    }
    return hits;
}

// Every stored key with its value, as the game would read it back.
json storeJson() {
    json store = json::object();
    for (const auto& [key, value] : engine::PlayerPrefs::Store().entries()) {
        // The key by an init-capture: clang before 16 cannot capture a structured binding.
        std::visit([&store, &name = key](const auto& v) { store[name] = v; }, value);
    }
    return store;
}

// The enemy roster: the enemies still to be killed and the latest kill's reward; null when
// the scene has no roster.
json rosterJson() {
    EnemiesManager* roster = EnemiesManager::Instance.get();
    if (!roster) return nullptr;
    return {{"count", roster->numTotalEnemy}, {"coinTemp", roster->coinTemp}};
}

// The endless run: its kills and the stored best; null outside the endless scene.
json endlessJson() {
    const EndlessModeManager* run = EndlessModeManager::Instance_.get();
    if (!run) return nullptr;
    return {{"kills", run->count}, {"best", engine::PlayerPrefs::GetInt(StoredKeys::BESTKILL)}};
}

// A wave level's waves: the wave enemies brought in and how many it has; null elsewhere.
json wavesJson() {
    const VikingSpawnEnemy* waves = VikingSpawnEnemy::Instance_.get();
    if (!waves) return nullptr;
    return {{"brought", waves->count}, {"total", waves->maxEnemy}};
}

// The boosters: each kind's stored stock and its use in this fight (health and strength: fired
// or not; kill: how many were fired), and whether any was fired. The uses are null outside a
// fight scene with boosters.
json boostersJson(engine::Engine& engine) {
    const BoosterManager* fight = engine.findObjectOfType<BoosterManager>();
    auto stock = [](std::size_t i) { return engine::PlayerPrefs::GetInt(StoredKeys::Boosters[i]); };
    auto used = [fight](json value) { return fight ? std::move(value) : json(); };
    return {{"health", {{"stock", stock(0)}, {"used", used(BadLogic::useHealth)}}},
            {"strength", {{"stock", stock(1)}, {"used", used(BadLogic::boosterStengh)}}},
            {"kill", {{"stock", stock(2)}, {"used", used(fight ? fight->killsUsed() : 0)}}},
            {"usedSkill", used(BoosterManager::UsedSkill)}};
}

// The level's three missions: kind, threshold, the outcome of this fight's evaluation (null
// before one) and whether the mission was met before this scene; null outside a level.
json missionsJson() {
    const MissionManager* missions = MissionManager::Instance.get();
    if (!missions) return nullptr;
    json rows = json::array();
    for (int slot = 0; slot < MissionManager::kMissions; ++slot) {
        rows.push_back({{"kind", std::string(missionName(missions->kindOf(slot)))},
                        {"threshold", missions->thresholdOf(slot)},
                        {"metNow", missions->evaluated() ? json(missions->metNow(slot)) : json()},
                        {"metBefore", missions->metBefore(slot)}});
    }
    return rows;
}

// The stored star value of the level being played (4: reachable, never won); null outside a
// level.
json starsJson() {
    if (!MissionManager::Instance) return nullptr;
    return engine::PlayerPrefs::GetInt(StoredKeys::Level(RAMMode::nameMode, RAMMode::levelNumber()));
}

// How the match ended, from the match flags: "win", "lose", or null while undecided.
json outcomeJson() {
    if (BadLogic::win) return "win";
    if (BadLogic::lose) return "lose";
    return nullptr;
}

// Game seconds fought (the fight timer, which stops at the outcome); null in a scene without
// the fight's on-screen layer and in the endless scene, whose layer counts kills instead.
json fightTimeJson() {
    const GUIScreenSpace* screen = GUIScreenSpace::Instance.get();
    if (!screen || screen->endLessMode) return nullptr;
    return screen->timer;
}

// The player's share of health left, in percent as the health mission reads it; null without
// a player's fighter.
json playerHealthLeftJson() {
    const PlayerMovement* player = PlayerMovement::Instance.get();
    if (!player) return nullptr;
    return player->perHealthLeft();
}

// The run's warnings and errors, in order, each as its level and text.
json logJson() {
    json log = json::array();
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        log.push_back({{"level", engine::Log::levelName(line.level)}, {"text", line.text}});
    }
    return log;
}

// The visible text labels by object name; a name that several show maps to their texts in
// creation order.
json textsJson(engine::Engine& engine) {
    json texts = json::object();
    for (const auto& [name, text] : engine::visibleTexts(engine)) {
        auto it = texts.find(name);
        if (it == texts.end()) {
            texts[name] = text;
        } else {
            if (!it->is_array()) *it = json::array({*it});
            it->push_back(text);
        }
    }
    return texts;
}

// What the effects show at this moment: live particles of the emitters that draw, and the
// floating texts not yet faded out.
json effectsJson(engine::Engine& engine) {
    std::size_t particles = 0;
    for (engine::ParticleEmitter* emitter : engine.enabledOfType<engine::ParticleEmitter>()) {
        particles += emitter->liveParticles();
    }
    int floating = 0;
    for (engine::FloatingText* text : engine.findObjectsOfType<engine::FloatingText>()) {
        if (text->visible()) ++floating;
    }
    return {{"particles", particles}, {"floatingTexts", floating}};
}

json cameraJson(engine::Engine& engine) {
    engine::Camera* camera = engine::Camera::findMain(engine);
    if (!camera) return nullptr;
    json out{{"position", vec(camera->transform().position().xy())}, {"size", camera->orthographicSize()}};
    // How well the fight stayed framed: frames framed, frames with a living fighter's main body
    // outside the safe area, the largest share of the view beyond the arena's walls and the
    // frames that showed more beyond them than allowed.
    if (CameraScript* script = camera->getComponent<CameraScript>(); script && script->arena) {
        const CameraScript::FramingFigures& figures = script->framing();
        out["framedFrames"] = figures.frames;
        out["safeAreaMisses"] = figures.safeAreaMisses;
        out["wallMisses"] = figures.wallMisses;
        out["beyondWalls"] = std::round(static_cast<double>(figures.beyondWalls) * 10000.0) / 10000.0;
    }
    return out;
}

// The weapon a fighter holds: the first held weapon under its hands, named by its template
// (weapon roots carry their template's name); null when it holds none.
json heldWeaponJson(const engine::GameObject& object) {
    for (engine::GameObject* child : object.children()) {
        auto* weapon = child->getComponent<StickWeaponScript>();
        if (weapon && weapon->used && !weapon->isNunchakeChil) return child->name();
        json inner = heldWeaponJson(*child);
        if (!inner.is_null()) return inner;
    }
    return nullptr;
}

// Bullets now in flight from the scene's pool; null when the scene has none.
json bulletsInFlightJson() {
    BulletPoolingManager* pool = BulletPoolingManager::Instance.get();
    if (!pool) return nullptr;
    return pool->inFlight();
}

// Every fighter's health bar: whether a screen draws it now (an enemy's while it lives and
// the fight's controls show, a player's in the HUD) and the share of health it shows.
json healthBarsJson(engine::Engine& engine) {
    json bars = json::array();
    for (HealthBar* bar : engine.findObjectsOfType<HealthBar>(true)) {
        bool shown = screens::OverheadHealthBars::showsBar(engine, *bar) || screens::HudHealthBar::showsBar(engine, *bar);
        bars.push_back({{"name", bar->gameObject().name()}, {"shown", shown}, {"fraction", bar->fraction()}});
    }
    return bars;
}

// A two-player match's rounds: how many it is the best of, each round played (its winner,
// null for a draw; "ko", "time" or "draw"; its game seconds) and the match's winner, null
// while undecided; null outside a two-player scene.
json roundsJson(engine::Engine& engine) {
    const RoundReferee* referee = engine.findObjectOfType<RoundReferee>();
    const RoundSeries* series = referee ? referee->series() : nullptr;
    if (!series) return nullptr;
    json played = json::array();
    for (const PlayedRound& round : series->played) {
        played.push_back({{"winner", round.winner == 0 ? json() : json(round.winner)},
                          {"reason", RoundSeries::endName(round.end)},
                          {"time", round.seconds}});
    }
    int winner = series->winner();
    return {{"bestOf", series->bestOf}, {"played", played}, {"winner", winner == 0 ? json() : json(winner)}};
}

json fighterJson(SetupScript& setup) {
    engine::GameObject& root = setup.gameObject();
    json fighter{{"name", root.name()}, {"tag", root.tag()}, {"side", setup.nameLayer_body}};
    auto* movement = root.getComponent<MovementScript>();
    engine::Rigidbody2D* main = movement ? movement->rigi2d.get() : nullptr;
    fighter["main"] = main ? bodyJson(*main) : json();
    json parts = json::array();
    for (engine::GameObject* child : root.children()) {
        if (auto* body = child->getComponent<engine::Rigidbody2D>()) parts.push_back(bodyJson(*body));
    }
    fighter["parts"] = parts;
    fighter["weapon"] = heldWeaponJson(root);
    if (auto* health = root.getComponent<HealthScript>()) {
        fighter["health"] = health->health;
        fighter["dame"] = health->dame;
        fighter["deathed"] = health->deathed;
        fighter["hits"] = hitsJson(health->hits);
    }
    return fighter;
}
}  // namespace

json bodyJson(const engine::Rigidbody2D& body) {
    return {{"name", body.gameObject().name()},
            {"position", vec(body.position())},
            {"velocity", vec(body.velocity())},
            {"rotation", body.rotation()},
            {"gravityScale", body.gravityScale()}};
}

json fightersJson(engine::Engine& engine) {
    json fighters = json::array();
    for (SetupScript* setup : engine.findObjectsOfType<SetupScript>(true)) fighters.push_back(fighterJson(*setup));
    return fighters;
}

json soundsJson(engine::Engine& engine) {
    json sounds = json::array();
    for (const engine::StartedClip& started : engine::AudioSystem::of(engine).started()) {
        json sound = {{"frame", started.frame}, {"clip", started.clip}};
        // Only a muted start says so, so that the entries of a run with sound on stay as they were.
        if (started.muted) sound["muted"] = true;
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

// The device's own leaderboard: each board's stored best by board id.
json leaderboardJson() {
    json boards = json::object();
    for (const auto& [board, best] : engine::OfflineLeaderboard::storedBests()) boards[board] = best;
    return boards;
}

json buildReport(engine::Engine& engine, int frames) {
    const engine::Time& time = engine.time();
    return {{"scene", engine.activeScene() ? engine.activeScene()->name : ""},
            {"frames", frames},
            {"realTime", time.realtimeSinceStartup()},
            {"gameTime", time.time()},
            {"timeScale", time.timeScale()},
            {"fixedDeltaTime", time.fixedDeltaTime()},
            {"date", dateJson(engine.date().today())},
            {"flags", flagsJson()},
            {"settings", settingsJson()},
            {"controls", controlsJson(engine)},
            {"camera", cameraJson(engine)},
            {"fighters", fightersJson(engine)},
            {"bulletsInFlight", bulletsInFlightJson()},
            {"store", storeJson()},
            {"leaderboard", leaderboardJson()},
            {"roster", rosterJson()},
            {"endless", endlessJson()},
            {"waves", wavesJson()},
            {"coins", CoinManager::coin},
            {"boosters", boostersJson(engine)},
            {"outcome", outcomeJson()},
            {"fightTime", fightTimeJson()},
            {"playerHealthLeft", playerHealthLeftJson()},
            {"missions", missionsJson()},
            {"stars", starsJson()},
            {"activeScene", engine.activeScene() ? engine.activeScene()->name : ""},
            {"panels", engine::visiblePanels(engine)},
            {"texts", textsJson(engine)},
            {"effects", effectsJson(engine)},
            {"sounds", soundsJson(engine)},
            {"soundsTotal", engine::AudioSystem::of(engine).startedCount()},
            {"sdk", sdkCallsJson(engine)},
            {"sdkTotal", sdkCallCount(engine)},
            {"log", logJson()},
            {"healthBars", healthBarsJson(engine)},
            {"rounds", roundsJson(engine)}};
}

json traceLine(engine::Engine& engine) {
    const engine::Time& time = engine.time();
    json fighters = json::array();
    for (SetupScript* setup : engine.findObjectsOfType<SetupScript>(true)) {
        auto* movement = setup->gameObject().getComponent<MovementScript>();
        engine::Rigidbody2D* main = movement ? movement->rigi2d.get() : nullptr;
        if (!main) continue;
        fighters.push_back({{"name", setup->gameObject().name()},
                            {"position", vec(main->position())},
                            {"rotation", main->rotation()}});
    }
    return {{"frame", time.frameCount()},
            {"realTime", time.realtimeSinceStartup()},
            {"gameTime", time.time()},
            {"timeScale", time.timeScale()},
            {"camera", cameraJson(engine)},
            {"fighters", fighters}};
}
