/*
 * Refreshes a label or an image by comparing the language revision last applied with the current
 * one each frame, so the table is read again only after a change.
 */
#include "settings/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/Localization1.h"

void Localize::LoadKey() {
    revision_ = Localization1::revision();
    if (auto* text = getComponent<engine::Text>()) {
        std::string shown = Localization1::Get(Key);
        engine::Log::info("[Localize] " + shown);
        text->setText(std::move(shown));
    } else if (auto* image = getComponent<engine::Image>()) {
        filePath = Localization1::Get(Localization1::kFilePathKey);
        // The parts are joined with nothing between them: "Pictures/" and "logo" give
        // "Pictures/logo", so the folder in the table must end in its own slash.
        image->texture = filePath + Localization1::Get(Key);
    }
}

void Localize::update() {
    if (revision_ != Localization1::revision()) LoadKey();
}
