/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and offset lookup all step
 * through Next, so they agree on where each code point starts, malformed input included. Offsets
 * are in bytes, indices in code points.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// `pos` must be inside the text. The lead byte gives the sequence length and its first bits, and
// each continuation byte adds six more: C3 A9 starts as 3 and becomes 0xE9.
uint32_t Next(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    if (pos + size_t(extra) >= text.size()) {  // truncated sequence
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + size_t(i)]);
        if (!IsContinuation(c)) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh
            // by the next call.
            ++pos;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += size_t(extra) + 1;
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // `minimum` rejects overlong forms: C0 80 decodes to 0, below 0x80. Here the whole sequence
    // has been consumed and yields one replacement.
    return cp < minimum || cp > 0x10FFFF || surrogate ? REPLACEMENT : cp;
}

std::vector<uint32_t> Decode(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

void Append(std::string& out, uint32_t cp) {
    // Values that UTF-8 cannot carry are written as the replacement character, so the output stays
    // well formed. As an example of the split below, 0x20AC becomes E2 82 AC.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t Previous(std::string_view text, size_t pos) {
    if (pos > text.size()) pos = text.size();
    if (pos == 0) return 0;
    // Step back over at most three continuation bytes to a lead byte that spans `pos`.
    size_t start = pos - 1;
    for (int i = 0; i < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start])); ++i)
        --start;
    size_t probe = start;
    Next(text, probe);
    // The candidate counts only if decoding from it ends exactly at `pos`. After E2 82 AC,
    // position 3 gives 0; position 2, inside the sequence, falls back one byte to 1.
    return probe == pos ? start : pos - 1;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
    return n;
}

size_t OffsetOf(std::string_view text, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < text.size(); ++i) Next(text, pos);
    return pos;
}

}  // namespace engine::utf8
