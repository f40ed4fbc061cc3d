// Drives the splitfall binary with bad options, bad input files and writes that cannot
// succeed: each must stop with a non-zero exit and one error line naming what is at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/ShellRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::Outcome;

// Runs the binary headless (for 3 frames unless `args` says otherwise) in `folder` with `args` ("{dir}" stands for the folder).
Outcome runBinary(const testing_support::TempFolder& folder, std::string args) {
    // Replaces each "{dir}" in turn, searching from the start again after every replacement. This
    // ends because the folder's own path does not contain the marker; 5 is the marker's length.
    const std::string dir = folder.path().string();
    for (std::size_t at = args.find("{dir}"); at != std::string::npos; at = args.find("{dir}")) {
        args.replace(at, 5, dir);
    }
    // The default is added only when the arguments do not mention --frames, so a case about the
    // frame count passes its own value alone.
    std::string frames = args.find("--frames") == std::string::npos ? " --frames 3" : "";
    // The binary and the folder are in single quotes, so blanks in their paths survive the shell.
    // `args` is left unquoted on purpose: the cases bring their own quotes, as in --scene '' or
    // --frames ' 16'. It comes last, after the harness's own --data-dir.
    std::string command =
        std::string("'") + SPLITFALL_BINARY + "' --headless" + frames + " --data-dir '" + dir + "' " + args;
    return testing_support::runShell(command, folder.path() / "stderr.txt");
}

