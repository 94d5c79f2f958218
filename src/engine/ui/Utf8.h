#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

constexpr uint32_t REPLACEMENT = 0xFFFD;

/// Decodes the code point at `pos` and moves `pos` past it; malformed bytes decode as
/// U+FFFD one byte at a time, so any input terminates.
uint32_t Next(std::string_view text, size_t& pos);
/// Every code point of `text`.
std::vector<uint32_t> Decode(std::string_view text);
void Append(std::string& out, uint32_t codepoint);
/// The byte offset of the code point before `pos` (0 at the start).
size_t Previous(std::string_view text, size_t pos);
/// Number of code points.
size_t Length(std::string_view text);
/// The byte offset of the `index`-th code point (the end when past it).
size_t OffsetOf(std::string_view text, size_t index);

}  // namespace engine::utf8
