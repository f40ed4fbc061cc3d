// The replay file's coding: every kind of event and every header field reads back as written,
// and a damaged file is refused with one line naming it, whatever is wrong with it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ReplayBytes.h"
#include "app/ReplayFile.h"
#include "app/SimulationHash.h"
#include "tests/support/CaseName.h"

namespace {

// One replay holding all the event kinds that the round trip compares, with values picked from the
// edges of their types. The damage cases below search its encoded bytes for particular events, so
// changing the axis or app event means changing those searches too.
Replay sample() {
    Replay r;
    ReplayHeader& h = r.header;
    h.simulationHash = kSimulationHash;
    h.name = "000007-Classic_3.sfr";
    h.scene = "Classic_3";
    // Above 2147483647, so a seed read back as a signed 32-bit number would not match.
    h.seed = 4000000000u;
    h.date = "2027-01-02";
    h.recordedAt = "2027-01-02 15:00:00";
    h.dt = 0.0;
    h.width = 2340;
    h.height = 1080;
    h.autoplay = true;
    h.sdkSimulate = "watch";
    h.language = "ChineseSimplified";
    h.gameSpeed = 1.5f;
    h.randomState = "1 2 3";
    // One entry for each value type used here: a 32-bit integer, a float and a string. The
    // comparison of the stores covers the type as well as the value.
    h.store = {{"COIN", std::int32_t{-300}}, {"GAMESPEED", 1.2f}, {"NAME", std::string("x y")}};
    auto add = [&](ReplayEvent e) { r.events.push_back(e); };
    // A single event is refilled and copied in for each step, so fields set earlier linger: the
    // key event still carries the ticks and index of those before it. A comparison may therefore
    // look just at the fields its kind uses.
    ReplayEvent e;
    e.frame = 1, e.kind = ReplayEvent::Kind::FrameTime, e.ticks = 123456789, add(e);
    e.frame = 1, e.kind = ReplayEvent::Kind::Axis, e.index = 3, e.value = -0.123f, add(e);
    e.frame = 2, e.kind = ReplayEvent::Kind::FrameTime, e.ticks = -123456622, add(e);
    e.frame = 2, e.kind = ReplayEvent::Kind::Key, e.name = "gamepad a", add(e);
    // The lowest 64-bit id and a value with a fraction, to show that neither sign nor precision is
    // lost.
    e.frame = 900, e.kind = ReplayEvent::Kind::Pointer, e.index = 3, e.late = false, e.id = INT64_MIN, e.x = 1.5f,
    e.y = 719.25f, add(e);
    // Same frame as the event before, so the gap between them is 0. The position is left over from
    // that event and is compared as well.
    e.frame = 900, e.kind = ReplayEvent::Kind::Pointer, e.index = 0, e.late = true, e.id = 17, add(e);
    e.frame = 901, e.kind = ReplayEvent::Kind::Wheel, e.x = 0.0f, e.y = -2.0f, add(e);
    // A jump of 69099 frames from the wheel event at 901, far more than one byte can hold.
    e.frame = 70000, e.kind = ReplayEvent::Kind::Click, e.name = "btnPause", add(e);
    e.frame = 70001, e.kind = ReplayEvent::Kind::App, e.index = 2, e.late = true, add(e);
    r.ending.outcome = ReplayEnding::Outcome::Lose;
    r.ending.fightTime = 33.25f;
    r.ending.kills = 4;
    r.ending.frames = 70002;
    return r;
}

// decodeReplay takes its input as a string, and the damage cases edit one, while the encoder
// yields a byte vector. Zero bytes are kept, because the string is built from the range and not
// from a C string.
std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ReplayFile, EveryFieldAndEventReadsBackAsWritten) {
    Replay written = sample();
    std::string error;
    // The recorded hash is not compared field by field below. Passing the expected one makes the
    // decoder check it.
    auto read = decodeReplay(asText(encodeReplay(written)), "r.sfr", error, kSimulationHash);
    ASSERT_TRUE(read) << error;
    const ReplayHeader& a = written.header;
    const ReplayHeader& b = read->header;
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.scene, a.scene);
    EXPECT_EQ(b.seed, a.seed);
    EXPECT_EQ(b.date, a.date);
    EXPECT_EQ(b.recordedAt, a.recordedAt);
    EXPECT_EQ(b.dt, a.dt);
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.height, a.height);
    EXPECT_EQ(b.autoplay, a.autoplay);
    EXPECT_EQ(b.sdkSimulate, a.sdkSimulate);
    EXPECT_EQ(b.language, a.language);
    EXPECT_EQ(b.gameSpeed, a.gameSpeed);
    EXPECT_EQ(b.randomState, a.randomState);
    EXPECT_EQ(b.store, a.store);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(read->events.size(), written.events.size());
    for (std::size_t i = 0; i < written.events.size(); ++i) {
        const ReplayEvent& x = written.events[i];
        const ReplayEvent& y = read->events[i];
        EXPECT_EQ(y.frame, x.frame) << i;
        EXPECT_EQ(y.kind, x.kind) << i;
        // Compares the fields that belong to each kind; the rest of a sample event may hold
        // leftovers from the one before it. Floats are compared exactly, so a value rounded on the
        // way, such as the axis's -0.123f, would fail.
        switch (x.kind) {
            case ReplayEvent::Kind::Axis:
                EXPECT_EQ(y.index, x.index);
                EXPECT_EQ(y.value, x.value);
                break;
            case ReplayEvent::Kind::Key:
            case ReplayEvent::Kind::Click: EXPECT_EQ(y.name, x.name) << i; break;
            case ReplayEvent::Kind::Pointer:
                EXPECT_EQ(y.index, x.index);
                EXPECT_EQ(y.late, x.late);
                EXPECT_EQ(y.id, x.id);
                EXPECT_EQ(y.x, x.x);
                EXPECT_EQ(y.y, x.y);
                break;
            case ReplayEvent::Kind::Wheel:
                EXPECT_EQ(y.x, x.x);
                EXPECT_EQ(y.y, x.y);
                break;
            case ReplayEvent::Kind::App:
                EXPECT_EQ(y.index, x.index);
                EXPECT_EQ(y.late, x.late);
                break;
            case ReplayEvent::Kind::FrameTime: EXPECT_EQ(y.ticks, x.ticks) << i; break;
        }
    }
    EXPECT_EQ(read->ending.outcome, written.ending.outcome);
    EXPECT_EQ(read->ending.fightTime, written.ending.fightTime);
    EXPECT_EQ(read->ending.kills, written.ending.kills);
    EXPECT_EQ(read->ending.frames, written.ending.frames);
}

