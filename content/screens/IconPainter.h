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
    Next,       // skip ahead: the next level
    PageNext,     // one chevron right: the next page
    PagePrevious, // one chevron left: the previous page
    Infinity,   // the endless mode
    Bomb,       // the kill-all booster
    Trophy,     // the best endless kills
    Flask,      // the boosters
    Bolt,       // the power booster
    Pair,       // two people: the two-player matches
    Glove,      // a boxing glove: the boxer match
    Door,       // an arrow out of a door: quit the game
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
    Pending,    // an empty ring: not done yet
    Video,      // a screen with a play mark: rewarded videos
    Gift,       // a wrapped box with a bow
    Share,      // three linked dots
    Invite,     // a person with a plus
    Podium,     // the leaderboard: three steps, the middle one highest
};

// Every kind, for tests and pictures that walk them all.
inline constexpr IconKind kAllIconKinds[] = {
    IconKind::Pause,    IconKind::Play,      IconKind::Restart,  IconKind::Home,       IconKind::List,
    IconKind::Lock,     IconKind::Star,      IconKind::Coin,     IconKind::Joystick,   IconKind::Heart,
    IconKind::Next,     IconKind::PageNext,  IconKind::PagePrevious, IconKind::Infinity, IconKind::Bomb,
    IconKind::Trophy,   IconKind::Flask,     IconKind::Bolt,     IconKind::Pair,       IconKind::Glove,
    IconKind::Door,     IconKind::Note,      IconKind::NoteOff,  IconKind::Speaker,    IconKind::SpeakerOff,
    IconKind::Phone,    IconKind::PhoneOff,  IconKind::Sliders,  IconKind::Back,       IconKind::Tick,
    IconKind::Cross,    IconKind::Pending,    IconKind::Video,     IconKind::Gift,     IconKind::Share,      IconKind::Invite,
    IconKind::Podium,
};

// Paints `kind` in `color` into the square of side `side` pixels centred on `center`
// (screen pixels, y down). The coin keeps its own colours and takes only the alpha. Nothing
// outside `clip` is drawn (an icon in a scrolled view stays inside its viewport).
void paintIcon(IconKind kind, engine::Vec2 center, float side, engine::Color color, int sortingOrder,
               engine::DrawList& list, engine::ScreenClip clip = {});
