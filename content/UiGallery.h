#pragma once
// "UiGallery": a sandbox with every UI widget on one canvas, to look at and try them by
// hand (mouse, touch, keys, pad) or from the headless runner. It shows no words, only
// shapes and numbers, so it needs no language table: a row of buttons (primary, secondary,
// danger, disabled) whose labels count their clicks, a toggle, a slider showing its value, a
// sideways scroll view of numbered tiles, a label too long for its box that shrinks to fit,
// and a panel that shows and hides with its effect ("btnGalleryPanel" opens it,
// "btnGalleryClose" or Back closes it).
namespace engine {
class Engine;
}

void buildUiGalleryScene(engine::Engine& engine);
