// The data dir's settings file as a player or a tool edits it: read line by line into the
// settings, then checked as start-up checks them. A bad line is refused as FILE:LINE with a
// short message; nothing may crash or throw.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "app/SettingsFile.h"
#include "engine/context/Context.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    engine::Context context;  // the settings of this input only
    engine::ContextScope scope(context);
    const std::filesystem::path file = fuzz::WriteInput("settings.conf", data, size);
    if (const std::optional<std::string> error = app::LoadSettingsFile(file)) {
        if (error->rfind(file.string() + ":", 0) != 0 || error->size() > file.string().size() + 300)
            std::abort();
        return 0;
    }
    if (const std::optional<std::string> problems = app::CheckSettings()) {
        if (problems->empty()) std::abort();
    }
    return 0;
}
