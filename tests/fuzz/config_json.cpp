// The game configuration as a maker or a damaged file gives it: JSON text through the same
// depth-limited parse and record reader as start-up. A bad file is refused with a message
// naming it; nothing may crash, hang or throw anything else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/time/Log.h"
#include "game/config/GameConfig.h"
#include "util/FieldError.h"
#include "util/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Result<nlohmann::json> j = engine::Json::Parse(text);
    if (!j) return 0;
    GameConfig config;
    Korvo::JsonReader reader("game.json");
    try {
        GameConfig::Fields().FromJson(config, *j, reader);
    } catch (const Korvo::FieldError& e) {
        if (std::string_view(e.what()).size() > 2000) std::abort();  // messages stay short
    }
    return 0;
}
