/*
 * Turns the player's percentage into the factor the UI system takes: 125 becomes 1.25.
 */
#include "content/screens/UiScaleWatch.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "settings/PlayOptions.h"

void UiScaleWatch::apply() {
    // Without a UI system this does nothing until the next update.
    if (engine::UiSystem* ui = engine().service<engine::UiSystem>()) {
        ui->setInterfaceScale(static_cast<float>(PlayOptions::uiScale()) / 100.0f);
    }
}
