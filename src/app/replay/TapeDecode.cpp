/*
 * Rebuilds a Tape from a file's bytes and refuses the whole file at the first thing that is wrong,
 * with its offset. Decode checks the magic and the version, then ReadSection takes one section at
 * a time, verifies its length and checksum, and hands the payload to ReadPayload, which checks the
 * section order and picks the reader for its kind. Progress carries the tape and what came so far
 * from section to section. Limits are checked before data is stored, and a missing end section is
 * accepted.
 */
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/replay/TapeBytes.h"
#include "app/replay/TapeFormat.h"
#include "app/replay/TimeZone.h"
#include "engine/platform/Json.h"
#include "game/profile/PlayerSecret.h"

namespace app::TapeFormat {
namespace {

using Kind = TapeEvent::Kind;

// The highest code allowed for each kind; entry 0 is a filler, as kinds start at 1. A new Kind
// needs an entry here, a wider range check in ReadEvent and a case in its switch.
constexpr std::uint8_t MAX_CODE[] = {0, 2, 1, 0, 2, 0, 2, 0};  // by Kind: pointer phase, key down, ...

// The three reads need one check only: once a read fails, the reader fails the next ones too and
// keeps the first error. The body has a 32-bit length because it may reach 1 MiB, which the 16-bit
// length of Str16 can't express.
std::optional<TapeEvent> ReadWebAnswer(TapeReader& r, TapeEvent e) {
    std::optional<std::uint32_t> serial = r.U32("web answer serial");
    std::optional<std::int32_t> status = r.I32("web answer status");
    std::optional<std::uint32_t> size = r.U32("web answer body length");
    if (!serial || !status || !size) return std::nullopt;
    // Serials tie an answer to a request of the run, and 0 stands for none. A status of 0 is fine:
    // it means that no HTTP answer came.
    if (*serial == 0) return r.Fail("web answer serial", "0 is no request");
    if (*status < 0 || *status > 999)
        return r.Fail("web answer status", std::to_string(*status) + " is no HTTP status");
    if (*size > MAX_BODY_BYTES)
        return r.Fail("web answer body", std::to_string(*size) + " bytes, more than 1 MiB");
    std::optional<std::string_view> body = r.Raw("web answer body", *size);
    std::optional<std::string> error = r.Str16("web answer error", MAX_WORD_BYTES);
    if (!body || !error) return std::nullopt;
    e.serial = *serial;
    e.status = *status;
    e.words = {std::string(*body), std::move(*error)};
    return e;
}

std::optional<TapeEvent> ReadPointer(TapeReader& r, TapeEvent e) {
    std::optional<float> x = r.F32("pointer x"), y = r.F32("pointer y");
    if (!x || !y) return std::nullopt;
    // The finite test is needed beside the limit: NaN compares false with everything and would
    // pass the 1e6 check.
    if (!std::isfinite(*x) || !std::isfinite(*y) || std::fabs(*x) > 1e6f || std::fabs(*y) > 1e6f)
        return r.Fail("pointer position", "not a position on a screen");
    e.x = *x;
    e.y = *y;
    return e;
}

// Keys and text share one layout; the kind only changes what an error calls it.
std::optional<TapeEvent> ReadWord(TapeReader& r, TapeEvent e) {
    std::optional<std::string> word =
        r.Str16(e.kind == Kind::Key ? "key name" : "typed text", MAX_WORD_BYTES);
    if (!word) return std::nullopt;
    e.words.push_back(std::move(*word));
    return e;
}

std::optional<TapeEvent> ReadScreen(TapeReader& r, TapeEvent e) {
    std::optional<std::int32_t> w = r.I32("screen width"), h = r.I32("screen height");
    if (!w || !h) return std::nullopt;
    if (*w < 1 || *h < 1 || *w > MAX_SCREEN || *h > MAX_SCREEN)
        return r.Fail("screen size", std::to_string(*w) + "x" + std::to_string(*h) + " is not a screen");
    e.width = *w;
    e.height = *h;
    return e;
}

std::optional<TapeEvent> ReadAction(TapeReader& r, TapeEvent e) {
    std::optional<std::uint8_t> count = r.U8("action arguments");
    if (!count) return std::nullopt;
    // Refuses 0 as well, so whoever plays an action can count on a first argument.
    if (*count < 1 || *count > MAX_WORDS)
        return r.Fail("action arguments", std::to_string(*count) + " arguments (1 to 64)");
    for (int i = 0; i < *count; ++i) {
        std::optional<std::string> word = r.Str16("action argument", MAX_WORD_BYTES);
        if (!word) return std::nullopt;
        e.words.push_back(std::move(*word));
    }
    return e;
}

// Reads the three bytes that every event starts with, then the part that depends on the kind. The
// kind is checked first because it indexes MAX_CODE below.
std::optional<TapeEvent> ReadEvent(TapeReader& r) {
    TapeEvent e;
    std::optional<std::uint8_t> kind = r.U8("event kind");
    if (!kind) return std::nullopt;
    if (*kind < 1 || *kind > 7) return r.Fail("event kind", "unknown kind " + std::to_string(*kind));
    e.kind = Kind(*kind);
    std::optional<std::uint8_t> slot = r.U8("event slot"), code = r.U8("event code");
    if (!slot || !code) return std::nullopt;
    if (*slot > 1) return r.Fail("event slot", "unknown slot " + std::to_string(*slot));
    if (*code > MAX_CODE[*kind])
        return r.Fail("event code", "code " + std::to_string(*code) + " out of range");
    e.slot = TapeEvent::Slot(*slot);
    e.code = *code;
    switch (e.kind) {
        case Kind::Pointer:
            return ReadPointer(r, std::move(e));
        case Kind::Key:
        case Kind::Text:
            return ReadWord(r, std::move(e));
        case Kind::Notice:
            // A notice is told by its code alone, so no more bytes follow.
            return e;
        case Kind::Screen:
            return ReadScreen(r, std::move(e));
        case Kind::Action:
            return ReadAction(r, std::move(e));
        case Kind::Web:
            return ReadWebAnswer(r, std::move(e));
    }
    // Not reached: the range check above lets through just the seven kinds that have a case.
    return e;
}

// Used for a frame's events and for those after the last frame, so the same limit holds for both.
bool ReadEvents(TapeReader& r, std::vector<TapeEvent>& out) {
    std::optional<std::uint16_t> count = r.U16("event count");
    if (!count) return false;
    // Checked before the reserve, so a bad count can't ask for much memory. Fail gives a nullopt,
    // and the comma turns it into the false this function returns; the readers below do the same.
    if (*count > MAX_EVENTS_PER_FRAME)
        return r.Fail("event count", std::to_string(*count) + " events in one frame (at most 4096)"), false;
    out.reserve(*count);
    for (int i = 0; i < *count; ++i) {
        std::optional<TapeEvent> e = ReadEvent(r);
        if (!e) return false;
        out.push_back(std::move(*e));
    }
    return true;
}

// Appends to the frames of earlier sections, so a run may be split into sections at any frame. An
// empty section is refused.
bool ReadFrames(TapeReader& r, Tape& tape) {
    std::optional<std::uint32_t> count = r.U32("frame count");
    if (!count) return false;
    if (*count == 0 || *count > MAX_FRAMES_PER_SECTION)
        return r.Fail("frame count", std::to_string(*count) + " frames in a section (1 to 65536)"), false;
    for (std::uint32_t i = 0; i < *count; ++i) {
        TapeFrame frame;
        std::optional<double> time = r.F64("frame time");
        if (!time) return false;
        // The last frame may come from the section before, so time can't run back across sections
        // either. Equal times pass: after 0.016, another 0.016 is accepted and 0.015 is not. The
        // first frame must be at 0 or later.
        const double before = tape.frames.empty() ? 0.0 : tape.frames.back().time;
        if (!std::isfinite(*time) || *time < before || *time > MAX_SECONDS)
            return r.Fail("frame time", std::to_string(*time) + " s is not after the frame before"), false;
        frame.time = *time;
        if (!ReadEvents(r, frame.events)) return false;
        tape.frames.push_back(std::move(frame));
    }
    return true;
}

// `r` is here for the error and its offset only; the text comes separately and the reader does not
// move.
std::optional<nlohmann::json> ReadObject(TapeReader& r, std::string_view text, const char* what) {
    engine::Result<nlohmann::json> j = engine::Json::Parse(text);
    if (!j) return r.Fail(what, j.Error());
    if (!j->is_object()) return r.Fail(what, "not a JSON object");
    return std::move(*j);
}

// Reads a required member whose JSON type must fit T; the library throws when it doesn't, and that
// becomes an ordinary failure. Whole numbers go through Whole instead, since get would quietly
// turn 1.5 into 1.
template <typename T>
bool Member(TapeReader& r, const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return r.Fail(std::string("head: ") + name, "missing"), false;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return r.Fail(std::string("head: ") + name, "of the wrong type: " + engine::Json::Excerpt(*it)),
               false;
    }
    return true;
}

// Takes whole numbers only: 5.0 is a float in JSON and is refused like a string. `out` may be
// changed even when the answer is false, so use it only after true. `max` must not be negative, as
// it is compared unsigned.
bool Whole(TapeReader& r, const nlohmann::json& j, const char* name, std::int64_t min, std::int64_t max,
           std::int64_t& out) {
    auto it = j.find(name);
    if (it == j.end()) return r.Fail(std::string("head: ") + name, "missing"), false;
    bool fits = false;
    // Must come before the signed branch, because is_number_integer is true for unsigned values as
    // well. Comparing before the cast matters: 18446744073709551615 would become -1 and fit a
    // range that allows negative numbers.
    if (it->is_number_unsigned()) {
        const std::uint64_t v = it->get<std::uint64_t>();
        fits = v <= std::uint64_t(max) && std::int64_t(v) >= min;
        out = std::int64_t(v);
    } else if (it->is_number_integer()) {
        out = it->get<std::int64_t>();
        fits = out >= min && out <= max;
    }
    if (fits) return true;
    return r.Fail(std::string("head: ") + name, engine::Json::Excerpt(*it) + " is not a whole number from " +
                                                    std::to_string(min) + " to " + std::to_string(max)),
           false;
}

// The payload is the JSON text alone. The reader stays at its start, so every head error gives
// that offset and the member's name tells the rest.
bool ReadHead(TapeReader& r, std::string_view payload, TapeHeader& h) {
    if (payload.size() > MAX_HEAD_BYTES) return r.Fail("head", "larger than 1 MiB"), false;
    std::optional<nlohmann::json> j = ReadObject(r, payload, "head");
    if (!j) return false;
    std::int64_t seed = 0, level = 0, width = 0, height = 0;
    constexpr std::int64_t ANY = std::numeric_limits<std::int64_t>::max();
    // The chain stops at the first bad member, and that is the one reported. The numbers land in
    // 64-bit locals, so they are range-checked before they are narrowed into the header.
    if (!Member(r, *j, "gameVersion", h.gameVersion) || !Member(r, *j, "mode", h.mode) ||
        !Whole(r, *j, "seed", 0, std::numeric_limits<unsigned>::max(), seed) ||
        !Whole(r, *j, "startLevel", 0, PlayerSecret::MAX_LEVEL, level) ||
        !Member(r, *j, "devGui", h.devGui) || !Whole(r, *j, "width", 1, MAX_SCREEN, width) ||
        !Whole(r, *j, "height", 1, MAX_SCREEN, height) ||
        !Whole(r, *j, "wallStartNs", -ANY, ANY, h.wallStartNs) || !Member(r, *j, "settings", h.settings))
        return false;
    h.seed = unsigned(seed);
    h.startLevel = int(level);
    h.width = int(width);
    h.height = int(height);
    // The one optional member: without it the zone stays empty, which means not known. A zone that
    // is present must be valid.
    if (auto zone = j->find("timeZone"); zone != j->end()) {
        if (!zone->is_string() || !TimeZone::IsSafe(zone->get<std::string>()))
            return r.Fail("head: timeZone", engine::Json::Excerpt(*zone) + " is not a time zone"), false;
        h.timeZone = zone->get<std::string>();
    }
    if (h.mode != "window" && h.mode != "autoplay" && h.mode != "scenario")
        return r.Fail("head: mode", "\"" + engine::Json::Shorten(h.mode) + "\" is no mode of the game"),
               false;
    return true;
}

// The payload is a name and then the contents, which need no length of their own because they run
// to the end of the section.
bool ReadFile(TapeReader& r, Tape& tape, std::size_t& dataBytes) {
    std::optional<std::string> name = r.Str16("data file name", MAX_NAME_BYTES);
    if (!name) return false;
    // Names must be plain, so that a file written under its name can't land outside the directory
    // chosen for it.
    if (!IsPlainFileName(*name))
        return r.Fail("data file name", "\"" + engine::Json::Shorten(*name) + "\" is not a plain file name"),
               false;
    // Two files of one name would leave it open which contents the run started from.
    for (const TapeFile& seen : tape.files)
        if (seen.name == *name) return r.Fail("data file name", "\"" + *name + "\" comes twice"), false;
    if (tape.files.size() >= MAX_DATA_FILES) return r.Fail("data file", "more than 256 files"), false;
    const std::string_view bytes = r.Rest();
    // Adds up over all file sections, so many small files meet the same limit as one large one.
    dataBytes += bytes.size();
    if (dataBytes > MAX_DATA_BYTES) return r.Fail("data file " + *name, "the data files pass 256 MiB"), false;
    tape.files.push_back({std::move(*name), std::string(bytes)});
    return true;
}

// Events after the last frame come first, with their own count; whatever follows them is the JSON
// text.
bool ReadEnd(TapeReader& r, Tape& tape) {
    if (!ReadEvents(r, tape.trailing)) return false;
    std::optional<nlohmann::json> j = ReadObject(r, r.Rest(), "end");
    if (!j) return false;
    TapeEnd end;
    try {
        // `at` throws for a missing member and `get` for a wrong type, so one catch covers both.
        end.frames = j->at("frames").get<std::int64_t>();
        end.stateDigest = j->at("state").get<std::string>();
        end.logs = j->at("logs").get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception&) {
        return r.Fail("end", "frames, state and logs are not all there"), false;
    }
    // Sections can be whole and yet one may be gone; the count shows it. With 1200 frames named
    // and one section of 600 lost, this fails.
    if (end.frames != std::int64_t(tape.frames.size()))
        return r.Fail("end: frames", std::to_string(end.frames) + " frames named, " +
                                         std::to_string(tape.frames.size()) + " in the file"),
               false;
    // Set last, so tape.end is present only when the end was read in full.
    tape.end = std::move(end);
    return true;
}

}  // namespace

