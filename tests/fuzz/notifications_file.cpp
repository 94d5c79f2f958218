// The reminder list of the data dir as a crash, a full disk or an editor leaves it: a file
// that does not read is set aside and reads as empty; one that reads is written back and
// reads the same again.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzFile.h"
#include "engine/sdk/NotificationFile.h"
#include "engine/time/Log.h"

namespace {

bool Same(const engine::NotificationFileData& a, const engine::NotificationFileData& b) {
    if (a.nextId != b.nextId || a.channels.size() != b.channels.size() ||
        a.notifications.size() != b.notifications.size())
        return false;
    for (size_t i = 0; i < a.notifications.size(); ++i) {
        const engine::LocalNotification &x = a.notifications[i], &y = b.notifications[i];
        if (x.id != y.id || x.title != y.title || x.text != y.text || x.channelId != y.channelId ||
            x.fireTime != y.fireTime)
            return false;
    }
    for (size_t i = 0; i < a.channels.size(); ++i) {
        if (a.channels[i].id != b.channels[i].id || a.channels[i].importance != b.channels[i].importance)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    const std::filesystem::path file = fuzz::WriteInput("notifications.json", data, size);
    std::filesystem::remove(std::filesystem::path(file).concat(".damaged"));
    const engine::NotificationFileData read = engine::ReadNotificationFile(file);
    if (!std::filesystem::exists(file)) return 0;  // set aside: nothing more to check
    const std::filesystem::path again = fuzz::ScratchDir() / "written.json";
    if (!engine::WriteNotificationFile(again, read)) std::abort();
    if (!Same(engine::ReadNotificationFile(again), read)) std::abort();
    return 0;
}
