/*
 * Keeps one random UUID per installation in a file of the data directory and hands it out directly
 * or through a main-thread queue. Current reads and checks the file, and falls back to making and
 * storing a new identifier; Request wraps Current and posts the result. One mutex covers the whole
 * read-or-create sequence.
 */
#include "engine/platform/AdvertisingId.h"

#include "engine/platform/SafeFile.h"

#include <openssl/rand.h>

#include <cctype>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/platform/Crypto.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

std::mutex s_mutex;

std::string NewUuid() {
    Bytes b(16);
    if (RAND_bytes(b.data(), int(b.size())) != 1) return {};
    // The masks keep the random low bits and force the high ones: 0xA7 becomes 0x47 here, and 0xFF
    // becomes 0xBF below.
    b[6] = std::uint8_t((b[6] & 0x0F) | 0x40);  // version 4: random
    b[8] = std::uint8_t((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string hex = Crypto::ToHex(b);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

std::string ReadFirstLine(const std::filesystem::path& file) {
    std::string error;
    const std::string text = ReadFilePrivately(file, 256, &error).value_or("");
    if (!error.empty()) Log::Warning("advertising id: " + error);
    // Without a newline, find gives npos and the whole text is kept. A failed read gives an empty
    // string, which IsUuid rejects.
    return text.substr(0, text.find('\n'));
}

/// Writes through a temporary file so a crash never leaves half an identifier.
bool Store(const std::filesystem::path& file, const std::string& id) {
    std::string error;
    if (ReplaceFilePrivately(file, id + "\n", &error)) return true;
    Log::Warning("advertising id: " + error);
    return false;
}

}  // namespace

bool AdvertisingId::IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for negative char values. Either letter case
        // passes, and the version and variant digits are not checked.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string AdvertisingId::Current() {
    // Held until return, so two threads on first use cannot each make a different identifier.
    std::lock_guard lock(s_mutex);
    const std::filesystem::path file = DataDir() / FILE_NAME;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::string id = ReadFirstLine(file);
        if (IsUuid(id)) return id;
        Log::Warning("advertising id file " + file.string() +
                     " does not hold an identifier; making a new one");
    }
    std::string id = NewUuid();
    if (id.empty()) {
        Log::Error("cannot make an advertising id: no random bytes");
        return {};
    }
    // The new identifier is returned even if it was not stored; the next call then starts from the
    // file again.
    if (!Store(file, id)) Log::Warning("cannot write the advertising id to " + file.string());
    return id;
}

void AdvertisingId::Request(Callback callback, MainThreadQueue* queue) {
    if (!callback) return;
    // The file work happens here on the calling thread; only the callback is deferred, with copies
    // of the values as they are now.
    std::string id = Current();
    bool tracking = Settings::GetBool("advertisingId.tracking", true);
    std::string error = id.empty() ? "no advertising id available" : "";
    (queue ? *queue : MainThreadQueue::Main()).Post([callback = std::move(callback), id, tracking, error] {
        callback(id, tracking, error);
    });
}

}  // namespace engine
