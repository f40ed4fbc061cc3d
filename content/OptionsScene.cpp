/*
 * Builds a scene from a camera, the menu's sound and a canvas that holds the options panel. The
 * panel gets its way out as a callback, so the panel itself need not know which scene comes next.
 */
#include "content/OptionsScene.h"

#include "content/SceneAudio.h"
#include "content/screens/OptionsPanel.h"
#include "content/screens/ScreenStyle.h"
#include "content/screens/UiScaleWatch.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/Vocabulary.h"

void buildOptionsScene(engine::Engine& engine) {
    engine::GameObject* eye = engine.createObject("Main Camera");
    eye->addComponent<engine::Camera>()->setBackgroundColor(screens::colors::kGround);
    eye->setTag("MainCamera");
    // The menu's music, with the stored switches applied from the start.
    buildSceneAudio(engine, SceneMusic::Menu);

    engine::GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<UiScaleWatch>();
    // The callback holds a copy of this pointer and runs long after this function has returned, so
    // the engine must outlive the panel.
    engine::Engine* owner = &engine;
    screens::buildOptionsPanel(canvas, [owner] { owner->loadScene(sceneNames::MainMenuIndex); });
}