// deepArray(2) gives "[[1]]". With a depth of 100000 a reader that calls itself once per level
// could run out of stack, which would show as a crash and not as an error line.
std::string deepArray(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// One faulty run. "{dir}" is replaced in `args` only; `input` is written to the file exactly as it
// stands. The single error line must contain each of the `fragments`, in whatever order.
struct FaultCase {
    const char* name;
    std::string args;
    std::string input;  // written to {dir}/input.json and passed with --input when not empty
    std::vector<std::string> fragments;
};

// gtest finds this by the argument's type, so it has to stay in the same namespace as FaultCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// gtest builds a new fixture for each case, so an input.json or an output file of one case is not
// there for the next.
struct RunFault : ::testing::TestWithParam<FaultCase> {
    testing_support::TempFolder folder;
};

TEST_P(RunFault, StopsWithOneErrorLineNamingTheFault) {
    const FaultCase& c = GetParam();
    std::string args = c.args;
    if (!c.input.empty()) {
        // The stream is a temporary and closes with this statement, so the binary finds the whole
        // text.
        std::ofstream(folder / "input.json") << c.input;
        // The marker is still unexpanded here; runBinary replaces it along with those in the
        // case's own arguments.
        args += " --input {dir}/input.json";
    }
    Outcome run = runBinary(folder, args);
    // The accepted codes are 1 to 127. A shell reports a process ended by a signal as 128 plus the
    // signal's number, for example 139 for signal 11, so a crash cannot pass for an orderly error
    // exit.
    EXPECT_GT(run.code, 0) << run.stderrText;
    EXPECT_LT(run.code, 128) << "a crash, not an error exit:\n" << run.stderrText;
    // Stops the test on any other count: more lines would mean the fault was reported twice or led
    // to others, and with none there is no errors[0] to search.
    ASSERT_EQ(run.errors.size(), 1u) << run.stderrText;
    for (const std::string& fragment : c.fragments) EXPECT_NE(run.errors[0].find(fragment), std::string::npos) << run.errors[0];
}

// Wraps the given fields in one "down" event at frame 2, so a case states only the part that is
// wrong: `"y": 2` alone makes the event without an "x".
std::string pointer(const std::string& fields) { return R"([{"frame": 2, "pointer": "down", )" + fields + "}]"; }
// Puts a sound event in front, so the faulty one has index 1. Events are counted from 0, and a
// message that named the first event regardless would fail these cases.
std::string second(const std::string& event) { return R"([{"frame": 1, "key": "L"}, )" + event + "]"; }

// Adds the common start of an event's error, the file name followed by "event ", to the fragments
// of the case. The trailing blank lets the index follow directly.
std::vector<std::string> inEvent(std::initializer_list<std::string> more) {
    std::vector<std::string> out = {"input.json: event "};
    out.insert(out.end(), more);
    return out;
}

// The number cases use spellings that C's own parsers take, such as 0x10, +16, 1e2 and a leading
// blank, so a plain library call is not enough to refuse them. Among the dates, 2027-02-29 fails
// because 2027 is no leap year, and +202-06-01 has the ten characters of YYYY-MM-DD with a sign
// where a digit belongs. Screenshot frames count from 1, hence the fault in 0. Where a value is
// quoted in the fragments, the message has to repeat what the user typed.
INSTANTIATE_TEST_SUITE_P(
    Options, RunFault,
    ::testing::Values(FaultCase{"DtNan", "--dt nan", "", {"--dt", "nan"}},
                      FaultCase{"DtZero", "--dt 0", "", {"--dt"}},
                      FaultCase{"DtNegative", "--dt -0.5", "", {"--dt"}},
                      FaultCase{"FramesZero", "--frames 0", "", {"--frames"}},
                      FaultCase{"FramesNegative", "--frames -5", "", {"--frames"}},
                      FaultCase{"FramesHexadecimal", "--frames 0x10", "", {"--frames", "decimal", "'0x10'"}},
                      FaultCase{"FramesSigned", "--frames +16", "", {"--frames", "decimal", "'+16'"}},
                      FaultCase{"FramesExponent", "--frames 1e2", "", {"--frames", "decimal"}},
                      FaultCase{"FramesLeadingBlank", "--frames ' 16'", "", {"--frames", "decimal"}},
                      FaultCase{"SeedHexadecimal", "--seed 0x10", "", {"--seed", "decimal", "'0x10'"}},
                      FaultCase{"SeedNegative", "--seed -1", "", {"--seed", "decimal"}},
                      FaultCase{"SceneEmpty", "--scene ''", "", {"--scene", "empty"}},
                      FaultCase{"SceneUnknown", "--scene Nowhere", "", {"'Nowhere'", "scene list"}},
                      FaultCase{"DataDirEmpty", "--data-dir ''", "", {"--data-dir", "empty"}},
                      FaultCase{"ScreenshotFrameZero", "--screenshot 0:{dir}/a.png", "", {"--screenshot", "0:"}},
                      FaultCase{"LanguageUnknown", "--language Klingon", "", {"--language", "Klingon", "DefaultLanguage"}},
                      FaultCase{"LanguageEmpty", "--language ''", "", {"--language"}},
                      FaultCase{"ResolutionTooSmall", "--resolution 10x10", "", {"--resolution", "10x10"}},
                      FaultCase{"ResolutionMalformed", "--resolution 800by600", "", {"--resolution", "WIDTHxHEIGHT"}},
                      FaultCase{"DateSlashes", "--date 2026/12/23", "", {"--date", "YYYY-MM-DD", "2026/12/23"}},
                      FaultCase{"DateUnpadded", "--date 2026-1-5", "", {"--date", "YYYY-MM-DD"}},
                      FaultCase{"DateMonth13", "--date 2026-13-01", "", {"--date", "2026-13-01"}},
                      FaultCase{"DateFebruary30", "--date 2026-02-30", "", {"--date", "2026-02-30"}},
                      FaultCase{"DateLeapDayOfACommonYear", "--date 2027-02-29", "", {"--date", "2027-02-29"}},
                      FaultCase{"DateYearZero", "--date 0000-06-01", "", {"--date"}},
                      FaultCase{"DateSigned", "--date +202-06-01", "", {"--date"}},
                      FaultCase{"DateEmpty", "--date ''", "", {"--date", "YYYY-MM-DD"}}),
    testing_support::CaseName{});

// --runs is refused at 0 and at 1001, --jobs at 0 and at 257, and the message for the upper end
// repeats the number. The levels case puts a known name before the unknown one: the error has to
// quote only the name at fault and then list the names that exist. A new first or second level in
// that list would change the expected text.
INSTANTIATE_TEST_SUITE_P(
    BalanceOptions, RunFault,
    ::testing::Values(FaultCase{"RunsZero", "--balance --runs 0", "", {"--runs"}},
                      FaultCase{"RunsTooMany", "--balance --runs 1001", "", {"--runs", "1001"}},
                      FaultCase{"JobsZero", "--balance --jobs 0", "", {"--jobs"}},
                      FaultCase{"JobsTooMany", "--balance --jobs 257", "", {"--jobs", "257"}},
                      FaultCase{"RunsHexadecimal", "--balance --runs 0x5", "", {"--runs", "decimal"}},
                      FaultCase{"JobsOctal", "--balance --jobs 0o7", "", {"--jobs", "decimal"}},
                      FaultCase{"LevelsUnknown", "--balance --levels Classic_1,Classic_99 --out {dir}/b.json", "",
                                {"--levels", "'Classic_99'", "Classic_1, Classic_2"}}),
    testing_support::CaseName{});

// Several events lie at frames 4, 5 or 9 of a 3-frame run, so a fault must be found when the file
// is read, not when its frame comes. Ranges exclude the far edge: y = 720 is refused on a screen
// 720 high. 1e38 is a valid number off the screen, while 1e400 does not fit a double at all. The
// click name of 257 characters is one over the 256 its message states. The missing-file case
// passes --input itself, because an empty `input` writes no file.
INSTANTIATE_TEST_SUITE_P(
    InputFile, RunFault,
    ::testing::Values(
        FaultCase{"Missing", "--input {dir}/none.json", "", {"none.json", "cannot read"}},
        FaultCase{"NotJson", "", "[{\"frame\": 1,", {"input.json", "not valid JSON"}},
        FaultCase{"NotAnArray", "", "{}", {"input.json", "not a JSON array"}},
        FaultCase{"EventNotAnObject", "", "[[1]]", inEvent({"event 0", "object"})},
        FaultCase{"FrameZero", "", R"([{"frame": 0, "key": "L"}])", inEvent({"event 0", "\"frame\""})},
        FaultCase{"FrameMissing", "", second(R"({"key": "L"})"), inEvent({"event 1", "\"frame\""})},
        FaultCase{"FrameNotWhole", "", R"([{"frame": 1.5, "key": "L"}])", inEvent({"\"frame\""})},
        FaultCase{"FrameText", "", R"([{"frame": "1", "key": "L"}])", inEvent({"\"frame\""})},
        FaultCase{"NoKind", "", second(R"({"frame": 3})"), inEvent({"event 1 (frame 3)", "\"axis\""})},
        FaultCase{"TwoKinds", "", R"([{"frame": 3, "key": "L", "axis": "Vertical", "value": 1}])",
                  inEvent({"(frame 3)", "exactly one"})},
        FaultCase{"UnknownField", "", R"([{"frame": 3, "key": "L", "jump": true}])", inEvent({"(frame 3)", "\"jump\""})},
        FaultCase{"UnknownAxis", "", second(R"({"frame": 4, "axis": "Sideways", "value": 1})"),
                  inEvent({"event 1 (frame 4)", "\"axis\""})},
        FaultCase{"AxisNotText", "", R"([{"frame": 4, "axis": 7, "value": 1}])", inEvent({"\"axis\""})},
        FaultCase{"AxisValueAboveOne", "", R"([{"frame": 4, "axis": "Vertical", "value": 1.5}])", inEvent({"\"value\""})},
        FaultCase{"AxisValueBelowMinusOne", "", R"([{"frame": 4, "axis": "Vertical", "value": -2}])", inEvent({"\"value\""})},
        FaultCase{"AxisValueText", "", R"([{"frame": 4, "axis": "Vertical", "value": "1"}])", inEvent({"\"value\""})},
        FaultCase{"AxisValueOverflows", "", R"([{"frame": 4, "axis": "Vertical", "value": 1e400}])",
                  inEvent({"event 0: \"value\"", "not valid JSON"})},
        FaultCase{"UnknownKey", "", R"([{"frame": 4, "key": "Launch!"}])", inEvent({"\"key\""})},
        FaultCase{"KeyNotText", "", R"([{"frame": 4, "key": [76]}])", inEvent({"\"key\""})},
        FaultCase{"PointerPhase", "", R"([{"frame": 2, "pointer": "tap", "x": 1, "y": 2}])", inEvent({"\"pointer\""})},
        FaultCase{"PointerXArray", "", pointer(R"("x": [1], "y": 2)"), inEvent({"(frame 2)", "\"x\"", "1280 x 720"})},
        FaultCase{"PointerXObject", "", pointer(R"("x": {"v": 1}, "y": 2)"), inEvent({"\"x\""})},
        FaultCase{"PointerXMissing", "", pointer(R"("y": 2)"), inEvent({"\"x\""})},
        FaultCase{"PointerXHuge", "", pointer(R"("x": 1e38, "y": 2)"), inEvent({"\"x\"", "screen"})},
        FaultCase{"PointerXNegative", "", pointer(R"("x": -1, "y": 2)"), inEvent({"\"x\""})},
        FaultCase{"PointerYAtTheEdge", "", pointer(R"("x": 1, "y": 720)"), inEvent({"\"y\""})},
        FaultCase{"PointerIdText", "", pointer(R"("x": 1, "y": 2, "id": "Horizontal")"), inEvent({"\"id\""})},
        FaultCase{"PointerIdHuge", "", pointer(R"("x": 1, "y": 2, "id": 1e20)"), inEvent({"\"id\""})},
        FaultCase{"PointerIdNegative", "", pointer(R"("x": 1, "y": 2, "id": -1)"), inEvent({"\"id\""})},
        FaultCase{"DeepInAField", "", pointer("\"x\": " + deepArray(100000) + ", \"y\": 2"),
                  inEvent({"event 0", "\"x\"", "nested deeper"})},
        FaultCase{"AutoplayAndThePlayersAxis", "--autoplay", R"([{"frame": 9, "axis": "Vertical", "value": 1}])",
                  {"input.json", "frame 9", "\"Vertical\"", "--autoplay"}},
        FaultCase{"ClickEmpty", "", R"([{"frame": 5, "click": ""}])", inEvent({"(frame 5)", "\"click\""})},
        FaultCase{"ClickNotText", "", R"([{"frame": 5, "click": 7}])", inEvent({"\"click\""})},
        FaultCase{"ClickNull", "", R"([{"frame": 5, "click": null}])", inEvent({"\"click\""})},
        FaultCase{"ClickControlCharacter", "", R"([{"frame": 5, "click": "btn\nPause"}])", inEvent({"\"click\""})},
        FaultCase{"ClickNameTooLong", "", R"([{"frame": 5, "click": ")" + std::string(257, 'b') + R"("}])",
                  inEvent({"\"click\"", "256"})},
        FaultCase{"ClickAndKey", "", R"([{"frame": 5, "click": "btnPause", "key": "L"}])", inEvent({"exactly one"})},
        FaultCase{"ClickUnknownField", "", R"([{"frame": 5, "click": "btnPause", "x": 3}])",
                  inEvent({"(frame 5)", "\"x\"", "click"})},
        FaultCase{"AppUnknownEvent", "", R"([{"frame": 5, "app": "suspend"}])",
                  inEvent({"(frame 5)", "\"app\"", "\"background\", \"foreground\" or \"lowMemory\""})},
        FaultCase{"AppWrongCase", "", R"([{"frame": 5, "app": "lowmemory"}])", inEvent({"\"app\""})},
        FaultCase{"AppNotText", "", R"([{"frame": 5, "app": 1}])", inEvent({"\"app\""})},
        FaultCase{"AppUnknownField", "", R"([{"frame": 5, "app": "background", "value": 1}])",
                  inEvent({"(frame 5)", "\"value\"", "an app event"})},
        FaultCase{"AppAndClick", "", R"([{"frame": 5, "app": "background", "click": "btnPause"}])",
                  inEvent({"exactly one"})},
        FaultCase{"DeepUnclosed", "", std::string(100000, '['), inEvent({"event 0", "nested deeper"})}),
    testing_support::CaseName{});

// /dev/full is a Linux device that opens normally but fails each write for lack of space, so these
// cases reach the write or the flush, where a missing folder fails earlier. The trace is tried
// twice: 3 frames may fit in a buffer and fail only at the end, while 300 frames write enough to
// fail on the way. Frame 4 is past the last one because the harness asks for 3 frames. The folder
// case names the temporary folder itself as the picture's file.
INSTANTIATE_TEST_SUITE_P(
    Writes, RunFault,
    ::testing::Values(
        FaultCase{"ReportDiskFull", "--report /dev/full", "", {"report", "/dev/full"}},
        FaultCase{"ReportFolderMissing", "--report {dir}/none/report.json", "", {"--report", "none"}},
        FaultCase{"TraceDiskFullAtTheEnd", "--trace /dev/full", "", {"trace", "/dev/full"}},
        FaultCase{"TraceDiskFullDuringTheRun", "--trace /dev/full --frames 300", "", {"trace", "/dev/full"}},
        FaultCase{"TraceFolderMissing", "--trace {dir}/none/trace.jsonl", "", {"trace", "none"}},
        FaultCase{"ScreenshotDiskFull", "--screenshot 2:/dev/full", "", {"Screenshot", "/dev/full"}},
        FaultCase{"ScreenshotFolderMissing", "--screenshot 2:{dir}/none/a.png", "", {"--screenshot", "none"}},
        FaultCase{"ScreenshotOntoAFolder", "--screenshot 2:{dir}", "", {"Screenshot"}},
        FaultCase{"ScreenshotPastTheLastFrame", "--screenshot 4:{dir}/a.png", "", {"--screenshot", "past the last frame"}},
        FaultCase{"ScreenshotWithoutDrawing", "--renderer null --screenshot 2:{dir}/a.png", "", {"--screenshot"}}),
    testing_support::CaseName{});

// The same harness passes a sound run: every event kind, at the edges of what is allowed.
TEST(RunFaultHarness, AGoodRunExitsZeroWithNoErrorLine) {
    // The values sit just inside the limits that the cases above overstep: y is 719.5 of 720, x is
    // 1279.9 of 1280, an axis is at -1 and the last events are on the final frame. The click name
    // also has characters outside ASCII.
    testing_support::TempFolder folder;
    std::ofstream(folder / "input.json") << R"([{"frame": 1, "axis": "Horizontal", "value": -1},
        {"frame": 2, "key": "keypad 8"}, {"frame": 2, "pointer": "down", "x": 0, "y": 719.5, "id": 255},
        {"frame": 3, "pointer": "up", "x": 1279.9, "y": 0}, {"frame": 3, "click": "按钮 btnPause"},
        {"frame": 3, "app": "background"}, {"frame": 3, "app": "foreground"}, {"frame": 3, "app": "lowMemory"}])";
    // Asks for the same outputs that the write cases make fail, here into a folder that can be
    // written, which shows that those failures come from their paths.
    Outcome run = runBinary(folder, "--input {dir}/input.json --screenshot 3:{dir}/a.png --report {dir}/r.json "
                                    "--trace {dir}/t.jsonl --language ChineseSimplified");
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_TRUE(run.errors.empty()) << run.stderrText;
}

