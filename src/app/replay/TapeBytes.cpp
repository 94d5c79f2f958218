/*
 * Turns numbers and strings into little-endian bytes and back, and computes the checksum that
 * guards each section. TapeWriter's numbers and TapeReader's numbers each go through one Bytes
 * method, so the byte order is set in one place per direction. A reader that has failed answers
 * nullopt to every further typed read, so callers may read several values and check them together.
 */
#include "app/replay/TapeBytes.h"

#include <array>
#include <bit>

namespace app {
namespace {

// Holds the CRC of each single byte value, so Crc32 takes a byte per step instead of a bit. For n
// = 0x80, seven shifts bring the bit down to 1 and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> CRC_TABLE = CrcTable();

}  // namespace

// Starting from all ones makes leading zero bytes count. Empty input gives 0, and "123456789"
// gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = CRC_TABLE[(c ^ std::uint8_t(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Lowest byte first: 0x0102 with a count of 2 goes out as 02 01.
void TapeWriter::Bytes(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) m_out.push_back(char((v >> (8 * i)) & 0xFFu));
}

// The bits are kept exactly, so a replay gets the very same value, with no rounding through text.
void TapeWriter::F32(float v) {
    U32(std::bit_cast<std::uint32_t>(v));
}
void TapeWriter::F64(double v) {
    U64(std::bit_cast<std::uint64_t>(v));
}

void TapeWriter::Str16(std::string_view s) {
    U16(std::uint16_t(s.size()));
    m_out.append(s);
}

// Later failures are mostly results of the first, so they don't replace it. The nullopt lets a
// caller return this call directly from any function with an optional result.
std::nullopt_t TapeReader::Fail(const std::string& what, const std::string& problem) {
    if (m_error.empty()) m_error = "offset " + std::to_string(offset()) + ": " + what + ": " + problem;
    return std::nullopt;
}

std::optional<std::uint64_t> TapeReader::Bytes(const char* what, int count) {
    if (failed()) return std::nullopt;
    // m_at never passes the size, so the subtraction can't wrap, as m_at + count could.
    if (m_bytes.size() - m_at < std::size_t(count)) return Fail(what, "the file ends inside it");
    std::uint64_t v = 0;
    // Without the cast to an unsigned byte, a char of 0x80 or more could be negative and set all
    // the higher bits of v.
    for (int i = 0; i < count; ++i) v |= std::uint64_t(std::uint8_t(m_bytes[m_at + i])) << (8 * i);
    m_at += std::size_t(count);
    return v;
}

std::optional<std::uint8_t> TapeReader::U8(const char* what) {
    auto v = Bytes(what, 1);
    return v ? std::optional<std::uint8_t>(std::uint8_t(*v)) : std::nullopt;
}
std::optional<std::uint16_t> TapeReader::U16(const char* what) {
    auto v = Bytes(what, 2);
    return v ? std::optional<std::uint16_t>(std::uint16_t(*v)) : std::nullopt;
}
std::optional<std::uint32_t> TapeReader::U32(const char* what) {
    auto v = Bytes(what, 4);
    return v ? std::optional<std::uint32_t>(std::uint32_t(*v)) : std::nullopt;
}
std::optional<std::int32_t> TapeReader::I32(const char* what) {
    auto v = Bytes(what, 4);
    return v ? std::optional<std::int32_t>(std::bit_cast<std::int32_t>(std::uint32_t(*v))) : std::nullopt;
}
std::optional<float> TapeReader::F32(const char* what) {
    auto v = Bytes(what, 4);
    return v ? std::optional<float>(std::bit_cast<float>(std::uint32_t(*v))) : std::nullopt;
}
std::optional<double> TapeReader::F64(const char* what) {
    auto v = Bytes(what, 8);
    return v ? std::optional<double>(std::bit_cast<double>(*v)) : std::nullopt;
}

std::optional<std::string> TapeReader::Str16(const char* what, std::size_t maxBytes) {
    const std::size_t at = m_at;
    std::optional<std::uint16_t> size = U16(what);
    if (!size) return std::nullopt;
    if (*size > maxBytes) {
        // Steps back over the length, so that the reported offset is where the string starts.
        m_at = at;
        return Fail(what,
                    std::to_string(*size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    }
    std::optional<std::string_view> bytes = Raw(what, *size);
    return bytes ? std::optional<std::string>(std::string(*bytes)) : std::nullopt;
}

// The result points into the reader's input and lives no longer than it; Str16 copies it for that
// reason.
std::optional<std::string_view> TapeReader::Raw(const char* what, std::size_t count) {
    if (failed()) return std::nullopt;
    if (m_bytes.size() - m_at < count) return Fail(what, "the file ends inside it");
    std::string_view out = m_bytes.substr(m_at, count);
    m_at += count;
    return out;
}

// Cannot fail, and gives an empty view when nothing is left.
std::string_view TapeReader::Rest() {
    std::string_view out = m_bytes.substr(m_at);
    m_at = m_bytes.size();
    return out;
}

}  // namespace app
