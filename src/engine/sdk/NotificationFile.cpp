/*
 * Converts notification data to and from JSON text and checks it strictly on the way in. Reading
 * goes from the size check through the depth check and parsing to the checks on single fields, and
 * each of these reports a problem by throwing. ReadNotificationFile catches that in one place,
 * sets the file aside and returns empty data, so a caller gets the whole list or nothing. Writing
 * builds the same layout, so a key or name changed on one side must change on the other.
 */
#include "engine/sdk/NotificationFile.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"
#include "engine/platform/SafeFile.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

using json = nlohmann::ordered_json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// An importance missing from this list could be written but not read back, and its file would then
// count as damaged.
constexpr NotificationImportance IMPORTANCES[] = {
    NotificationImportance::None, NotificationImportance::Min, NotificationImportance::Low,
    NotificationImportance::Default, NotificationImportance::High};

// Compares with the names the writer uses, so both directions share one table. The match is exact,
// including case.
NotificationImportance ImportanceFromName(const std::string& name) {
    for (auto i : IMPORTANCES) {
        if (name == NotificationImportanceName(i)) return i;
    }
    throw std::runtime_error("importance \"" + name + "\" is not none, min, low, default or high");
}

json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", NotificationImportanceName(c.importance)}};
}

json ToJson(const LocalNotification& n) {
    // Whole milliseconds are stored, so a finer part of the fire time is gone after a reload.
    auto ms = std::chrono::duration_cast<milliseconds>(n.fireTime.time_since_epoch()).count();
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"channelId", n.channelId},
            {"fireTimeMs", ms},
            {"fireTime", FormatUtcTimestamp(n.fireTime)}};  // for people reading the file
}

// A number the field holds (get<int>() of 1e300 is undefined), or the file is damaged.
template <class T>
T Number(const nlohmann::json& j, const char* name) {
    T out{};
    // Turns the returned status into an exception, so that bad numbers take the same way out as
    // missing keys and wrong types, for which the JSON library throws.
    if (Status read = Json::Read(j.at(name), out, name); !read) throw std::runtime_error(read.Error());
    return out;
}

NotificationChannel ChannelFrom(const nlohmann::json& j) {
    return {j.at("id").get<std::string>(), j.at("name").get<std::string>(),
            j.at("description").get<std::string>(),
            ImportanceFromName(j.at("importance").get<std::string>())};
}

// The clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
constexpr std::int64_t MAX_FIRE_MS = std::numeric_limits<std::int64_t>::max() / 1000000;

LocalNotification NotificationFrom(const nlohmann::json& j) {
    LocalNotification n;
    n.id = Number<int>(j, "id");
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.channelId = j.at("channelId").get<std::string>();
    const std::int64_t ms = Number<std::int64_t>(j, "fireTimeMs");
    // Must come before the conversion below, which multiplies by 1000000: 9223372036854 ms still
    // fits in 64 bits, 9223372036855 ms would overflow.
    if (ms > MAX_FIRE_MS || ms < -MAX_FIRE_MS)
        throw std::runtime_error("fireTimeMs " + std::to_string(ms) + " is beyond the clock's range");
    n.fireTime =
        system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(milliseconds(ms)));
    return n;
}

NotificationFileData Parse(std::istream& in) {
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Works on the raw text, so input nested too deeply is refused before a tree is built from it.
    if (Status depth = Json::CheckDepth(text); !depth) throw std::runtime_error(depth.Error());
    const nlohmann::json root = nlohmann::json::parse(text);
    NotificationFileData data;
    data.nextId = Number<int>(root, "nextId");
    // The next reminder takes nextId and counts it up: the count must have room.
    if (data.nextId < 1 || data.nextId == std::numeric_limits<int>::max())
        throw std::runtime_error("nextId " + std::to_string(data.nextId) + " is out of range");
    for (const nlohmann::json& c : root.at("channels")) data.channels.push_back(ChannelFrom(c));
    for (const nlohmann::json& n : root.at("notifications"))
        data.notifications.push_back(NotificationFrom(n));
    // Schedule hands out nextId next, so a stored id must lie below it: with nextId 5 and a stored
    // id 5, two notifications would share an id.
    for (const auto& n : data.notifications) {
        if (n.id >= data.nextId)
            throw std::runtime_error("notification id " + std::to_string(n.id) + " not below nextId");
    }
    return data;
}

// Renaming keeps the content for a person to look at and frees the original name for the next
// save. The error_code overload is used because this runs inside a catch block, where a failing
// rename should not throw again.
void SetAside(const std::filesystem::path& path, const std::string& problem) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Warning("notifications: " + path.string() + " is damaged (" + problem + "); set aside as " +
                 aside.string() + ", starting with no notifications");
}

}  // namespace

// These names are part of the file format: renaming one makes existing files that contain it
// unreadable.
const char* NotificationImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None:
            return "none";
        case NotificationImportance::Min:
            return "min";
        case NotificationImportance::Low:
            return "low";
        case NotificationImportance::Default:
            return "default";
        case NotificationImportance::High:
            return "high";
    }
    return "?";
}

NotificationFileData ReadNotificationFile(const std::filesystem::path& path) {
    std::string error;
    // Asks for one byte more than allowed, so a file of exactly 1048576 bytes passes while a
    // longer one shows up in the size check below.
    const std::optional<std::string> text = ReadFilePrivately(path, MAX_FILE_BYTES + 1, &error);
    if (!error.empty()) Log::Warning("notifications: " + error + "; starting with no notifications");
    // With no text there is nothing to set aside, so the path is left alone.
    if (!text) return {};
    try {
        if (text->size() > MAX_FILE_BYTES)
            throw std::runtime_error("larger than the 1 MiB a reminder list takes");
        std::istringstream in(*text);
        return Parse(in);
    } catch (const std::exception& e) {
        // One bad entry rejects the whole file; Parse fills a local object, so the entries read
        // before the failure are dropped with it.
        SetAside(path, e.what());
        return {};
    }
}

bool WriteNotificationFile(const std::filesystem::path& path, const NotificationFileData& data) {
    // Both arrays are created even when they stay empty, because Parse requires the keys to be
    // present.
    json root{{"nextId", data.nextId}, {"channels", json::array()}, {"notifications", json::array()}};
    for (const auto& c : data.channels) root["channels"].push_back(ToJson(c));
    for (const auto& n : data.notifications) root["notifications"].push_back(ToJson(n));

    std::string error;
    // Invalid UTF-8 in a title or text is replaced; by default dump would throw and the save would
    // be lost.
    if (ReplaceFilePrivately(path, root.dump(2, ' ', false, json::error_handler_t::replace) + '\n', &error))
        return true;
    Log::Error("notifications: " + error + "; the change is kept only until the game ends");
    return false;
}

}  // namespace engine
