// Scenario text as QA writes it or a tool mangles it: split into lines and words, checked
// command by command, values read as JSON. Every refusal is a ScriptError with its line.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/JsonPath.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "engine/time/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptLine> lines;
    try {
        lines = app::ParseScript(text);
        app::ScenarioRunner::Validate(lines);
    } catch (const app::ScriptError& e) {
        if (e.line < 1) std::abort();
        return 0;
    }
    // What a valid script's set and expect lines would compare against.
    for (const app::ScriptLine& line : lines) {
        for (const std::string& arg : line.args) {
            try {
                const nlohmann::json value = app::ParseValue(arg);
                (void)app::FindPath(value, arg);
            } catch (const std::invalid_argument&) {  // too deep: the runner reports it on its line
            }
        }
    }
    return 0;
}
