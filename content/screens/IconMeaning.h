#pragma once
// What an icon stands for on the screens, and the one icon each meaning is drawn with. Screens
// ask for the meaning, so no icon is used for two things (a crosshair for endless, kill all and
// best kills alike read as one thing).
#include "content/screens/IconPainter.h"

enum class IconMeaning {
    Endless,       // the endless mode
    KillAll,       // the booster that fells every enemy
    BestKills,     // the best endless run
    Boosters,      // the booster shop
    Health,        // the health booster
    Power,         // the double-damage booster
    Versus,        // the two-player matches
    Boxer,         // the boxer match
    Quit,          // leaving the game
    Back,          // back to the screen before
    NextPage,      // the next page of a list or of tips
    PreviousPage,  // the previous page
    NextLevel,     // on to the next level
};

inline constexpr IconMeaning kAllIconMeanings[] = {
    IconMeaning::Endless,  IconMeaning::KillAll,  IconMeaning::BestKills,    IconMeaning::Boosters,
    IconMeaning::Health,   IconMeaning::Power,    IconMeaning::Versus,
    IconMeaning::Boxer,    IconMeaning::Quit,     IconMeaning::Back,         IconMeaning::NextPage,
    IconMeaning::PreviousPage, IconMeaning::NextLevel,
};

constexpr IconKind iconFor(IconMeaning meaning) {
    switch (meaning) {
        case IconMeaning::Endless:
            return IconKind::Infinity;
        case IconMeaning::KillAll:
            return IconKind::Bomb;
        case IconMeaning::BestKills:
            return IconKind::Trophy;
        case IconMeaning::Boosters:
            return IconKind::Flask;
        case IconMeaning::Health:
            return IconKind::Heart;
        case IconMeaning::Power:
            return IconKind::Bolt;
        case IconMeaning::Versus:
            return IconKind::Pair;
        case IconMeaning::Boxer:
            return IconKind::Glove;
        case IconMeaning::Quit:
            return IconKind::Door;
        case IconMeaning::Back:
            return IconKind::Back;
        case IconMeaning::NextPage:
            return IconKind::PageNext;
        case IconMeaning::PreviousPage:
            return IconKind::PagePrevious;
        case IconMeaning::NextLevel:
            return IconKind::Next;
    }
    return IconKind::Star;
}
