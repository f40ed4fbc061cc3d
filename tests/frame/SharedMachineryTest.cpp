/*
 * Exercises shared helpers on a small engine: an object pool, a coroutine that waits in real time,
 * a singleton base and a component that keeps its object across scene loads. The pool makes its
 * copies up front and a request only shows a free one; a copy is free again once its child has
 * switched it off. The singleton keeps its instance and a quitting flag in statics, so its tests
 * save them first. Frames are stepped by hand, so a wait can be checked against an exact frame
 * number.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/AutoDisableObject.h"
#include "frame/CoroutineUtil.h"
#include "frame/CreateObjectPooling.h"
#include "frame/DontDestroyOnLoadScript.h"
#include "frame/Singleton.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

using namespace engine;

namespace {

// The child carries the component that switches its parent off, which is how a shown copy is given
// back.
engine::Template effectTemplate() {
    return {"X", [](Engine& e) {
                GameObject* root = e.createObject("X");
                e.createObject("Fade", root)->addComponent<AutoDisableObject>();
                return root;
            }};
}

CreateObjectPooling* makePool(Engine& e, int size) {
    // The fields are set after the component is added, so construction is held open until they
    // are. The copies exist once it ends, with no frame run.
    e.beginConstruction();
    GameObject* o = e.createObject("pool");
    auto* pool = o->addComponent<CreateObjectPooling>();
    pool->pref = effectTemplate();
    pool->maxnumOb = size;
    e.endConstruction();
    return pool;
}

TEST(ObjectPool, NamesCopiesAfterTheTemplateAndDropsRequestsWhenFull) {
    testing_support::QuietLog quiet;
    Engine e;
    CreateObjectPooling* pool = makePool(e, 5);
    ASSERT_EQ(pool->objectsPool.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        GameObject* copy = pool->objectsPool[static_cast<std::size_t>(i)].get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "X" + std::to_string(i));
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &pool->gameObject());
    }

    CreateObjectPooling* small = makePool(e, 3);
    std::size_t before = e.objectCount();
    // Free copies are taken in order: the requests at x 0, 1 and 2 fill slots 0 to 2 and the one
    // at x 3 finds none.
    for (int i = 0; i < 4; ++i) small->_ChooseEffect(Vec3(static_cast<float>(i), 1, 0));
    EXPECT_EQ(e.objectCount(), before) << "a request never creates objects";
    int shown = 0;
    for (auto& copy : small->objectsPool) {
        shown += copy->activeSelf() ? 1 : 0;
        EXPECT_EQ(copy->parent(), nullptr) << "a shown copy is detached";
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(small->objectsPool[2]->transform().position(), Vec3(2, 1, 0)) << "the fourth request showed nothing";

    // Switching a copy off through its child frees it for the next request.
    small->objectsPool[1]->findChild("Fade")->getComponent<AutoDisableObject>()->disableGameObjectParent();
    // Slot 1 is the only free one, so the request has to land there.
    small->_ChooseEffect(Vec3(9, 9, 0));
    EXPECT_EQ(small->objectsPool[1]->transform().position(), Vec3(9, 9, 0));

    EXPECT_TRUE(makePool(e, 0)->objectsPool.empty());
}

struct RealWaiter : Component {
    int finishedAtFrame = -1;
    Routine waitHalfSecond() {
        co_await startCoroutine(CoroutineUtil::WaitForRealSeconds(0.5f));
        finishedAtFrame = static_cast<int>(engine().time().frameCount());
    }
};

TEST(CoroutineUtilTest, RealWaitFinishesWhileTimeIsFrozen) {
    Engine e;
    e.time().setTimeScale(0.0f);
    auto* waiter = e.createObject("w")->addComponent<RealWaiter>();
    e.frame();  // frame 1, real time 0
    waiter->startCoroutine(waiter->waitHalfSecond());
    e.runFrames(40);
    EXPECT_EQ(waiter->finishedAtFrame, 31);  // real time 0.5 s at 60 frames per second
    EXPECT_EQ(e.time().time(), 0.0);
}

TEST(CoroutineUtilTest, NonPositiveTimeFinishesAtOnce) {
    Engine e;
    auto* waiter = e.createObject("w")->addComponent<RealWaiter>();
    e.frame();
    RoutineHandle h = waiter->startCoroutine(CoroutineUtil::WaitForRealSeconds(0.0f));
    // No frame has run since the start, so the wait must end inside startCoroutine itself.
    EXPECT_TRUE(h.done());
    h = waiter->startCoroutine(CoroutineUtil::WaitForRealSeconds(-1.0f));
    EXPECT_TRUE(h.done());
}

// Separate types have separate statics, so the quitting flag that one test sets does not stop the
// other from finding its instance.
struct Audio : Singleton<Audio> {};
struct Music : Singleton<Music> {};

TEST(SingletonTest, CreatesOneThatSurvivesLoadsAndReusesIt) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    statics.keep(Audio::_instance, Audio::applicationIsQuitting);
    // Declared after the saved statics, so the engine is gone before they are put back.
    Engine e;
    Audio* made = Audio::Instance(e);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "(singleton) (anonymous namespace)::Audio");
    EXPECT_TRUE(made->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(Audio::Instance(e), made);
    e.destroy(&made->gameObject());
    e.frame();
    EXPECT_TRUE(Audio::applicationIsQuitting);
    // Once the flag is set, Instance gives null instead of making a new object.
    EXPECT_EQ(Audio::Instance(e), nullptr);
    EXPECT_TRUE(Log::contains("already destroyed on application quit"));
}

TEST(SingletonTest, TwoInTheSceneLogsAndReturnsOne) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    statics.keep(Music::_instance, Music::applicationIsQuitting);
    Engine e;
    Music* first = e.createObject("m1")->addComponent<Music>();
    Music* second = e.createObject("m2")->addComponent<Music>();
    Music* found = Music::Instance(e);
    EXPECT_TRUE(found == first || found == second);
    EXPECT_TRUE(Log::contains("there should never be more than 1 singleton"));
}

TEST(DontDestroyOnLoad, KeepsItsObjectAcrossLoads) {
    Engine e;
    e.scenes().add("A", [](Engine& en) { en.createObject("keeper")->addComponent<DontDestroyOnLoadScript>(); });
    e.scenes().add("B", [](Engine&) {});
    e.loadSceneNow("A");
    e.loadSceneNow("B");
    EXPECT_NE(e.find("keeper"), nullptr);
}

}  // namespace
