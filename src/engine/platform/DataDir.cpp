/*
 * Picks the folders for data and cache from settings and environment variables, creates them and
 * checks that they belong to the user. Both go through MakePrivateDir, but failures end
 * differently: DataDir logs and still returns the path, CheckDataDir hands the status to its
 * caller, and CacheDir returns an empty path. The choice is made anew on each call.
 */
#include "engine/platform/DataDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

std::filesystem::path ChosenDir() {
    if (auto set = Settings::Get("app.dataDir"); set && !set->empty()) return *set;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "plumbix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/plumbix";
    return std::filesystem::temp_directory_path() / "plumbix";
}

/// Makes `dir` (its parents as the user's umask says, itself 0700) and checks it is the
/// user's own real folder; `what` names it in the messages.
Status MakePrivateDir(const std::filesystem::path& dir, const std::string& what = "data dir") {
    std::error_code ec;
    // An error here is not looked at: if a parent is still absent, the mkdir below fails and its
    // message reports why.
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
    // EEXIST is accepted, so the checks below also judge an entry that was already there.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return Status::Failure("cannot create the " + what + " " + dir.string() + ": " +
                               std::strerror(errno));
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link and S_ISLNK could not be true.
    if (::lstat(dir.c_str(), &st) != 0)
        return Status::Failure("cannot use the " + what + " " + dir.string() + ": " + std::strerror(errno));
    if (S_ISLNK(st.st_mode))
        return Status::Failure("the " + what + " " + dir.string() + " is a symbolic link; refusing it");
    if (!S_ISDIR(st.st_mode)) return Status::Failure("the " + what + " " + dir.string() + " is not a folder");
    if (st.st_uid != ::geteuid())
        return Status::Failure("the " + what + " " + dir.string() + " belongs to another user (uid " +
                               std::to_string(st.st_uid) + "); refusing it");
    return {};
}

}  // namespace

std::filesystem::path DataDir() {
    const std::filesystem::path dir = ChosenDir();
    if (Status s = MakePrivateDir(dir); !s) Log::Error(s.Error());
    return dir;
}

Status CheckDataDir() {
    return MakePrivateDir(ChosenDir());
}

}  // namespace engine

namespace engine {

std::filesystem::path CacheDir() {
    std::filesystem::path base;
    // An empty variable counts as unset, and there is no fallback to the temporary folder as
    // ChosenDir has.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".cache";
    else
        return {};
    const std::filesystem::path dir = base / "plumbix";
    if (Status s = MakePrivateDir(dir, "cache dir"); !s) {
        Log::Warning(s.Error());
        return {};
    }
    return dir;
}

}  // namespace engine
