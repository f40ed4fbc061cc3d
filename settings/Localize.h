#pragma once
// Puts the text of its key on the object's text label, or the localized picture of its key
// on the object's image, when it is created, and again in the first frame it is active after
// the language changed.
#include <string>

#include "engine/core/Component.h"

class Localize : public engine::Component {
public:
    explicit Localize(std::string key = {}) : Key(std::move(key)) {}

    std::string Key;
    std::string filePath;  // the picture folder, from the table's "FilePath"

    void LoadKey();

    void awake() override { LoadKey(); }
    void update() override;

private:
    unsigned revision_ = 0;  // the language revision last applied
};
