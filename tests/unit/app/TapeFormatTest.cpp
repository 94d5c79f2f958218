/*
 * Checks the byte format of a recorded run: a tape written and read again must be equal, and a
 * damaged one must be refused with the offset and the part at fault. Sample builds one full
 * recording for the round trip. The small builders after it assemble files by hand, with Sealed
 * wrapping the contents as a valid section, so that a case reaches the check it is about and does
 * not stop at the checksum. The last tests cover the file name rule and the checksum itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/replay/TapeBytes.h"
#include "app/replay/TapeFormat.h"

namespace {

using app::Tape;
using app::TapeEvent;
using app::TapeFormat::Sealed;
using app::TapeFormat::Section;
using Kind = TapeEvent::Kind;
using Slot = TapeEvent::Slot;

// Sets the fields that the kinds of event share; the caller fills in position, size, serial or
// status afterwards where a kind needs them.
TapeEvent Event(Kind kind, Slot slot, std::uint8_t code, std::vector<std::string> words = {}) {
    TapeEvent e;
    e.kind = kind;
    e.slot = slot;
    e.code = code;
    e.words = std::move(words);
    return e;
}

// A small recording with every kind of event, as a window run with a scenario's calls makes.
Tape Sample() {
    Tape t;
    t.header.gameVersion = "0.1.0";
    t.header.mode = "window";
    // Above 2147483647, so it would not survive a signed 32-bit field.
    t.header.seed = 4000000000u;
    t.header.startLevel = 7;
    t.header.devGui = false;
    t.header.width = 540;
    t.header.height = 960;
    // Above 2 to the power of 53, so a trip through a double would change its last digits.
    t.header.wallStartNs = 1767603600123456789;
    t.header.timeZone = "Europe/Berlin";
    t.header.settings = {{"flags.isHaveShop", "true"}, {"devmenu.password", "owl42"}};
    // The length is given because the content holds a zero byte: 15 characters of text and 3 more
    // bytes make 18.
    t.files = {{"prefs.sqlite3", std::string("SQLite format 3\0\x01\xff", 18)}, {"settings.conf", "a=b\n"}};
    TapeEvent pointer = Event(Kind::Pointer, Slot::Poll, 0);
    pointer.x = 270.25f;
    pointer.y = -0.f;
    TapeEvent screen = Event(Kind::Screen, Slot::Poll, 0);
    screen.width = 1080;
    screen.height = 1920;
    // Frame times rise from about 0.017 to 0.033 to 0.05; a time below the one before it is
    // refused on reading.
    t.frames.push_back({1.0 / 60.0, {}});
    t.frames.push_back(
        {0.0333333333333337,
         {Event(Kind::Notice, Slot::Between, 1), pointer, screen, Event(Kind::Key, Slot::Poll, 1, {"space"}),
          Event(Kind::Text, Slot::Poll, 0, {"mbt\xc3\xa9"})}});
    t.frames.push_back({0.05,
                        {Event(Kind::Action, Slot::Between, 0, {"PlayerSecret.gold", "300"}),
                         Event(Kind::Action, Slot::Between, 2, {"Add Gold", "500"})}});
    TapeEvent answer =
        Event(Kind::Web, Slot::Poll, 0, {std::string("1767603600\0", 11), "connection refused"});
    answer.serial = 3;
    answer.status = 0;
    t.frames.back().events.push_back(answer);
    t.trailing = {Event(Kind::Notice, Slot::Between, 2)};
    // The 3 must equal the number of frames above, or decoding fails.
    t.end = app::TapeEnd{3, "0123456789abcdef0123456789abcdef", {{"analytics-firebase.jsonl", "ffff"}}};
    return t;
}

TEST(TapeFormat, ATapeReadsBackAsItWasWritten) {
    const Tape whole = Sample();
    Tape cut = whole;  // a run that crashed: no end, nothing after the last frame
    cut.end.reset();
    cut.trailing.clear();
    // The cast gives both list items one type: cut is not const, and the loop could not deduce a
    // list type from two different pointers.
    for (const Tape* tape : {&whole, static_cast<const Tape*>(&cut)}) {
        engine::Result<Tape> back = app::TapeFormat::Decode(app::TapeFormat::Encode(*tape));
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(*back, *tape);
    }
}

TEST(TapeFormat, ACutSectionIsRefusedAtItsStartAndTheWholeOnesBeforeRead) {
    // The recorder appends section after section: a kill between two leaves a file that plays.
    Tape tape = Sample();
    tape.end.reset();
    tape.trailing.clear();
    const std::string head = app::TapeFormat::Start() + app::TapeFormat::Head(tape.header);
    const std::string frames = app::TapeFormat::Frames(tape.frames);
    // Nine bytes of a second frames section follow a whole one. The error gives the offset where
    // that section starts and not where the bytes run out, so it also tells how much of the file
    // is whole.
    engine::Result<Tape> back = app::TapeFormat::Decode(head + frames + frames.substr(0, 9));
    ASSERT_FALSE(back);
    EXPECT_NE(back.Error().find("offset " + std::to_string(head.size() + frames.size())), std::string::npos)
        << back.Error();
    EXPECT_TRUE(app::TapeFormat::Decode(head + frames));
}

std::string WithByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

std::string U32(std::uint32_t v) {
    app::TapeWriter w;
    w.U32(v);
    return w.bytes();
}

// One frame section holding `events` raw event bytes after a frame time.
std::string FrameSection(double time, std::uint16_t events, const std::string& eventBytes) {
    app::TapeWriter w;
    // One frame is declared. The number of events is written as given and not checked against the
    // bytes, so a case can claim 5000 events and supply none.
    w.U32(1);
    w.F64(time);
    w.U16(events);
    w.Raw(eventBytes);
    return Sealed(Section::Frames, w.bytes());
}

// A head section whose `member` holds the JSON text `json` (written as is: 1e400 stays).
std::string HeadWith(const std::string& member, const std::string& json) {
    // The members start with valid values and just the named one is replaced. A name that matches
    // none, as in HeadWith("", ""), gives a good head.
    std::vector<std::pair<std::string, std::string>> members = {
        {"gameVersion", "\"0.1.0\""}, {"mode", "\"scenario\""}, {"seed", "1"},     {"startLevel", "0"},
        {"devGui", "true"},           {"width", "540"},         {"height", "960"}, {"wallStartNs", "0"},
        {"timeZone", "\"UTC\""},      {"settings", "{}"}};
    std::string head;
    for (auto& [name, value] : members)
        head += (head.empty() ? "{" : ",") + ("\"" + name + "\":") + (name == member ? json : value);
    return app::TapeFormat::Start() + Sealed(Section::Head, head + "}");
}

TEST(TapeFormat, ADamagedOrForeignFileIsRefusedNamingWhereAndWhat) {
    const std::string good = app::TapeFormat::Encode(Sample());
    // The start is 12 bytes, 8 of magic and 4 of version, so the first section is at offset 12
    // and, after 5 bytes of section header, its content is at 17.
    const std::string start = app::TapeFormat::Start(), head = HeadWith("", "");
    const std::size_t afterHead = head.size();
    app::TapeWriter file;
    // A name with no content after it is enough here: the expected error is about the name.
    file.Str16("../prefs.sqlite3");
    app::TapeWriter longName;
    longName.Str16(std::string(300, 'a'));
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;  // a part of the message
    };
    // An event begins with three bytes, the first its kind and the third its code. A pointer's x
    // comes next, so an event of four bytes holds one byte of x and is cut short. In the huge web
    // answer, 1u << 30 is a body length of 1073741824 with no body behind it, so the length has to
    // be refused on its own. Strings with zero bytes are given a length, as the literal would end
    // early without it.
    const Case cases[] = {
        {"an empty file", "", "offset 0: magic"},
        {"a zip file", "PK\x03\x04 and more bytes", "not a replay file of this game"},
        {"a newer format", start.substr(0, 8) + U32(2), "format version: 2 (this game reads 1)"},
        {"the magic alone", start.substr(0, 8), "offset 8: format version: the file ends inside it"},
        {"no head", start, "head: missing"},
        {"cut inside the head", good.substr(0, 20), "offset 12: section: the file ends inside it"},
        {"a flipped bit near the end", WithByte(good, good.size() - 40, char(good[good.size() - 40] ^ 0x10)),
         "section checksum: the section is damaged"},
        {"an unknown section", head + Sealed(Section(9), "x"),
         "offset " + std::to_string(afterHead) + ": section kind: unknown kind 9"},
        {"frames before the head", start + FrameSection(0.1, 0, ""), "the head must come first"},
        {"two heads", head + head.substr(start.size()), "a second head"},
        {"a data file out of the data dir", head + Sealed(Section::File, file.bytes()),
         "is not a plain file name"},
        {"a data file name too long", head + Sealed(Section::File, longName.bytes()),
         "300 bytes, more than the 255 allowed"},
        {"a frame before the one before", head + FrameSection(2, 0, "") + FrameSection(1, 0, ""),
         "frame time"},
        {"a frame at no time", head + FrameSection(std::nan(""), 0, ""), "frame time"},
        {"too many events in a frame", head + FrameSection(0.1, 5000, ""), "5000 events in one frame"},
        {"an unknown event", head + FrameSection(0.1, 1, std::string("\x08\x01\x00", 3)), "unknown kind 8"},
        {"a pointer phase out of range",
         head + FrameSection(0.1, 1, std::string("\x01\x01\x09", 3) + "12345678"), "code 9 out of range"},
        {"a web answer to no request",
         head +
             FrameSection(0.1, 1,
                          std::string("\x07\x01\x00", 3) + U32(0) + U32(200) + U32(0) + std::string(2, '\0')),
         "web answer serial: 0 is no request"},
        {"a web answer with a huge body",
         head + FrameSection(0.1, 1, std::string("\x07\x01\x00", 3) + U32(1) + U32(200) + U32(1u << 30)),
         "web answer body: 1073741824 bytes, more than 1 MiB"},
        {"a screen of no size",
         head + FrameSection(0.1, 1, std::string("\x05\x01\x00", 3) + U32(0) + U32(960)),
         "0x960 is not a screen"},
        {"an event cut short", head + FrameSection(0.1, 1, std::string("\x01\x01\x00\x00", 4)),
         "pointer x: the file ends inside it"},
        {"a frames section with no frame", head + Sealed(Section::Frames, U32(0)), "0 frames in a section"},
        {"an end naming other frames",
         head + Sealed(Section::End, std::string("\0\0", 2) + R"({"frames":5,"state":"","logs":{}})"),
         "end: frames: 5 frames named, 0 in the file"},
        {"a section after the end",
         head + Sealed(Section::End, std::string("\0\0", 2) + R"({"frames":0,"state":"","logs":{}})") +
             FrameSection(0.1, 0, ""),
         "a section after the end"},
        {"a head that is no JSON", start + Sealed(Section::Head, "{\"mode\":"), "head"},
        {"a head nested a million deep", start + Sealed(Section::Head, std::string(1000000, '[')),
         "offset 17: head"},
        {"a head with no seed", HeadWith("seed", "null"), "head: seed: null is not a whole number"},
        {"a seed beyond 32 bits", HeadWith("seed", "4294967296"), "head: seed"},
        {"a number beyond doubles", HeadWith("wallStartNs", "1e400"), "offset 17: head"},
        {"an unknown mode", HeadWith("mode", "\"editor\""), "head: mode: \"editor\" is no mode of the game"},
        {"a level beyond the game's", HeadWith("startLevel", "1000001"), "head: startLevel"},
        {"a time zone that names a file", HeadWith("timeZone", "\"../../../tmp/zone\""),
         "head: timeZone: \"../../../tmp/zone\" is not a time zone"},
        {"settings that are not text", HeadWith("settings", R"({"a":[1]})"),
         "head: settings: of the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Result<Tape> tape = app::TapeFormat::Decode(c.bytes);
        ASSERT_FALSE(tape);
        EXPECT_NE(tape.Error().find(c.error), std::string::npos) << tape.Error();
        // rfind from position 0 can match at the start alone, so this demands that the message
        // begins with an offset.
        EXPECT_EQ(tape.Error().rfind("offset ", 0), 0u) << tape.Error();
    }
}

TEST(TapeFormat, OnlyPlainNamesMayBeWrittenIntoADataDir) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Separators of either kind, the two dot names, the empty name and a line break are refused,
    // so that a name joined to a directory stays inside it.
    const Case cases[] = {{"prefs.sqlite3", true},
                          {"analytics-firebase.jsonl", true},
                          {"..", false},
                          {".", false},
                          {"a/b", false},
                          {"/etc/passwd", false},
                          {"", false},
                          {"a\\b", false},
                          {"line\nbreak", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::TapeFormat::IsPlainFileName(c.name), c.plain);
    }
}

TEST(TapeFormat, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(app::Crc32("123456789"), 0xCBF43926u);  // the check value every CRC-32 table gives
    // With no input, the inversions at the start and the end of a CRC-32 cancel out.
    EXPECT_EQ(app::Crc32(""), 0u);
}

}  // namespace
