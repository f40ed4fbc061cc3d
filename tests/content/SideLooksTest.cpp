// The sides' looks: every fighter stands out from every arena look in both palettes (a WCAG
// contrast of at least 3:1 from its fill or its edge against each colour behind it), the
// palette the options choose dresses the fighters, their edges and their hit flashes, and
// reduced motion softens the flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/SwapColorOnHit.h"
#include "content/Arena.h"
#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/SideLookScript.h"
#include "content/SideLooks.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"
#include "settings/PlayOptions.h"
#include "tests/fighters/FighterFixture.h"

namespace {

using engine::Color;
using engine::GameObject;

// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two colours.
double channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(Color a, Color b) {
    double la = luminance(a);
    double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(Color c) {
    engine::Color32 v = engine::Color32::from(c);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", v.r, v.g, v.b);
    return text;
}

TEST(SideLooks, EveryFighterStandsOutFromEveryArenaLookInBothPalettes) {
    for (bool colourBlind : {false, true}) {
        for (SideRole role : sideRoles()) {
            const SideLook& look = sideLook(role, colourBlind);
            for (ArenaLook arena : arenaLooks()) {
                for (Color behind : arenaBackdrops(arena)) {
                    double fill = contrast(look.fill, behind);
                    double edge = look.edge.a > 0.0f ? contrast(look.edge, behind) : 0.0f;
                    EXPECT_GE(std::max(fill, edge), 3.0)
                        << (colourBlind ? "colour-blind " : "usual ") << sideRoleName(role) << " on "
                        << arenaLookName(arena) << " " << hex(behind) << ": fill " << hex(look.fill) << " " << fill
                        << ", edge " << hex(look.edge) << " " << edge;
                }
            }
        }
    }
}

// Blue against red, or blue against orange: the player and the enemies' sides never share a
// colour, and the colour-blind palette has no red in it.
TEST(SideLooks, ThePalettesSetTheSidesApart) {
    for (bool colourBlind : {false, true}) {
        Color player = sideLook(SideRole::Player, colourBlind).fill;
        EXPECT_GT(player.b, player.r) << "the player is blue";
        for (SideRole role : {SideRole::SecondPlayer, SideRole::Weak, SideRole::Normal, SideRole::Strong}) {
            EXPECT_NE(sideLook(role, colourBlind).fill, player) << sideRoleName(role);
        }
    }
    for (SideRole role : {SideRole::SecondPlayer, SideRole::Weak, SideRole::Normal, SideRole::Strong}) {
        Color c = sideLook(role, true).fill;
        // Orange: red well above blue, green between them.
        EXPECT_GT(c.r, c.b + 0.5f) << sideRoleName(role);
        EXPECT_GT(c.g, c.b) << sideRoleName(role);
        EXPECT_GT(c.g, 0.3f) << sideRoleName(role) << " is orange, not red";
    }
    for (SideRole role : sideRoles()) {
        // A fighter repainted in the other palette keeps the edges it was built with.
        EXPECT_EQ(sideLook(role, false).edge.a > 0.0f, sideLook(role, true).edge.a > 0.0f) << sideRoleName(role);
    }
    EXPECT_NE(sideLook(SideRole::Normal, false).fill, sideLook(SideRole::Normal, true).fill);
    EXPECT_NE(sideLook(SideRole::Normal, false).hitAfter, sideLook(SideRole::Normal, true).hitAfter);
}

struct Dressed : FighterFixture {
    Dressed() { engine::PlayerPrefs::Install(nullptr); }
    ~Dressed() override { engine::PlayerPrefs::Install(nullptr); }

    // The fill and edge colours the fighter's sprites draw with.
    static void colours(GameObject* root, std::vector<Color>& fills, std::vector<Color>& edges) {
        for (engine::SpriteRenderer* sprite : root->getComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (sprite->gameObject().name() == "Edge") {
                edges.push_back(sprite->color());
            } else if (!sprite->gameObject().compareTag(tags::BLOCKCOLOR)) {
                fills.push_back(sprite->color());
            }
        }
    }
};

struct DressCase {
    const char* variant;  // an enemy variant, or "player", "secondPlayer"
    SideRole role;
};

// Built in each palette, a fighter draws its parts in the look's fill and, where the look has
// one, an edge behind every part; its hit fades through the look's pale colour.
TEST_F(Dressed, ThePaletteDressesEveryFighter) {
    const DressCase cases[] = {{"player", SideRole::Player},  {"secondPlayer", SideRole::SecondPlayer},
                               {"weak", SideRole::Weak},      {"normal", SideRole::Normal},
                               {"strong", SideRole::Strong},  {"boss", SideRole::Boss}};
    float x = -14.0f;
    for (bool colourBlind : {false, true}) {
        PlayOptions::setColourBlindPalette(colourBlind);
        for (const DressCase& c : cases) {
            SCOPED_TRACE(std::string(c.variant) + (colourBlind ? ", colour-blind" : ", usual"));
            std::string name = c.variant;
            FighterSettings settings = name == "player"         ? playerFighter()
                                       : name == "secondPlayer" ? opponentFighter(FighterControl::SecondPlayer)
                                                                : enemyFighter(*enemyVariant(name));
            GameObject* root = spawn(settings, {x, -7.0f});
            x += 2.5f;
            const SideLook& look = sideLook(c.role, colourBlind);
            auto* setup = root->getComponent<SetupScript>();
            EXPECT_EQ(setup->colorNormal, look.fill);
            EXPECT_EQ(setup->coloHitA, look.hitAfter);
            std::vector<Color> fills;
            std::vector<Color> edges;
            colours(root, fills, edges);
            ASSERT_EQ(fills.size(), fighterParts().size());
            for (Color fill : fills) EXPECT_EQ(fill, look.fill);
            EXPECT_EQ(edges.size(), look.edge.a > 0.0f ? fighterParts().size() : 0u);
            for (Color edge : edges) EXPECT_EQ(edge, look.edge);
        }
    }
}

// The edge sits behind every part of the fighter and behind held weapons, over the arena,
// and stays as it is when the part flashes.
TEST_F(Dressed, TheEdgeStaysBehindTheFighterThroughAFlash) {
    GameObject* boss = spawn(enemyFighter(*enemyVariant("boss")), {0.0f, -7.0f});
    engine.runFrames(2);
    GameObject* trunk = boss->findChild(names::UpperTrunk);
    auto* edge = trunk->findChild("Edge")->getComponent<engine::SpriteRenderer>();
    auto* fill = trunk->getComponent<engine::SpriteRenderer>();
    EXPECT_LT(edge->sortingOrder(), fill->sortingOrder());
    EXPECT_GT(edge->size().x, fill->size().x);
    trunk->getComponent<SwapColorOnHit>()->changeColorOnHit();
    EXPECT_EQ(fill->color(), Color::rgba8(255, 255, 255));
    EXPECT_EQ(edge->color(), sideLook(SideRole::Boss).edge);
    EXPECT_EQ(edge->sortingOrder(), kEdgeOrder);
}

struct FlashCase {
    const char* name;
    bool reduceMotion;
};

// A hit flashes white, then pale; with reduced motion both go only part of the way from the
// fighter's colour, so the flash is dimmer, yet still shows.
TEST_F(Dressed, ReducedMotionSoftensTheHitFlash) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        PlayOptions::setReduceMotion(reduce);
        GameObject* player = spawn(playerFighter(), {reduce ? 4.0f : -4.0f, -7.0f});
        engine.runFrames(2);
        GameObject* head = player->findChild(names::HeadPlayer);
        auto* sprite = head->getComponent<engine::SpriteRenderer>();
        const SideLook& look = sideLook(SideRole::Player);
        head->getComponent<SwapColorOnHit>()->changeColorOnHit();
        Color flash = sprite->color();
        if (reduce) {
            EXPECT_NE(flash, look.fill);
            EXPECT_LT(flash.r, 0.8f) << "not the full white";
            EXPECT_GT(luminance(flash), luminance(look.fill)) << "lighter than the fighter";
        } else {
            EXPECT_EQ(flash, Color::rgba8(255, 255, 255));
        }
        engine.runFrames(6);  // past 0.1 / 1.5 real seconds: the pale colour
        Color after = sprite->color();
        if (reduce) {
            EXPECT_NE(after, look.hitAfter);
            EXPECT_NE(after, look.fill);
        } else {
            EXPECT_EQ(after, look.hitAfter);
        }
        engine.runFrames(12);
        EXPECT_EQ(sprite->color(), look.fill) << "back to the fighter's colour";
    }
}

