// Replay files as players attach them to bug reports: cut short, damaged in transit, or made
// by hand. The decoder answers a tape or an error naming an offset; a tape it accepts
// encodes back to a file it reads as the same tape.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/replay/TapeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::Result<app::Tape> tape = app::TapeFormat::Decode(bytes);
    if (!tape) {
        if (tape.Error().rfind("offset ", 0) != 0) std::abort();
        return 0;
    }
    engine::Result<app::Tape> again = app::TapeFormat::Decode(app::TapeFormat::Encode(*tape));
    if (!again || !(*again == *tape)) std::abort();
    return 0;
}
