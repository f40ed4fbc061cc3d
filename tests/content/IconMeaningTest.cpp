// The icons the screens draw: each meaning has its own icon and no two icons are drawn alike;
// a disabled button dims its face, icon and caption alike to 40 %, and a price button does
// the same while the balance is short of its price.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/menu/PriceDim.h"
#include "content/screens/IconMeaning.h"
#include "content/screens/ScreenKit.h"
#include "engine/render/DrawList.h"
#include "tests/ui/UiFixture.h"

namespace {

// The expected table is written by hand, apart from iconFor, and the loop walks kAllIconMeanings
// instead of the table. A meaning added to the list without a row here therefore fails, as does
// one that is given an icon already in use.
TEST(IconMeaning, EachMeaningHasItsOwnIcon) {
    const std::map<IconMeaning, IconKind> expected{
        {IconMeaning::Endless, IconKind::Infinity},   {IconMeaning::KillAll, IconKind::Bomb},
        {IconMeaning::BestKills, IconKind::Trophy},   {IconMeaning::Boosters, IconKind::Flask},
        {IconMeaning::Health, IconKind::Heart},       {IconMeaning::Power, IconKind::Bolt},
        {IconMeaning::Versus, IconKind::Pair},        {IconMeaning::Boxer, IconKind::Glove},
        {IconMeaning::Quit, IconKind::Door},          {IconMeaning::Back, IconKind::Back},
        {IconMeaning::NextPage, IconKind::PageNext},  {IconMeaning::PreviousPage, IconKind::PagePrevious},
        {IconMeaning::NextLevel, IconKind::Next},
    };
    // The table turned round, from icon to the first meaning that claimed it, which is how a
    // shared icon is noticed.
    std::map<IconKind, IconMeaning> owner;
    for (IconMeaning meaning : kAllIconMeanings) {
        // This has to stop the test, because expected.at below throws for a meaning that has no
        // row.
        ASSERT_TRUE(expected.contains(meaning)) << "meaning " << static_cast<int>(meaning) << " is missing from the table";
        EXPECT_EQ(iconFor(meaning), expected.at(meaning)) << static_cast<int>(meaning);
        // On a taken key emplace inserts nothing and returns the existing entry, so at->second is
        // the earlier meaning and the message can name both.
        auto [at, fresh] = owner.emplace(iconFor(meaning), meaning);
        EXPECT_TRUE(fresh) << "meanings " << static_cast<int>(at->second) << " and " << static_cast<int>(meaning)
                           << " share an icon";
    }
    // Catches the opposite gap: a row whose meaning is not in kAllIconMeanings is never visited,
    // so owner ends up smaller than the table.
    EXPECT_EQ(owner.size(), expected.size());
}

// What an icon puts in the draw list, as text, so two drawings compare as a whole.
std::string drawing(IconKind kind) {
    engine::DrawList list;
    // Place, size, colour and order are the same for each kind, so a difference between two texts
    // can come only from the kind.
    paintIcon(kind, {100.0f, 100.0f}, 64.0f, engine::Color::rgba8(255, 255, 255), 0, list);
    std::string out;
    for (const engine::ShapeItem& s : list.shapes()) {
        // Colour is left out on purpose of the comparison: two icons with the same shapes in
        // different colours count as alike.
        out += std::to_string(static_cast<int>(s.kind)) + ":" + std::to_string(s.center.x) + "," +
               std::to_string(s.center.y) + "," + std::to_string(s.size.x) + "," + std::to_string(s.size.y) + "," +
               std::to_string(s.rotation) + ";";
    }
    return out;
}

TEST(IconMeaning, NoTwoIconsAreDrawnAlike) {
    std::map<std::string, IconKind> seen;
    for (IconKind kind : kAllIconKinds) {
        std::string d = drawing(kind);
        // An icon that adds no shapes gives an empty text, which is reported here as a fault of
        // its own.
        EXPECT_FALSE(d.empty()) << "icon " << static_cast<int>(kind) << " draws nothing";
        auto [at, fresh] = seen.emplace(d, kind);
        EXPECT_TRUE(fresh) << "icons " << static_cast<int>(at->second) << " and " << static_cast<int>(kind)
                           << " look the same";
    }
}

// Reads opacities from the draw list itself, so the tests see what a canvas would paint and not a
// flag on the button.
struct DimmedLooks : ui_testing::UiFixture {
    engine::DrawList draw() {
        engine::DrawList list;
        list.width = 1920;
        list.height = 1080;
        for (engine::Canvas* canvas : engine::Canvas::inDrawingOrder(engine)) canvas->draw(list);
        return list;
    }
    // Every shape's and text's opacity in the draw list.
    std::vector<float> alphas() {
        // Shapes come first and texts after them, in list order, so two calls on an unchanged
        // screen can be compared index by index.
        engine::DrawList list = draw();
        std::vector<float> out;
        for (const auto& s : list.shapes()) out.push_back(s.color.a);
        for (const auto& t : list.texts()) out.push_back(t.color.a);
        return out;
    }
    engine::GameObject* wide(const char* name) {
        engine::GameObject* o = makeBox(name, {960, 540}, {600, 130});
        screens::wideButton(o, iconFor(IconMeaning::Boosters), "Boosters", screens::secondaryLook());
        return o;
    }
};

TEST_F(DimmedLooks, ADisabledButtonDimsFaceIconAndCaptionAlike) {
    engine::GameObject* o = wide("btnWide");
    engine.frame();
    std::vector<float> normal = alphas();
    ASSERT_GE(normal.size(), 3u) << "face, icon and caption";
    // No frame runs between this and the next drawing, so the dimming has to show in the very next
    // draw, without waiting for an update.
    o->getComponent<engine::Button>()->interactable = false;
    std::vector<float> disabled = alphas();
    // The loop below indexes both lists by i, so unequal lengths must end the test first.
    ASSERT_EQ(disabled.size(), normal.size());
    // The factor applies to the opacity each part already had: one drawn at 0.5 must come out at
    // 0.2, not at 0.4.
    for (std::size_t i = 0; i < normal.size(); ++i) EXPECT_NEAR(disabled[i], normal[i] * 0.4f, 1e-5f) << i;
}

TEST_F(DimmedLooks, APriceButtonDimsWhileTheBalanceIsShort) {
    engine::GameObject* o = wide("btnPrice");
    auto* dim = o->addComponent<PriceDim>();
    int price = 600;
    // The price is asked for through a callback that holds a reference, so the later change to the
    // local variable reaches the component without setting it again.
    dim->price = [&price] { return price; };
    struct Case {
        int balance;
        float alpha;
    };
    // 599 and 600 sit on either side of the limit: a balance equal to the price is enough.
    for (Case c : {Case{0, 0.4f}, Case{599, 0.4f}, Case{600, 1.0f}, Case{5000, 1.0f}}) {
        EXPECT_FLOAT_EQ(dim->alphaFor(c.balance), c.alpha) << c.balance;
    }
    price = 0;
    EXPECT_FLOAT_EQ(dim->alphaFor(0), 1.0f) << "a free button is never dimmed";
}

}  // namespace
