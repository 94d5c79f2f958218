#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File access for the data dir, where another user may have planted links (a shared $TMPDIR):
// names are opened without following a link, new files are private (0600), and every byte
// written is checked, so a full disk is reported rather than taken for success.

/// Writes `bytes` to `file` (created or truncated; a link there is followed, as the caller
/// named it). False with `error` set when any byte cannot be written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string* error);

/// Replaces `file` with `bytes`: a fresh private temporary beside it (a link planted under the
/// temporary's name is removed, never written through), synced, then renamed over `file`.
bool ReplaceFilePrivately(const std::filesystem::path& file, std::string_view bytes, std::string* error);

/// At most `maxBytes` of `file`; nullopt when it is absent, a link, or unreadable (`error` set
/// unless it is simply absent).
std::optional<std::string> ReadFilePrivately(const std::filesystem::path& file, std::size_t maxBytes,
                                             std::string* error);

/// A descriptor appending to `file` (created 0600), or -1 with `error` set; a link at the name
/// is refused.
int OpenPrivateAppend(const std::filesystem::path& file, std::string* error);

/// Writes all of `bytes` to `fd`, retrying short writes.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace engine
