#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

void PutU32(std::string& out, uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void PutChunk(std::string& out, const char type[4], const std::string& data) {
    PutU32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* p = reinterpret_cast<const Bytef*>(out.data() + start);
    PutU32(out, uint32_t(crc32(0, p, uInt(out.size() - start))));
}

/// Each row with the "up" filter (its difference from the row above): rendered pictures are
/// mostly smooth vertically, and it costs one subtraction a byte.
std::vector<uint8_t> FilteredRows(const uint8_t* rgba, int width, int height) {
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> rows((stride + 1) * size_t(height));
    uint8_t* out = rows.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + size_t(y) * stride;
        *out++ = y == 0 ? 0 : 2;
        if (y == 0) {
            std::memcpy(out, row, stride);
        } else {
            const uint8_t* above = row - stride;
            for (size_t i = 0; i < stride; ++i) out[i] = uint8_t(row[i] - above[i]);
        }
        out += stride;
    }
    return rows;
}

bool Deflate(const std::vector<uint8_t>& in, std::string& out) {
    uLongf size = compressBound(uLong(in.size()));
    out.resize(size);
    // Level 2: a fifth of the default's time for a file a few percent larger.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, in.data(), uLong(in.size()), 2) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

}  // namespace

std::string EncodePng(const uint8_t* rgba, int width, int height) {
    std::string idat;
    if (width <= 0 || height <= 0 || !Deflate(FilteredRows(rgba, width, height), idat)) return {};
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutU32(header, uint32_t(width));
    PutU32(header, uint32_t(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filtered, not interlaced
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", idat);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