// A count with leading zeros is read in decimal, not as C's octal.
TEST(RunFaultHarness, LeadingZerosCountInDecimal) {
    testing_support::TempFolder folder;
    // Read as octal, 010 would be 8 frames. As --frames is given here, the harness adds no count
    // of its own.
    Outcome run = runBinary(folder, "--frames 010 --verbose");  // the frame count is an info line
    EXPECT_EQ(run.code, 0) << run.stderrText;
    // The quote and colon in front fix where the number begins, so a count such as 110 would not
    // match.
    EXPECT_NE(run.stderrText.find("': 10 frames"), std::string::npos) << run.stderrText;
}

// The output takes the size asked for, and pointer events are checked against it.
TEST(RunFaultHarness, ResolutionSizesTheOutputAndThePointersScreen) {
    testing_support::TempFolder folder;
    // The point (2000, 1000) is outside the default 1280 x 720 screen and inside 2340 x 1080, so
    // the run succeeds only if the check uses the size asked for.
    std::ofstream(folder / "input.json") << R"([{"frame": 2, "pointer": "down", "x": 2000, "y": 1000}])";
    Outcome run = runBinary(folder, "--resolution 2340x1080 --input {dir}/input.json --screenshot 3:{dir}/a.png");
    EXPECT_EQ(run.code, 0) << run.stderrText;
    std::ifstream png(folder / "a.png", std::ios::binary);
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so the width is at byte 16 and the height at byte 20; 24 bytes cover both. The zeros make an
    // unreadable picture fail the size checks.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores its numbers with the highest byte first. The width 2340 is the bytes 0, 0, 9, 36,
    // and 9 * 256 + 36 = 2340. The buffer is unsigned so that a byte above 127 does not turn
    // negative before the shift.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(word(16), 2340);
    EXPECT_EQ(word(20), 1080);
}

}  // namespace
