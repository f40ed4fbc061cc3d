#pragma once
// The picture slot of a mode button: the mode's picture named by its resource name
// (MODEINFO::imageMode). The menu supplies the graphic that draws the named picture.
#include <string>

#include "engine/ui/Graphic.h"

class ModeImage : public engine::Graphic {
public:
    std::string imageMode;
};
