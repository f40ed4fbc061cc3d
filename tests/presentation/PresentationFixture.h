#pragma once
// A headless fight stage for slow motion and the camera: a main camera carrying the fight
// camera, the slow-motion controller, and bare target points standing for the player's
// follow point and the enemies' centre points. Real time comes from the virtual clock at
// 60 frames per second.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frame/BadLogic.h"
#include "frame/Vocabulary.h"
#include "presentation/CameraScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace presentation_test {

constexpr double kFrame = 1.0 / 60.0;

struct SlowMotionSettings {
    float ortgSizeMin = 8.0f;
    float ortgSizeMax = 18.0f;  // 20 once started
    float ortgSizeNormal = 10.0f;
    float timeScale = 1.0f;
    float smooth = 0.01f;
    float speedZoomOut = 1.0f;
    bool lookedPlayer = false;
};

struct PresentationFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::GameObject* cameraObject = nullptr;

    PresentationFixture() {
        registerVocabulary(engine);
        BadLogic::pause = false;
        cameraObject = engine.createObject("Main Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform().setPosition(engine::Vec3(0.0f, 0.0f, CameraScript::kCameraZ));
        camera = cameraObject->addComponent<engine::Camera>();
    }

    double now() { return engine.time().realtimeSinceStartup(); }
    float timeScale() const { return engine.time().timeScale(); }
    float camSize() const { return camera->orthographicSize(); }

    SlowMotionScript* addSlowMotion(const SlowMotionSettings& s = {}) {
        auto* slow = engine.createObject("SlowMotion")->addComponent<SlowMotionScript>();
        slow->ortgSizeMin = s.ortgSizeMin;
        slow->ortgSizeMax = s.ortgSizeMax;
        slow->ortgSizeNormal = s.ortgSizeNormal;
        slow->timeScale = s.timeScale;
        slow->smooth = s.smooth;
        slow->speedZoomOut = s.speedZoomOut;
        slow->lookedPlayer = s.lookedPlayer;
        return slow;
    }

    // Starts the controller and releases the fight at once, as the end of the countdown does.
    SlowMotionScript* runningSlowMotion(const SlowMotionSettings& s = {}) {
        SlowMotionScript* slow = addSlowMotion(s);
        engine.frame();
        slow->camstart = false;
        engine.time().setTimeScale(slow->timeScale);
        return slow;
    }

    // A fighter root tagged `tag` with one target child `point` at `at`.
    engine::GameObject* targetPoint(const std::string& name, std::string_view tag, std::string_view point, engine::Vec2 at) {
        engine::GameObject* root = engine.createObject(name);
        root->setTag(tag);
        engine::GameObject* child = engine.createObject(std::string(point), root);
        child->transform().setPosition(at);
        return root;
    }
    static engine::GameObject* pointOf(engine::GameObject* root, std::string_view point) { return root->findChild(point); }
};

}  // namespace presentation_test
