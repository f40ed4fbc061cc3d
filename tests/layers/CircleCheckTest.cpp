// The circle check on small made-up trees: each row writes a few files and says whether the
// check lets them through and a line it must print. (ctest's `circles` runs the same check on
// the repository.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layers/ScriptOnTree.h"
#include "tests/support/CaseName.h"

namespace {

using File = testing_support::TreeFile;

// Rows fill these fields by position, so a field added anywhere but at the end shifts the values
// of every row in the table.
struct CircleCase {
    const char* name;
    std::vector<File> files;
    const char* options;  // before the root
    // A circle in the tree does not decide this alone: one that the allow list covers passes, and
    // an allow line that excuses nothing fails the run even when the tree's real circle is
    // excused.
    bool passes;
    // These are looked for on passing rows too. Each is matched as a piece of the output, so a row
    // may leave out the check-circles prefix, and a closing newline, as in "arrows: 4\n", keeps a
    // longer number such as 40 or a longer text from matching.
    std::vector<const char*> lines;  // lines the check prints
};

struct CircleCheck : ::testing::TestWithParam<CircleCase> {};

// Runs the script once on the row's files, then compares the exit status and searches the captured
// output for each expected line.
TEST_P(CircleCheck, FindsEveryCircleWithTheLinesThatCloseIt) {
    const CircleCase& c = GetParam();
    testing_support::ScriptOutcome out = testing_support::runScriptOnTree("check-circles.sh", c.options, c.files);
    // The status must be exactly 0 or 1, so a script that stops with some other error does not
    // count as having found a circle.
    EXPECT_EQ(out.status, c.passes ? 0 : 1) << out.output;
    for (const char* line : c.lines) {
        // A missing line does not end the loop, so one run reports all the lines that are absent,
        // with the output to compare against.
        EXPECT_NE(out.output.find(line), std::string::npos) << "missing: " << line << "\n" << out.output;
    }
}

// Two weapons' units that include each other through their .cpp files.
const std::vector<File> kPair = {
    {"combat/Holder.h", "#pragma once\n"},
    {"combat/Holder.cpp", "#include \"combat/Holder.h\"\n#include \"combat/Weapon.h\"\n"},
    {"combat/Weapon.h", "#pragma once\n"},
    {"combat/Weapon.cpp", "#include \"combat/Weapon.h\"\n\n#include \"combat/Holder.h\"\n"},
};

// Works on a copy of kPair, so the rows that use it share the same two-unit circle and differ only
// in what the allow list says.
std::vector<File> withAllowList(const char* text) {
    std::vector<File> files = kPair;
    files.push_back({"scripts/circles.allow", text});
    return files;
}

// A header and its .cpp count as one unit. An allow line covers a circle when it names all its
// units, in any order and with extras: Weapon Holder Other excuses Holder and Weapon, while Holder
// alone does not. In the figures row the four arrows are Sound to Flags, Sound to Move, Move to
// Sound and Main to Move; only Sound to Move runs up, from settings to fighters, and Sound and
// Move form the one circle.
INSTANTIATE_TEST_SUITE_P(
    Trees, CircleCheck,
    ::testing::Values(
        CircleCase{"OneWay",
                   {{"combat/Holder.h", "#pragma once\n#include \"combat/Weapon.h\"\n"},
                    {"combat/Weapon.h", "#pragma once\n#include \"engine/core/Component.h\"\n"}},
                   "",
                   true,
                   {"check-circles: 2 units, 1 arrows, no circle"}},
        CircleCase{"PairThroughTheirSources",
                   kPair,
                   "",
                   false,
                   {"check-circles: circle of 2 units: combat/Holder combat/Weapon",
                    "  combat/Holder.cpp:2: #include \"combat/Weapon.h\"",
                    "  combat/Weapon.cpp:3: #include \"combat/Holder.h\""}},
        CircleCase{"LoopAcrossFoldersAndANeighbourInclude",
                   {{"frame/Flags.h", "#pragma once\n#include \"modes/Roster.h\"\n"},
                    {"modes/Roster.h", "#pragma once\n"},
                    {"modes/Roster.cpp", "#include \"Roster.h\"\n#include \"content/Scenes.h\"\n"},
                    {"content/Scenes.cpp", "#include \"frame/Flags.h\"\n"},
                    {"content/Scenes.h", "#pragma once\n"}},
                   "",
                   false,
                   {"circle of 3 units: content/Scenes frame/Flags modes/Roster",
                    "  frame/Flags.h:2: #include \"modes/Roster.h\""}},
        // A .cpp without a header of its own is part of the class its name starts with.
        CircleCase{"SourceWithoutAHeaderJoinsItsClass",
                   {{"combat/Part.h", "#pragma once\n"},
                    {"combat/Part.cpp", "#include \"combat/Part.h\"\n"},
                    {"combat/PartContact.cpp", "#include \"combat/Part.h\"\n#include \"combat/Stick.h\"\n"},
                    {"combat/Stick.h", "#pragma once\n"},
                    {"combat/Stick.cpp", "#include \"combat/Part.h\"\n"}},
                   "",
                   false,
                   {"circle of 2 units: combat/Part combat/Stick", "  combat/PartContact.cpp:2: #include \"combat/Stick.h\""}},
        CircleCase{"ExcusedByTheAllowList",
                   withAllowList("# the weapon and its holder\ncombat/Weapon combat/Holder combat/Other\n"),
                   "",
                   true,
                   {"excused circle of 2 units: combat/Holder combat/Weapon (scripts/circles.allow:2)"}},
        CircleCase{"StaleAllowLine",
                   withAllowList("combat/Holder combat/Weapon\nmodes/A modes/B\n"),
                   "",
                   false,
                   {"scripts/circles.allow:2: excuses no circle any more; remove the line"}},
        CircleCase{"CircleLargerThanItsLine",
                   withAllowList("combat/Holder\n"),
                   "",
                   false,
                   {"check-circles: circle of 2 units: combat/Holder combat/Weapon"}},
        CircleCase{"FiguresCountArrowsRunningUp",
                   {{"frame/Flags.h", "#pragma once\n"},
                    {"settings/Sound.h", "#pragma once\n#include \"frame/Flags.h\"\n#include \"fighters/Move.h\"\n"},
                    {"fighters/Move.h", "#pragma once\n#include \"settings/Sound.h\"\n"},
                    {"app/Main.cpp", "#include \"fighters/Move.h\"\n"}},
                   "--figures --upward --allow none",
                   false,
                   {"units: 4\n", "arrows: 4\n", "arrows running up: 1\n", "circles: 1 (2 units in them, the largest 2)\n",
                    "up settings -> fighters: settings/Sound.h:3: #include \"fighters/Move.h\""}}),
    testing_support::CaseName{});

}  // namespace
