/*
 * Turns a recorded fight into bytes and back. The encode functions append header, events and
 * ending to one buffer in that order, either piece by piece or all at once through encodeReplay.
 * decodeReplay first settles the mark, the version and the simulation hash, then runs the header,
 * event and ending readers over one shared ReplayReader. Those readers report trouble through its
 * fail, so the first fault reaches the error line and reads after it yield zeros. Each reader
 * takes its fields in the exact order its writer put them.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/ReplayBytes.h"

namespace {
constexpr char kMagic[4] = {'S', 'F', 'R', 'P'};
// Stands where an event's kind would; the kinds start at 1, so 0 is free for it.
constexpr std::uint8_t kEndMark = 0;
constexpr std::uint8_t kAppEvents = 3;
constexpr std::uint8_t kPointerPhases = 4;
constexpr std::int64_t kMaxTickChange = std::int64_t{1} << 40;
constexpr float kMaxPixel = 65536.0f;

// These numbers are written into files, so renumbering them would make existing recordings
// misread.
enum class StoredType : std::uint8_t { Int = 0, Float = 1, Text = 2 };

// Bytes of 0x80 and above pass, so UTF-8 names are accepted. Without the cast they would be
// negative where char is signed, and would count as control characters.
bool nameIsPlain(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Both bounds count as inside; NaN and the infinities fail.
bool inRange(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

void writeStore(ReplayWriter& out, const engine::StoredValues& store) {
    out.varint(store.size());
    for (const auto& [key, value] : store) {
        out.text(key);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out.byte(static_cast<std::uint8_t>(StoredType::Int));
            out.signedVarint(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out.byte(static_cast<std::uint8_t>(StoredType::Float));
            out.f32(*f);
        } else {
            // What is neither an int32 nor a float has to be a string here: std::get throws
            // std::bad_variant_access for anything else.
            out.byte(static_cast<std::uint8_t>(StoredType::Text));
            out.text(std::get<std::string>(value));
        }
    }
}

// Takes back what writeStore coded. The count is bounded first, and the loop also stops at the
// first fault, so a large count in a short file ends as soon as the bytes run out.
void readStore(ReplayReader& in, engine::StoredValues& store) {
    std::uint64_t count = in.varint("the store's size");
    if (count > kReplayMaxStoreValues) return in.fail("the store holds more than " + std::to_string(kReplayMaxStoreValues) + " values");
    for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
        std::string key = in.text("a stored key", kReplayMaxText);
        auto type = static_cast<StoredType>(in.byte("a stored type"));
        // A failed read gives an empty key and type 0, which is Int, so stop before judging
        // either.
        if (in.failed()) return;
        if (key.empty()) return in.fail("a stored key is empty");
        if (store.contains(key)) return in.fail("a stored key comes twice");
        switch (type) {
            case StoredType::Int: {
                std::int64_t v = in.signedVarint("a stored number");
                // Compared as 64 bits, before the cast: 2147483648 would otherwise turn into a
                // negative number.
                if (v < INT32_MIN || v > INT32_MAX) return in.fail("a stored number is out of range");
                store.emplace(key, static_cast<std::int32_t>(v));
                break;
            }
            case StoredType::Float: store.emplace(key, in.f32("a stored number")); break;
            case StoredType::Text: store.emplace(key, in.text("a stored text", kReplayMaxText)); break;
            default: return in.fail("a stored value has an unknown type");
        }
    }
}

// Takes up after the simulation hash, which decodeReplay has already read. The fixed fields are
// all read before any is judged, and the store comes last, as in encodeReplayHeader.
void readHeader(ReplayReader& in, ReplayHeader& h) {
    h.name = in.text("the name", kReplayMaxText);
    h.scene = in.text("the scene", kReplayMaxText);
    std::uint64_t seed = in.varint("the seed");
    h.date = in.text("the date", 16);
    h.recordedAt = in.text("the recording time", 32);
    h.dt = in.f64("the frame step");
    h.width = static_cast<std::uint32_t>(in.varint("the width"));
    h.height = static_cast<std::uint32_t>(in.varint("the height"));
    std::uint8_t flags = in.byte("the flags");
    h.sdkSimulate = in.text("the SDK stand-in", 16);
    h.language = in.text("the language", kReplayMaxText);
    h.gameSpeed = in.f32("the game speed");
    h.randomState = in.text("the random state", 16384);
    if (in.failed()) return;
    h.autoplay = (flags & 1) != 0;
    if (flags > 1) return in.fail("the flags hold unknown bits");
    if (!nameIsPlain(h.scene)) return in.fail("the scene's name is empty or holds control characters");
    if (!nameIsPlain(h.name) || h.name.find('/') != std::string::npos) return in.fail("the file's own name is not a plain name");
    if (seed > UINT32_MAX) return in.fail("the seed is out of range");
    h.seed = static_cast<std::uint32_t>(seed);
    // 0 is let through on its own: it marks a recording on a window's clock, whose steps come as
    // FrameTime events.
    if (!(h.dt == 0.0 || (std::isfinite(h.dt) && h.dt > 0.0 && h.dt <= 1.0))) return in.fail("the frame step is out of range");
    if (h.width < 64 || h.width > 8192 || h.height < 64 || h.height > 8192) return in.fail("the screen size is out of range");
    if (!h.sdkSimulate.empty() && h.sdkSimulate != "watch" && h.sdkSimulate != "fail") return in.fail("the SDK stand-in is unknown");
    if (!inRange(h.gameSpeed, 0.0f, 100.0f)) return in.fail("the game speed is out of range");
    readStore(in, h.store);
}

// Fills only the fields this kind uses; the others keep ReplayEvent's defaults. The order within a
// kind mirrors encodeReplayEvent. Kind 0 does not get here, because readEvents takes it as the
// end.
void readEvent(ReplayReader& in, ReplayEvent& e, std::uint8_t kind) {
    switch (static_cast<ReplayEvent::Kind>(kind)) {
        case ReplayEvent::Kind::Axis:
            e.index = in.byte("an axis");
            e.value = in.f32("an axis value");
            // ReplayPlayback looks up kReplayAxes by this index, so a value of 4 or more has to
            // stop here.
            if (!in.failed() && (e.index >= kReplayAxisCount || !inRange(e.value, -1.0f, 1.0f))) in.fail("an axis event is out of range");
            break;
        case ReplayEvent::Kind::Key:
        case ReplayEvent::Kind::Click:
            e.name = in.text("a name", 256);
            if (!in.failed() && !nameIsPlain(e.name)) in.fail("a key or click name is empty or holds control characters");
            break;
        case ReplayEvent::Kind::Pointer:
            e.index = in.byte("a pointer phase");
            e.late = in.byte("a pointer's timing") != 0;
            e.id = in.signedVarint("a pointer id");
            e.x = in.f32("a pointer position");
            e.y = in.f32("a pointer position");
            if (!in.failed() && (e.index >= kPointerPhases || !inRange(e.x, -kMaxPixel, kMaxPixel) || !inRange(e.y, -kMaxPixel, kMaxPixel))) {
                in.fail("a pointer event is out of range");
            }
            break;
        case ReplayEvent::Kind::Wheel:
            e.x = in.f32("a wheel turn");
            e.y = in.f32("a wheel turn");
            if (!in.failed() && (!inRange(e.x, -1000.0f, 1000.0f) || !inRange(e.y, -1000.0f, 1000.0f))) in.fail("a wheel turn is out of range");
            break;
        case ReplayEvent::Kind::App:
            e.index = in.byte("an app event");
            e.late = in.byte("an app event's timing") != 0;
            if (!in.failed() && e.index >= kAppEvents) in.fail("an app event is unknown");
            break;
        case ReplayEvent::Kind::FrameTime:
            e.ticks = in.signedVarint("a frame step");
            // Negative changes are normal: a step going from 170 ticks to 165 is stored as -5.
            if (!in.failed() && (e.ticks < -kMaxTickChange || e.ticks > kMaxTickChange)) in.fail("a frame step is out of range");
            break;
        default: in.fail("an event of unknown kind " + std::to_string(kind));
    }
}

// Rebuilds frame numbers from gaps: gaps of 5, 0 and 4 give frames 5, 5 and 9. Gaps are unsigned,
// so the events come out in frame order, which readEnding and ReplayPlayback rely on.
void readEvents(ReplayReader& in, std::vector<ReplayEvent>& events) {
    std::uint64_t frame = 0;
    while (!in.failed()) {
        std::uint64_t gap = in.varint("an event's frame");
        std::uint8_t kind = in.byte("an event's kind");
        // Has to come before the end mark test: a failed read also returns 0, and a cut-off file
        // would pass for a finished one.
        if (in.failed()) return;
        if (kind == kEndMark) return;
        // Checked before adding: a gap near 2^64 would wrap round to an earlier frame.
        if (gap > kReplayMaxFrames) return in.fail("an event's frame is out of range");
        frame += gap;
        // Frame 0 arises when the first gap is 0. Both terms of the sum were within the limit, so
        // it cannot have wrapped.
        if (frame < 1 || frame > kReplayMaxFrames) return in.fail("an event's frame is out of range");
        ReplayEvent e;
        e.frame = static_cast<std::uint32_t>(frame);
        e.kind = static_cast<ReplayEvent::Kind>(kind);
        readEvent(in, e, kind);
        if (!in.failed()) events.push_back(std::move(e));
    }
}

// The byte hasTime tells whether the four bytes of a time follow. Nothing is stored in end until
// every check has passed.
void readEnding(ReplayReader& in, ReplayEnding& end, const std::vector<ReplayEvent>& events) {
    std::uint8_t outcome = in.byte("the outcome");
    std::uint8_t hasTime = in.byte("the fight time");
    float time = hasTime ? in.f32("the fight time") : 0.0f;
    std::uint64_t kills = in.varint("the kills");
    std::uint64_t frames = in.varint("the frame count");
    if (in.failed()) return;
    if (outcome > 2 || hasTime > 1) return in.fail("the ending is out of range");
    if (hasTime && !inRange(time, 0.0f, 1e9f)) return in.fail("the fight time is out of range");
    if (kills > 100000 || frames < 1 || frames > kReplayMaxFrames) return in.fail("the kills or the frame count are out of range");
    // Events are in frame order, so testing the last one covers them all.
    if (!events.empty() && events.back().frame > frames) return in.fail("an event comes after the last frame");
    if (in.left() != 0) return in.fail("bytes follow the ending");
    end.outcome = static_cast<ReplayEnding::Outcome>(outcome);
    if (hasTime) end.fightTime = time;
    end.kills = static_cast<std::uint32_t>(kills);
    end.frames = static_cast<std::uint32_t>(frames);
}
}  // namespace

std::string simulationHashText(std::uint64_t hash) {
    // Two characters for "0x", sixteen digits and the terminating null.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Events must be passed in frame order. The subtraction is unsigned, so frame 5 after frame 9
// gives 4294967292, a gap readEvents refuses.
void encodeReplayEvent(std::vector<std::uint8_t>& bytes, const ReplayEvent& e, std::uint32_t previousFrame) {
    ReplayWriter out(bytes);
    out.varint(e.frame - previousFrame);
    out.byte(static_cast<std::uint8_t>(e.kind));
    switch (e.kind) {
        case ReplayEvent::Kind::Axis:
            out.byte(e.index);
            out.f32(e.value);
            break;
        case ReplayEvent::Kind::Key:
        case ReplayEvent::Kind::Click: out.text(e.name); break;
        case ReplayEvent::Kind::Pointer:
            out.byte(e.index);
            out.byte(e.late ? 1 : 0);
            out.signedVarint(e.id);
            out.f32(e.x);
            out.f32(e.y);
            break;
        case ReplayEvent::Kind::Wheel:
            out.f32(e.x);
            out.f32(e.y);
            break;
        case ReplayEvent::Kind::App:
            out.byte(e.index);
            out.byte(e.late ? 1 : 0);
            break;
        case ReplayEvent::Kind::FrameTime: out.signedVarint(e.ticks); break;
    }
}

// The order of these calls is the format: decodeReplay reads the mark, version and hash,
// readHeader the rest. A field changed here must change there too, with a new kReplayFormatVersion
// so that older files are refused by version instead of misread.
void encodeReplayHeader(std::vector<std::uint8_t>& bytes, const ReplayHeader& h) {
    ReplayWriter out(bytes);
    for (char c : kMagic) out.byte(static_cast<std::uint8_t>(c));
    out.varint(kReplayFormatVersion);
    out.u64(h.simulationHash);
    out.text(h.name);
    out.text(h.scene);
    out.varint(h.seed);
    out.text(h.date);
    out.text(h.recordedAt);
    out.f64(h.dt);
    out.varint(h.width);
    out.varint(h.height);
    out.byte(h.autoplay ? 1 : 0);
    out.text(h.sdkSimulate);
    out.text(h.language);
    out.f32(h.gameSpeed);
    out.text(h.randomState);
    writeStore(out, h.store);
}

void encodeReplayEnding(std::vector<std::uint8_t>& bytes, const ReplayEnding& end) {
    ReplayWriter out(bytes);
    // readEvents takes a gap before each kind, so the end mark needs one as well; its value is not
    // used.
    out.varint(0);
    out.byte(kEndMark);
    out.byte(static_cast<std::uint8_t>(end.outcome));
    out.byte(end.fightTime ? 1 : 0);
    if (end.fightTime) out.f32(*end.fightTime);
    out.varint(end.kills);
    out.varint(end.frames);
}

std::vector<std::uint8_t> encodeReplay(const Replay& replay) {
    std::vector<std::uint8_t> bytes;
    encodeReplayHeader(bytes, replay.header);
    // Starting from 0 makes the first gap the event's own frame number.
    std::uint32_t previous = 0;
    for (const ReplayEvent& e : replay.events) {
        encodeReplayEvent(bytes, e, previous);
        previous = e.frame;
    }
    encodeReplayEnding(bytes, replay.ending);
    return bytes;
}

std::optional<Replay> decodeReplay(std::string_view bytes, const std::string& source, std::string& error,
                                   std::optional<std::uint64_t> expectedHash) {
    auto refuse = [&](const std::string& why) -> std::optional<Replay> {
        error = source + ": " + why;
        return std::nullopt;
    };
    if (bytes.size() > kReplayMaxBytes) return refuse("not a replay: larger than " + std::to_string(kReplayMaxBytes >> 20) + " MB");
    ReplayReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // An empty file ends here too: byte then returns 0, which matches none of the letters.
    for (char c : kMagic) {
        if (in.byte("the file's mark") != static_cast<std::uint8_t>(c)) return refuse("not a replay file");
    }
    std::uint64_t version = in.varint("the format version");
    if (in.failed()) return refuse(in.fault());
    if (version != kReplayFormatVersion) {
        return refuse("replay format " + std::to_string(version) + ", this build reads format " + std::to_string(kReplayFormatVersion));
    }
    Replay replay;
    replay.header.simulationHash = in.u64("the simulation hash");
    if (in.failed()) return refuse(in.fault());
    // Compared before the header is read, so a file of another build is refused for that reason
    // whatever the rest of it holds.
    if (expectedHash && replay.header.simulationHash != *expectedHash) {
        return refuse("recorded by a build of simulation hash " + simulationHashText(replay.header.simulationHash) +
                      ", this build's is " + simulationHashText(*expectedHash) + "; it would play another fight");
    }
    // No check is needed between these calls: after a fault the later ones store no events or
    // ending, and the first fault is the one reported.
    readHeader(in, replay.header);
    readEvents(in, replay.events);
    readEnding(in, replay.ending, replay.events);
    if (in.failed()) return refuse("damaged replay: " + in.fault());
    return replay;
}

std::optional<Replay> loadReplay(const std::string& path, std::string& error, std::optional<std::uint64_t> expectedHash) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    // The last, partial chunk makes read fail while gcount still counts its bytes; the next read
    // takes none and ends the loop.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
        // Stops at most one chunk past the limit; decodeReplay then refuses the file by its size.
        if (bytes.size() > kReplayMaxBytes) break;
    }
    return decodeReplay(bytes, path, error, expectedHash);
}
