#pragma once
// Icons drawn from filled shapes: each icon is laid out in a unit square (x right, y up,
// -0.5..0.5) and painted into a square of the screen, so it stays crisp at any size.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

enum class IconKind {
    Pause,
    Play,
    Restart,
    Home,
    List,
    Lock,
    Star,
    Coin,
    Joystick,
    Heart,
    Strength,
    Kill,
    Next,
    Previous,   // Next pointing left
    Note,       // music on
    NoteOff,    // music off: the note struck through
    Speaker,    // sound on: a speaker sending waves
    SpeakerOff, // sound off: a speaker with a cross
    Phone,      // vibration on: a phone between waves
    PhoneOff,   // vibration off: a still phone, struck through
    Sliders,    // the options
    Back,
    Tick,       // done, collected
    Cross,      // not done
    Video,      // a screen with a play mark: rewarded videos
    Gift,       // a wrapped box with a bow
    Share,      // three linked dots
    Invite,     // a person with a plus
    Podium,     // the leaderboard: three steps, the middle one highest
};

// Paints `kind` in `color` into the square of side `side` pixels centred on `center`
// (screen pixels, y down). The coin keeps its own colours and takes only the alpha. Nothing
// outside `clip` is drawn (an icon in a scrolled view stays inside its viewport).
void paintIcon(IconKind kind, engine::Vec2 center, float side, engine::Color color, int sortingOrder,
               engine::DrawList& list, engine::ScreenClip clip = {});
