#pragma once
// The run's way into the replay viewer: the session sets it as an engine service, and the end
// screen's watch button asks through it to see the fight just played. The run opens the viewer
// once the frame is over; leaving the viewer brings the player to the main menu.
class ReplayWatch {
public:
    virtual ~ReplayWatch() = default;
    // Ends the recording of the fight in play, its file written, and asks for the viewer on it;
    // false when there is no recording to watch (a run without a data folder, say).
    virtual bool watchLastFight() = 0;
};
