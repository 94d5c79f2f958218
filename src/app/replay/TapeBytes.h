#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// CRC-32 (IEEE 802.3, as zip and PNG use) of `bytes`.
std::uint32_t Crc32(std::string_view bytes);

/// Little-endian values appended to a byte string.
class TapeWriter {
  public:
    void U8(std::uint8_t v) { m_out.push_back(char(v)); }
    void U16(std::uint16_t v) { Bytes(v, 2); }
    void U32(std::uint32_t v) { Bytes(v, 4); }
    void I32(std::int32_t v) { Bytes(std::uint32_t(v), 4); }
    void U64(std::uint64_t v) { Bytes(v, 8); }
    void F32(float v);
    void F64(double v);
    /// A u16 length, then the bytes (the caller keeps it under 65 536).
    void Str16(std::string_view s);
    void Raw(std::string_view s) { m_out.append(s); }
    std::string& bytes() { return m_out; }

  private:
    void Bytes(std::uint64_t v, int count);
    std::string m_out;
};

/// Reads what TapeWriter wrote, never past the end; every read names what it reads, and
/// the first failure (with its offset) is kept.
class TapeReader {
  public:
    TapeReader(std::string_view bytes, std::size_t base) : m_bytes(bytes), m_base(base) {}

    std::optional<std::uint8_t> U8(const char* what);
    std::optional<std::uint16_t> U16(const char* what);
    std::optional<std::uint32_t> U32(const char* what);
    std::optional<std::int32_t> I32(const char* what);
    std::optional<float> F32(const char* what);
    std::optional<double> F64(const char* what);
    std::optional<std::string> Str16(const char* what, std::size_t maxBytes);
    std::optional<std::string_view> Raw(const char* what, std::size_t count);
    std::string_view Rest();

    /// Marks a failure at the current offset ("offset N: what: problem"); answers nullopt.
    std::nullopt_t Fail(const std::string& what, const std::string& problem);
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    std::size_t offset() const { return m_base + m_at; }
    bool AtEnd() const { return m_at == m_bytes.size(); }

  private:
    std::optional<std::uint64_t> Bytes(const char* what, int count);
    std::string_view m_bytes;
    std::size_t m_base;  // where m_bytes starts in the file
    std::size_t m_at = 0;
    std::string m_error;
};

}  // namespace app
