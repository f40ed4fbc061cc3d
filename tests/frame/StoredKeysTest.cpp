/*
 * Compares the keys built for modes, levels and missions with their exact text, since a value
 * saved under one spelling is not found under another.
 */
#include <gtest/gtest.h>

#include "frame/StoredKeys.h"

using StoredKeys::MissionSlot;

TEST(StoredKeys, BuiltKeysHaveTheirExactShape) {
    struct Case {
        std::string built;
        std::string expected;
    };
    // The first two rows tie the builders to the fixed constants, so both ways of naming an entry
    // reach the same one.
    const Case cases[] = {
        {StoredKeys::ModeUnlocked(StoredKeys::Classic), std::string(StoredKeys::Classicunlocked)},
        {StoredKeys::Level(StoredKeys::Classic, 1), std::string(StoredKeys::Classic1)},
        {StoredKeys::Level("Classic", 10), "Classic10"},  // decimal, no leading zero, no underscore
        {StoredKeys::Level("Hard Mode", 3), "Hard Mode3"},
        {StoredKeys::ModeUnlocked("Hard Mode"), "Hard Modeunlocked"},
        {StoredKeys::Mission("Classic", 1, MissionSlot::A), "Classic1MissionA"},
        {StoredKeys::Mission("Classic", 12, MissionSlot::B), "Classic12MissionB"},
        {StoredKeys::Mission("Classic", 2, MissionSlot::C), "Classic2MissionC"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}
