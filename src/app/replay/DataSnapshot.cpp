/*
 * Copies the regular files of a data dir into memory, writes such a copy into a folder, and
 * computes MD5 digests of the analytics logs found there. Copying and digesting work from one
 * sorted listing that neither follows links nor enters subfolders. Copying and restoring hold
 * names to the same plain-file-name rule, though copying skips a name that breaks it while
 * restoring fails on it.
 */
#include "app/replay/DataSnapshot.h"

#include <algorithm>
#include <system_error>

#include "app/replay/TapeFormat.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/SafeFile.h"

namespace app::DataSnapshot {
namespace {

std::vector<std::filesystem::path> PlainFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // If the folder cannot be opened, the iterator made with `ec` equals the end, so the list
    // comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code kind;
        // symlink_status looks at the entry itself, so a link to a regular file counts as a link
        // and is left out.
        if (entry.symlink_status(kind).type() == std::filesystem::file_type::regular)
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of the files the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

bool IsAnalyticsLog(const std::string& name) {
    constexpr std::string_view PREFIX = "analytics-", SUFFIX = ".jsonl";
    // The strict comparison asks for at least one character between the two parts:
    // "analytics-.jsonl" is no log, "analytics-1.jsonl" is.
    return name.size() > PREFIX.size() + SUFFIX.size() && name.rfind(PREFIX, 0) == 0 &&
           name.compare(name.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0;
}

}  // namespace

engine::Result<std::vector<TapeFile>> Take(const std::filesystem::path& dir) {
    using R = engine::Result<std::vector<TapeFile>>;
    std::vector<TapeFile> out;
    std::size_t total = 0;
    for (const std::filesystem::path& file : PlainFiles(dir)) {
        const std::string name = file.filename().string();
        if (!TapeFormat::IsPlainFileName(name)) continue;
        // Tested before the push, so exactly MAX_DATA_FILES files still pass and the next one with
        // a plain name fails.
        if (out.size() == TapeFormat::MAX_DATA_FILES)
            return R::Failure("the data dir " + dir.string() + " holds more than 256 files");
        std::string error;
        // `total` is never above the limit here, so the subtraction cannot wrap around. The extra
        // byte lets an oversized set show: with 10 bytes left, reading 11 takes `total` past the
        // limit below.
        std::optional<std::string> bytes =
            engine::ReadFilePrivately(file, TapeFormat::MAX_DATA_BYTES - total + 1, &error);
        if (!bytes) {
            if (error.empty()) continue;  // gone meanwhile
            return R::Failure(error);
        }
        total += bytes->size();
        if (total > TapeFormat::MAX_DATA_BYTES)
            return R::Failure("the files of the data dir " + dir.string() + " pass 256 MiB (at " + name +
                              ")");
        out.push_back({name, std::move(*bytes)});
    }
    return out;
}

engine::Status Restore(const std::filesystem::path& dir, const std::vector<TapeFile>& files) {
    for (const TapeFile& f : files) {
        // Checked before the join, because joining an absolute name would drop `dir` altogether.
        // Files written before a failure stay in the folder.
        if (!TapeFormat::IsPlainFileName(f.name))
            return engine::Status::Failure("\"" + f.name + "\" is no file name");
        std::string error;
        if (!engine::ReplaceFilePrivately(dir / f.name, f.bytes, &error))
            return engine::Status::Failure(error);
    }
    return {};
}

std::map<std::string, std::string> LogDigests(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const std::filesystem::path& file : PlainFiles(dir)) {
        const std::string name = file.filename().string();
        if (!IsAnalyticsLog(name)) continue;
        std::string error;
        // A log that cannot be read gets no entry, so a comparison by name takes it for missing.
        if (std::optional<std::string> bytes =
                engine::ReadFilePrivately(file, TapeFormat::MAX_DATA_BYTES, &error))
            out[name] = engine::Crypto::Md5Hex(*bytes);
    }
    return out;
}

}  // namespace app::DataSnapshot