namespace {

/// Where a reading of the sections is: what came so far.
struct Progress {
    Tape tape;
    // The sum of the data files' sizes so far, kept by ReadFile.
    std::size_t dataBytes = 0;
    bool haveHead = false, haveEnd = false;
};

std::string At(std::size_t offset, const std::string& what) {
    return "offset " + std::to_string(offset) + ": " + what;
}

/// One section's payload into `p`; the error, or nothing.
std::optional<std::string> ReadPayload(Section section, std::string_view payload, std::size_t start,
                                       Progress& p) {
    // The 5 skips the kind byte and the 4-byte length, so errors give offsets in the file, not in
    // the payload: a section at 12 has its payload at 17.
    TapeReader s(payload, start + 5);
    // A head may come only once and first; everything else needs the head before it and no end
    // before it.
    const bool inOrder = section == Section::Head ? !p.haveHead : p.haveHead && !p.haveEnd;
    if (!inOrder)
        return At(start, std::string("section kind: ") + (p.haveEnd    ? "a section after the end"
                                                          : p.haveHead ? "a second head"
                                                                       : "the head must come first"));
    bool ok = true;
    switch (section) {
        case Section::Head:
            ok = ReadHead(s, payload, p.tape.header);
            p.haveHead = true;
            break;
        case Section::File:
            // Files describe the state before the run, so they must all come before the first
            // frame.
            ok = p.tape.frames.empty() ? ReadFile(s, p.tape, p.dataBytes)
                                       : (s.Fail("data file", "after the frames"), false);
            break;
        case Section::Frames:
            // A frames section states its own count, so bytes may be left over; the other kinds
            // use their payload to the last byte.
            ok = ReadFrames(s, p.tape) &&
                 (s.AtEnd() || (s.Fail("frames", "bytes after the last frame"), false));
            break;
        case Section::End:
            ok = ReadEnd(s, p.tape);
            p.haveEnd = true;
            break;
    }
    return ok ? std::nullopt : std::optional<std::string>(s.error());
}

/// The section at the reader's offset, checked whole before it is read.
std::optional<std::string> ReadSection(TapeReader& r, std::string_view bytes, Progress& p) {
    const std::size_t start = r.offset();
    std::optional<std::uint8_t> kind = r.U8("section kind");
    std::optional<std::uint32_t> size = r.U32("section length");
    if (!kind || !size) return r.error();
    if (*kind < 1 || *kind > 4) return At(start, "section kind: unknown kind " + std::to_string(*kind));
    // The 9 is the kind (1), the length (4) and the checksum (4): a length of 100 makes a section
    // of 109 bytes.
    const std::size_t whole = std::size_t(*size) + 9;
    // A section cut off at the end of the file fails the whole decode; the sections before it are
    // not returned.
    if (bytes.size() - start < whole)
        return At(start, "section: the file ends inside it (" + std::to_string(bytes.size() - start) +
                             " of its " + std::to_string(whole) + " bytes are there)");
    std::optional<std::string_view> payload = r.Raw("section", *size);
    std::optional<std::uint32_t> crc = r.U32("section checksum");
    if (!payload || !crc) return r.error();
    // The checksum covers the kind and length bytes too, so a damaged kind is caught and not read
    // as another one. The sum 5 + size can't overflow, since the section is known to fit in the
    // file.
    if (Crc32(bytes.substr(start, 5 + *size)) != *crc)
        return At(start, "section checksum: the section is damaged");
    return ReadPayload(Section(*kind), *payload, start, p);
}

}  // namespace

