/*
 * Turns a recorded tape into the bytes of a replay file. Start gives the magic and format number;
 * Head, File, Frames and End each lay out one payload and hand it to Sealed, which frames and
 * checksums it. They share no state, so results can be appended one by one, while Encode joins
 * them for a whole tape. Field order and widths are the format itself, so a change here needs the
 * same change in the decoder.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/replay/TapeBytes.h"
#include "app/replay/TapeFormat.h"

namespace app::TapeFormat {
namespace {

using Kind = TapeEvent::Kind;

void WriteEvent(TapeWriter& w, const TapeEvent& e) {
    w.U8(std::uint8_t(e.kind));
    w.U8(std::uint8_t(e.slot));
    w.U8(e.code);
    switch (e.kind) {
        case Kind::Pointer:
            w.F32(e.x);
            w.F32(e.y);
            break;
        case Kind::Key:
        case Kind::Text:
            w.Str16(e.words.empty() ? std::string_view() : std::string_view(e.words[0]));
            break;
        case Kind::Notice:
            break;
        case Kind::Screen:
            w.I32(e.width);
            w.I32(e.height);
            break;
        case Kind::Action:
            w.U8(std::uint8_t(e.words.size()));
            for (const std::string& word : e.words) w.Str16(word);
            break;
        case Kind::Web:
            w.U32(e.serial);
            w.I32(e.status);
            // The body gets a 32-bit length because it may reach 1 MiB, past the 65535 bytes
            // allowed for a word. at() throws std::out_of_range unless the event carries both
            // words.
            w.U32(std::uint32_t(e.words.at(0).size()));
            w.Raw(e.words.at(0));
            w.Str16(e.words.at(1));
            break;
    }
}

void WriteEvents(TapeWriter& w, std::span<const TapeEvent> events) {
    // The cast keeps 16 bits: the limit of 4096 events fits, but 65536 would be written as 0, so
    // callers must stay within MAX_EVENTS_PER_FRAME.
    w.U16(std::uint16_t(events.size()));
    for (const TapeEvent& e : events) WriteEvent(w, e);
}

}  // namespace

std::string Sealed(Section kind, std::string_view payload) {
    TapeWriter w;
    w.U8(std::uint8_t(kind));
    w.U32(std::uint32_t(payload.size()));
    w.Raw(payload);
    const std::uint32_t crc = Crc32(w.bytes());
    w.U32(crc);
    return std::move(w.bytes());
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || name == "." || name == "..") return false;
    // The cast to an unsigned byte lets UTF-8 names through: where char is signed, 0xC3 is -61 and
    // would otherwise count as a control character.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || std::uint8_t(c) < 0x20) return false;
    return true;
}

std::string Start() {
    TapeWriter w;
    w.Raw(MAGIC);
    w.U32(VERSION);
    return std::move(w.bytes());
}

std::string Head(const TapeHeader& h) {
    nlohmann::json j = {{"gameVersion", h.gameVersion},
                        {"mode", h.mode},
                        {"seed", h.seed},
                        {"startLevel", h.startLevel},
                        {"devGui", h.devGui},
                        {"width", h.width},
                        {"height", h.height},
                        {"wallStartNs", h.wallStartNs},
                        {"settings", h.settings}};
    if (!h.timeZone.empty()) j["timeZone"] = h.timeZone;
    return Sealed(Section::Head, j.dump());
}

std::string File(const TapeFile& file) {
    TapeWriter w;
    w.Str16(file.name);
    // The contents need no length of their own: they run from the end of the name to the end of
    // the section.
    w.Raw(file.bytes);
    return Sealed(Section::File, w.bytes());
}

std::string Frames(std::span<const TapeFrame> frames) {
    TapeWriter w;
    w.U32(std::uint32_t(frames.size()));
    for (const TapeFrame& f : frames) {
        w.F64(f.time);
        WriteEvents(w, f.events);
    }
    return Sealed(Section::Frames, w.bytes());
}

std::string End(std::span<const TapeEvent> trailing, const TapeEnd& end) {
    TapeWriter w;
    WriteEvents(w, trailing);
    w.Raw(nlohmann::json{{"frames", end.frames}, {"state", end.stateDigest}, {"logs", end.logs}}.dump());
    return Sealed(Section::End, w.bytes());
}

std::string Encode(const Tape& tape) {
    std::string out = Start() + Head(tape.header);
    for (const TapeFile& f : tape.files) out += File(f);
    // A run of 70000 frames gives sections of 65536 and 4464; a tape without frames gives none.
    for (std::size_t at = 0; at < tape.frames.size(); at += MAX_FRAMES_PER_SECTION) {
        const std::size_t count = std::min(MAX_FRAMES_PER_SECTION, tape.frames.size() - at);
        out += Frames(std::span(tape.frames).subspan(at, count));
    }
    if (tape.end) out += End(tape.trailing, *tape.end);
    return out;
}

}  // namespace app::TapeFormat
