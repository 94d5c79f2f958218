#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/replay/ReplayTape.h"
#include "engine/platform/Result.h"

namespace app {

/// The replay file (docs/replays.md; written in TapeEncode.cpp, read in TapeDecode.cpp): a magic, a format
/// number, then checksummed sections (head, data files, frames, end), so a recording can be appended to as
/// the run goes and a cut-short file still plays up to its last whole section.
namespace TapeFormat {

constexpr std::string_view MAGIC = "PLUMBIXR";
constexpr std::uint32_t VERSION = 1;

enum class Section : std::uint8_t { Head = 1, File = 2, Frames = 3, End = 4 };

// What a reader accepts; a writer keeps to the same.
constexpr std::size_t MAX_FILE_BYTES = std::size_t(1) << 30;    ///< the whole replay file
constexpr std::size_t MAX_HEAD_BYTES = std::size_t(1) << 20;    ///< the head's JSON
constexpr std::size_t MAX_DATA_BYTES = std::size_t(256) << 20;  ///< every data file together
constexpr std::size_t MAX_DATA_FILES = 256;
constexpr std::size_t MAX_NAME_BYTES = 255;
constexpr std::size_t MAX_WORD_BYTES = 65535;  ///< a key name, typed text, an action's argument
constexpr std::size_t MAX_WORDS = 64;          ///< an action's arguments
constexpr std::size_t MAX_BODY_BYTES = std::size_t(1) << 20;  ///< a web answer's body
constexpr std::size_t MAX_EVENTS_PER_FRAME = 4096;
constexpr std::size_t MAX_FRAMES_PER_SECTION = 65536;
constexpr double MAX_SECONDS = 1e7;  ///< a frame's clock (about 116 days)
constexpr int MAX_SCREEN = 16384;

/// One section: kind, length, `payload`, and the checksum of all three.
std::string Sealed(Section kind, std::string_view payload);
/// The file's first bytes.
std::string Start();
std::string Head(const TapeHeader& header);
std::string File(const TapeFile& file);
std::string Frames(std::span<const TapeFrame> frames);
std::string End(std::span<const TapeEvent> trailing, const TapeEnd& end);
/// A whole tape as one file (tests, tools).
std::string Encode(const Tape& tape);

/// Reads a replay file; a damaged or foreign one fails with "offset N: field: problem".
engine::Result<Tape> Decode(std::string_view bytes);

/// Whether `name` may be written into a data dir: a plain file name, no folder, no link out.
bool IsPlainFileName(std::string_view name);

}  // namespace TapeFormat

}  // namespace app
