/*
 * Reads, writes, replaces and appends to files through POSIX descriptors, turning errno into
 * readable messages. The writing functions share WriteAll, and Fd closes descriptors on early
 * returns. Messages are built from errno, so each is made before any cleanup call that could
 * change it.
 */
#include "engine/platform/SafeFile.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Problem(const std::filesystem::path& file, const char* what) {
    // Saved first, since building the strings below may itself change errno. ELOOP is what opening
    // a link with O_NOFOLLOW gives.
    const int code = errno;
    if (code == ELOOP) return file.string() + " is a symbolic link; it is not followed";
    return std::string(what) + " " + file.string() + ": " + std::strerror(code);
}

/// Closes on scope exit.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    bool Close() {
        const int f = fd;
        // Cleared before closing so the destructor cannot close the same number again. The result
        // matters because a delayed write error may appear only at close.
        fd = -1;
        return ::close(f) == 0;
    }
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may accept only part: of 10 bytes it may take 4, and the loop goes on with the
        // other 6. A signal before any byte was written just repeats the call.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    Fd out{::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (out.fd < 0) return Fail(error, Problem(file, "cannot create"));
    if (!WriteAll(out.fd, bytes)) return Fail(error, Problem(file, "cannot write"));
    if (!out.Close()) return Fail(error, Problem(file, "cannot finish writing"));
    return true;
}

bool ReplaceFilePrivately(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    const std::filesystem::path temp = file.string() + ".tmp";
    ::unlink(temp.c_str());  // whatever sits there (a planted link) goes; its target is untouched
    // O_EXCL makes this fail if something takes the name again after the unlink.
    Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0) return Fail(error, Problem(temp, "cannot create"));
    // Synced before the rename, so the final name does not come to point at data that has not
    // reached the disk. Until the rename, the old file is untouched.
    const bool written = WriteAll(out.fd, bytes) && ::fsync(out.fd) == 0;
    if (!written || !out.Close()) {
        // Built before the unlink, which may overwrite errno.
        std::string why = Problem(temp, "cannot write");
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string why = Problem(file, "cannot replace");
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    return true;
}

std::optional<std::string> ReadFilePrivately(const std::filesystem::path& file, std::size_t maxBytes,
                                             std::string* error) {
    Fd in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno != ENOENT && error) *error = Problem(file, "cannot open");
        return std::nullopt;
    }
    // Read in pieces: the limit is what a file may hold, not what a small file costs.
    std::string text;
    char piece[16 * 1024];
    while (text.size() < maxBytes) {
        // Never asks for more than the limit leaves: with maxBytes 20000, a long file gives at
        // most 16384 and then 3616. Reaching the limit ends the loop without an error, so the text
        // may be just the start of the file.
        const ssize_t n = ::read(in.fd, piece, std::min(sizeof piece, maxBytes - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = Problem(file, "cannot read");
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(piece, size_t(n));
    }
    return text;
}

int OpenPrivateAppend(const std::filesystem::path& file, std::string* error) {
    // The caller owns the descriptor and must close it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && error) *error = Problem(file, "cannot open");
    return fd;
}

}  // namespace engine
