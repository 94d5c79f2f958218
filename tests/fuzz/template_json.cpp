// Ball and level templates as the template files describe them, through their readers.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/time/Log.h"
#include "scene/BallTemplateDesc.h"
#include "scene/LevelTemplateDesc.h"
#include "util/FieldError.h"
#include "util/JsonReader.h"

namespace {

// Parses the input once and passes the same JSON value to both template readers. Each reading
// starts with a JsonReader of its own. FieldError is the one refusal caught here, so another
// exception type leaves the entry point and counts as a crash.
template <class Desc>
void ReadAs(const nlohmann::json& j) {
    Korvo::JsonReader reader("templates.json");
    try {
        (void)Desc::Read(j, reader);
    } catch (const Korvo::FieldError& e) {
        // A message that quotes the input must stay bounded, however large the bad field is.
        if (std::string_view(e.what()).size() > 2000) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    engine::Result<nlohmann::json> j =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!j) return 0;
    ReadAs<BallTemplateDesc>(*j);
    ReadAs<LevelTemplateDesc>(*j);
    return 0;
}
