// A generator worker's answer as its pipe delivers it (cut short when the worker dies, or
// any bytes at all): a level with its witness that reads, or nothing. What reads writes back
// as the same answer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "devtools/generator/GeneratedLevel.h"
#include "engine/platform/Json.h"
#include "engine/time/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    engine::Result<nlohmann::json> j =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!j) return 0;
    std::optional<GeneratedLevel> level = GeneratedLevel::FromJson(*j);
    if (!level) return 0;
    const nlohmann::json written = level->ToJson();
    const std::optional<GeneratedLevel> again = GeneratedLevel::FromJson(written);
    if (!again || again->ToJson() != written) std::abort();
    (void)level->TotalBalls();
    while (!level->drops.empty()) level->DropLastBall();
    return 0;
}