// Turned on or off in the pause panel, the palette repaints the fighters in the next frame:
// parts, edges, and the pale colour of the next hit.
TEST_F(Dressed, AChangeOfPaletteRepaintsTheFightAtOnce) {
    GameObject* boss = spawn(enemyFighter(*enemyVariant("boss")), {-4.0f, -7.0f});
    GameObject* player = spawn(playerFighter(), {4.0f, -7.0f});
    engine.runFrames(2);
    for (bool colourBlind : {true, false}) {
        SCOPED_TRACE(colourBlind ? "to colour-blind" : "back to usual");
        PlayOptions::setColourBlindPalette(colourBlind);
        engine.frame();
        for (auto [root, role] : {std::pair{boss, SideRole::Boss}, std::pair{player, SideRole::Player}}) {
            SCOPED_TRACE(sideRoleName(role));
            const SideLook& look = sideLook(role, colourBlind);
            EXPECT_EQ(root->getComponent<SideLookScript>()->colourBlindShown(), colourBlind);
            EXPECT_EQ(root->getComponent<SetupScript>()->colorNormal, look.fill);
            std::vector<Color> fills;
            std::vector<Color> edges;
            colours(root, fills, edges);
            for (Color fill : fills) EXPECT_EQ(fill, look.fill);
            for (Color edge : edges) EXPECT_EQ(edge, look.edge);
            auto* head = root->findChild(names::HeadPlayer)->getComponent<SwapColorOnHit>();
            EXPECT_EQ(head->colorHitA, look.hitAfter);
        }
    }
}

}  // namespace
