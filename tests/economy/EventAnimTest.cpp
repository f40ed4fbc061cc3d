// The purchase pop-up shows its message, then goes away by itself on real time; the basic
// animation ends hide their object or its parent.
#include <gtest/gtest.h>

#include "content/menu/PurchasePopup.h"
#include "economy/EventAnimBasic.h"
#include "economy/EventAnimBuyCompleted.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "tests/engine/TestEngine.h"

namespace {

struct Popup : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    EventAnimBuyCompleted* popup = nullptr;

    Popup() {
        engine::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        popup = buildPurchasePopup(canvas);
        engine.frame();
    }
    // The pop-up's object and its panel are switched separately, and the message is visible only
    // when both are active.
    bool shown() const { return popup->gameObject().activeInHierarchy() && popup->panel->activeInHierarchy(); }
};

TEST_F(Popup, StaysHiddenUntilAskedThenShowsAndPutsItselfAway) {
    EXPECT_FALSE(popup->gameObject().activeSelf());
    engine.time().setTimeScale(0.0f);  // shops are open while the game stands still
    popup->setText("Health");
    // setText adds " +1" to the item's name, while setTextCoin shows its text unchanged.
    EXPECT_EQ(popup->txtTitle->text(), "Health +1");
    engine.runFrames(60);
    EXPECT_TRUE(shown()) << "still up a second later";
    // With the first 60 this makes 100 frames, about 1.67 seconds. Game time stands still
    // throughout, so only real time can have ended the stay.
    engine.runFrames(40);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(popup->anim->enabled());

    popup->setTextCoin("+ 50");
    EXPECT_EQ(popup->txtTitle->text(), "+ 50");
    engine.runFrames(2);
    EXPECT_TRUE(shown()) << "it shows again after it went";
}

TEST_F(Popup, ASecondMessageWhileShownStartsTheStayAgain) {
    popup->setText("Health");
    engine.runFrames(60);
    popup->setTextCoin("+50");
    // 120 frames after the first message its own stay would be over, so the pop-up is still up
    // only because the second message restarted it. The next 40 frames bring the second message to
    // 100, and it goes.
    engine.runFrames(60);
    EXPECT_TRUE(shown());
    EXPECT_EQ(popup->txtTitle->text(), "+50");
    engine.runFrames(40);
    EXPECT_FALSE(shown());
}

TEST(EventAnimBasic, HidesItsObjectOrItsParent) {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    engine::GameObject* parent = engine.createObject("Parent");
    engine::GameObject* child = engine.createObject("Child", parent);
    auto* ends = child->addComponent<EventAnimBasic>();
    ends->disableGo();
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
    child->setActive(true);
    ends->disableGoParent();
    EXPECT_FALSE(parent->activeSelf());
    // Only the parent's own flag changes; the child keeps its flag and is hidden through the
    // parent.
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
