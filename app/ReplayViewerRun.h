#pragma once
// The replay viewer run by the program: `--replay FILE` in a window (keys, gamepad buttons,
// mouse and touch drive its controls), or headless with `--input`, whose key and pointer
// events drive the controls frame by frame of the viewer (screenshots count those frames too).
#include "app/Options.h"
#include "engine/render/Window.h"

int runReplayViewerWindow(const Options& options);

// The viewer in a window already open (a game's, asked from its end screen) until Escape, a
// pad's B or the window's closing; its code is 2 when the replay does not open.
struct ViewerEnd {
    int code = 0;
    bool windowClosed = false;
};
ViewerEnd viewReplayIn(engine::Window& window, const Options& options);
int runReplayViewerHeadless(const Options& options);

// A headless replay draws at the recorded screen size, so recorded pointers land where they did.
void useRecordedScreen(Options& options);