// `bytes` must stay alive during the call only: the tape holds copies, no views.
engine::Result<Tape> Decode(std::string_view bytes) {
    using R = engine::Result<Tape>;
    if (bytes.size() > MAX_FILE_BYTES) return R::Failure("larger than 1 GiB: not a replay this game reads");
    TapeReader r(bytes, 0);
    std::optional<std::string_view> magic = r.Raw("magic", MAGIC.size());
    if (!magic || *magic != MAGIC) return R::Failure(At(0, "magic: not a replay file of this game"));
    std::optional<std::uint32_t> version = r.U32("format version");
    if (!version) return R::Failure(r.error());
    if (*version != VERSION)
        return R::Failure(At(8, "format version: " + std::to_string(*version) + " (this game reads " +
                                    std::to_string(VERSION) + ")"));
    Progress p;
    // Each turn either moves past a whole section, at least 9 bytes, or returns an error, so the
    // loop ends.
    while (!r.AtEnd())
        if (std::optional<std::string> error = ReadSection(r, bytes, p)) return R::Failure(*error);
    // Only a file that stops right after the version gets here, as ReadPayload refuses any other
    // section before the head. The 12 is the magic's 8 bytes and the version's 4.
    if (!p.haveHead) return R::Failure(At(12, "head: missing"));
    // The move is needed: a member of a local is not moved by itself on return, and the tape may
    // hold hundreds of megabytes.
    return std::move(p.tape);
}

}  // namespace app::TapeFormat