// One way to spoil a good file and the words its refusal must contain. The edits are plain
// function pointers, so the lambdas in the table cannot capture anything.
struct Damage {
    const char* name;
    // Changes the good file's bytes.
    void (*apply)(std::string& bytes);
    const char* says;  // part of the error line
};

// The early rows follow the file's layout: the mark is at the very start and the format number at
// offset 4, which is why writing 9 there must show up as "replay format 9".
const Damage kDamages[] = {
    {"Empty", [](std::string& b) { b.clear(); }, "not a replay file"},
    {"OtherMark", [](std::string& b) { b[0] = 'X'; }, "not a replay file"},
    {"LaterFormat", [](std::string& b) { b[4] = 9; }, "replay format 9, this build reads format 1"},
    {"CutInTheHeader", [](std::string& b) { b.resize(20); }, "damaged replay: the file ends inside"},
    {"CutInTheEvents", [](std::string& b) { b.resize(b.size() - 12); }, "damaged replay"},
    {"OneByteShort", [](std::string& b) { b.pop_back(); }, "damaged replay"},
    {"TrailingBytes", [](std::string& b) { b += "zz"; }, "bytes follow the ending"},
    {"UnknownEvent",
     [](std::string& b) {
         // The last event (an app event: kind 6, index, timing) and the end mark: make the kind unknown.
         std::size_t at = b.rfind(std::string("\x06\x02\x01", 3));
         // 0x55 is 5 * 16 + 5 = 85, the number the message must give.
         b[at] = 0x55;
     },
     "unknown kind 85"},
    {"AxisPastOne",
     [](std::string& b) {
         // Finds the sample's axis event by its kind 1 and index 3. Its float follows directly, so
         // the copy starts two bytes on and replaces the value without changing the file's length.
         std::size_t at = b.find(std::string("\x01\x03", 2));
         float two = 2.0f;
         std::memcpy(b.data() + at + 2, &two, sizeof two);
     },
     "an axis event is out of range"},
};

class ReplayDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(ReplayDamage, IsRefusedInOneLineNamingTheFile) {
    // Encoded afresh for each case, so one damage never adds to another.
    std::string bytes = asText(encodeReplay(sample()));
    GetParam().apply(bytes);
    std::string error;
    EXPECT_FALSE(decodeReplay(bytes, "r.sfr", error, kSimulationHash));
    // A search from the end limited to position 0 can match just at the start, so this tests that
    // the line begins with the file's name.
    EXPECT_EQ(error.rfind("r.sfr: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, ReplayDamage, ::testing::ValuesIn(kDamages), testing_support::CaseName());

// The hash is compared when the caller passes one. With nullopt the same bytes decode, so a
// recording from another build can still be read without being played.
TEST(ReplayFile, AnotherBuildsHashIsRefusedUnlessNoneIsExpected) {
    Replay other = sample();
    other.header.simulationHash = 0x1234;
    std::string bytes = asText(encodeReplay(other));
    std::string error;
    EXPECT_FALSE(decodeReplay(bytes, "r.sfr", error, kSimulationHash));
    EXPECT_EQ(error, "r.sfr: recorded by a build of simulation hash 0x0000000000001234, this build's is " +
                         simulationHashText(kSimulationHash) + "; it would play another fight");
    EXPECT_TRUE(decodeReplay(bytes, "r.sfr", error, std::nullopt)) << "the replays panel lists it still";
}

}  // namespace

namespace {

// Found by the fuzzer: a frame gap near 2^64 wrapped round to an earlier frame and was taken.
TEST(ReplayFile, AFrameGapThatWouldWrapRoundIsRefused) {
    // The file is put together piece by piece, since the gap wanted here could not come from a
    // list of events in frame order.
    Replay r = sample();
    r.events.clear();
    std::vector<std::uint8_t> bytes;
    encodeReplayHeader(bytes, r.header);
    ReplayEvent key;
    key.frame = 10;
    key.kind = ReplayEvent::Kind::Key;
    key.name = "a";
    // The last argument is the frame of the event before. With 0 there, this event's gap is its
    // own frame, 10.
    encodeReplayEvent(bytes, key, 0);
    ReplayWriter out(bytes);
    // The gap is 2^64 - 5. Added to frame 10 it makes 2^64 + 5, which wraps to 5 in 64 bits, a
    // frame before the last one. The decoder has to notice this before trusting the sum.
    out.varint(UINT64_MAX - 4);
    out.byte(static_cast<std::uint8_t>(ReplayEvent::Kind::Key));
    out.text("b");
    // A proper ending leaves the gap as the one thing wrong, so the error checked below can be
    // about nothing else.
    encodeReplayEnding(bytes, r.ending);
    std::string error;
    EXPECT_FALSE(decodeReplay(asText(bytes), "r.sfr", error, kSimulationHash));
    EXPECT_EQ(error, "r.sfr: damaged replay: an event's frame is out of range");
}

}  // namespace
