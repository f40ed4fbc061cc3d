/*
 * Holds the shared text constants by which code finds tags, layers, objects, templates and scenes,
 * so each spelling lives in one place. The tag and layer tables feed registerVocabulary, which
 * adds the tags, then defines the layers, and last turns off collisions for the two blade layers.
 * That order matters, because the collision step looks the layers up by name. Scene names for
 * levels are built rather than listed: mode "Classic" and level 3 give "Classic_3".
 */
#pragma once
// The names the game's objects, scenes and resources share: tags, physics layers, child and
// body-part names, template paths and scene names. Exact text, spaces and brackets included.
#include <array>
#include <string>
#include <string_view>

namespace engine {
// A forward declaration is enough here, since the header only passes the engine by reference.
class Engine;
}

namespace tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view HEAD = "HEAD";
inline constexpr std::string_view BODY = "BODY";
inline constexpr std::string_view ARM = "ARM";
inline constexpr std::string_view LEG = "LEG";
inline constexpr std::string_view PlayerAttack = "PlayerAttack";
inline constexpr std::string_view EnemyAttack = "EnemyAttack";
inline constexpr std::string_view SLOWTRIGGER = "SLOWTRIGGER";
inline constexpr std::string_view SLOW_PLAYER = "SLOW_PLAYER";
inline constexpr std::string_view Weapon_Stick = "Weapon_Stick";
inline constexpr std::string_view SPIKES = "SPIKES";
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view platform = "platform";
inline constexpr std::string_view BLOCKCOLOR = "BLOCKCOLOR";
inline constexpr std::string_view MUSIC = "MUSIC";
// A new tag must be added here as well as above, and the size raised with it. Too small a size
// does not compile; too large a size leaves empty names at the end, which would be registered as
// tags.
inline constexpr std::array<std::string_view, 16> all = {
    Player, Enemy, HEAD, BODY, ARM, LEG, PlayerAttack, EnemyAttack,
    SLOWTRIGGER, SLOW_PLAYER, Weapon_Stick, SPIKES, Untagged, platform, BLOCKCOLOR, MUSIC};
}  // namespace tags

namespace layers {
// Fighter body layers: the player's, a second player's and one per enemy slot.
inline constexpr std::string_view Player1 = "Player1";
// For blade collisions this layer counts with the enemies: an AXEofE blade passes through it just
// as it does through Enemy1 to Enemy4.
inline constexpr std::string_view Player2 = "Player2";
inline constexpr std::string_view Enemy1 = "Enemy1";
inline constexpr std::string_view Enemy2 = "Enemy2";
inline constexpr std::string_view Enemy3 = "Enemy3";
inline constexpr std::string_view Enemy4 = "Enemy4";
inline constexpr std::string_view WeaponPlayer = "WeaponPlayer";
inline constexpr std::string_view WeaponEnemy = "WeaponEnemy";
// Both blade layers are set to pass through this one, so a long blade is not stopped at the
// arena's edge.
inline constexpr std::string_view LIMIT = "LIMIT";
inline constexpr std::string_view Axe = "Axe";
// Ignores Player1 and LIMIT only, so the blade rules leave its contacts with Player2 and the enemy
// layers as they were.
inline constexpr std::string_view SAWofPLAYER = "SAWofPLAYER";
// Ignores Player2, all four enemy layers and LIMIT; Player1 is left out, so the blade rules do not
// stop it from touching that body.
inline constexpr std::string_view AXEofE = "AXEofE";
inline constexpr std::string_view SPIKES = "SPIKES";  // the arena's spike strips
struct Entry {
    int index;
    std::string_view name;
};
// Each entry ties a name to a fixed index, 8 to 20 without gaps or repeats. Changing an index
// moves the layer for everything that refers to it by number. The size must match the entries: a
// spare one would define index 0 with an empty name.
inline constexpr std::array<Entry, 13> all = {{{8, Player1}, {9, Player2}, {10, Enemy1}, {11, Enemy2},
                                                {12, Enemy3}, {13, Enemy4}, {14, WeaponPlayer},
                                                {15, WeaponEnemy}, {16, LIMIT}, {17, Axe},
                                                {18, SAWofPLAYER}, {19, AXEofE}, {20, SPIKES}}};
}  // namespace layers

namespace names {
inline constexpr std::string_view CenterPoint = "CenterPoint";
inline constexpr std::string_view FollowPoint = "FollowPoint";
inline constexpr std::string_view HeadPlayer = "HeadPlayer";
inline constexpr std::string_view PointForce = "PointForce";
inline constexpr std::string_view AxeCollider = "AxeCollider";
inline constexpr std::string_view PointWeapon = "PointWeapon";
inline constexpr std::string_view GUIPlay = "GUIPlay";
inline constexpr std::string_view txtTitle = "txtTitle";

// Body parts, children of a fighter's root.
inline constexpr std::string_view Neck = "1Quad_Nect ";  // trailing space
inline constexpr std::string_view LowerTrunk = "1Quad_Nect (1)_2_bot";
// The capitals differ from the lower trunk's "Nect", so neither text can be derived from the
// other.
inline constexpr std::string_view UpperTrunk = "2Quad_NECT (2)_1_top";
inline constexpr std::string_view UpperArmLeft = "2Quad_Hand_Left";
inline constexpr std::string_view UpperArmRight = "2Quad_Hand_Right";
inline constexpr std::string_view HandLeft = "2Quad_Hand_Left (1)";
inline constexpr std::string_view HandRight = "2Quad_Hand_Right(1)";  // no space
inline constexpr std::string_view UpperLegLeft = "3Quad_Leg_Left";
inline constexpr std::string_view UpperLegRight = "3Quad_Leg_Right";
inline constexpr std::string_view LowerLegLeft = "3Quad_Leg_Left (1)";
// Has a space before "(1)", unlike the right hand, so the suffix cannot be added by one common
// rule.
inline constexpr std::string_view LowerLegRight = "3Quad_Leg_Right (1)";
}  // namespace names

namespace templatePaths {
inline constexpr std::string_view PosFixLeg = "PosFixLeg";
inline constexpr std::string_view TriggerFixWeapon = "TriggerFixWeapon";
inline constexpr std::string_view FixlegBoxCollider = "Fixleg/BoxCollider";
inline constexpr std::string_view FixlegBoxColliderBody = "Fixleg/BoxCollider_Body";
inline constexpr std::string_view FixlegBoxColliderHandLeft = "Fixleg/BoxCollider_HandLeft";
inline constexpr std::string_view FixlegBoxColliderHandRight = "Fixleg/BoxCollider_HandRight";
inline constexpr std::string_view canvasTutorial = "canvasTutorial";
// Ends in a slash, unlike the entries above: it is a prefix to put before a name, not a whole
// path.
inline constexpr std::string_view LocalizationFolder = "Localization/";
}  // namespace templatePaths

namespace sceneNames {
inline constexpr int MainMenuIndex = 0;
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view EndlessMode = "EndlessMode";
// Contains a space, while the boxer variant's name has none.
inline constexpr std::string_view TwoPlayer = "2 Player";
inline constexpr std::string_view TwoPlayerBoxer = "2PlayerBoxer";
// A level's scene: the mode key, "_", then the level number in decimal.
std::string level(std::string_view modeKey, int levelNumber);
}  // namespace sceneNames

// Adds the game's tags and layers to an engine's lists.
void registerVocabulary(engine::Engine& engine);
