#include "engine/ui/SpriteCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/context/Context.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/SafeFile.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/ui/SpriteRaster.h"

namespace engine {
namespace {

// The file: MAGIC, the build (u64), the entry count (u32), then per entry its key (u64),
// width and height (i32), the pixels' checksum (u64) and the RGBA pixels.
constexpr char MAGIC[8] = {'P', 'L', 'X', 'S', 'P', 'R', 'C', '1'};
constexpr uint64_t HEADER = 20;
constexpr uint64_t ENTRY_HEADER = 24;
constexpr int MAX_SIDE = 4096;

/// FNV-1a, a word at a time (pixels are many): a check against damage, not an attacker.
uint64_t Fnv(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

/// Another build may draw a look differently: the program's own file stands for its build.
uint64_t BuildId() {
    static const uint64_t id = [] {
        struct stat st {};
        if (::stat("/proc/self/exe", &st) != 0) return uint64_t(0);
        const int64_t parts[3] = {int64_t(st.st_size), int64_t(st.st_mtim.tv_sec),
                                  int64_t(st.st_mtim.tv_nsec)};
        return Fnv(parts, sizeof parts);
    }();
    return id;
}

uint64_t KeyOf(const SpriteDesc& desc) {
    const std::string key = desc.Key();
    return Fnv(key.data(), key.size(), BuildId());
}

bool ReadBytesAt(int fd, uint64_t at, void* out, size_t size) {
    auto* p = static_cast<uint8_t*>(out);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, p + got, size - got, off_t(at + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += size_t(n);
    }
    return true;
}

template <class T>
bool ReadAt(int fd, uint64_t at, T& out) {
    return ReadBytesAt(fd, at, &out, sizeof(T));
}

template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

bool Fail(const std::filesystem::path& file, const char* what, std::string* error) {
    if (error) *error = file.string() + ": " + what + " (" + std::strerror(errno) + ")";
    if (file.extension() == ".tmp") ::unlink(file.c_str());
    return false;
}

}  // namespace

SpriteCache& SpriteCache::Shared() {
    SpriteCache& cache = ContextState<SpriteCache>();
    // Chosen on the game's thread: the settings are the game's.
    std::lock_guard lock(cache.m_mutex);
    if (!cache.m_chosen) {
        cache.m_chosen = true;
        if (Settings::GetBool("ui.spriteCache", true)) {
            const std::filesystem::path dir = CacheDir();
            if (!dir.empty()) cache.m_file = dir / "sprites.bin";
        }
    }
    return cache;
}

SpriteCache::~SpriteCache() {
    std::string error;
    if (!Save(&error)) Log::Warning("sprite cache: " + error);
    if (m_fd >= 0) ::close(m_fd);
}

void SpriteCache::LoadLocked() {
    if (m_read || m_file.empty()) return;
    m_read = true;
    m_dirty = true;  // until the file proves to be this build's, whole
    m_fd = ::open(m_file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    const auto size = uint64_t(st.st_size);
    char magic[8];
    uint64_t build = 0;
    uint32_t count = 0;
    if (!ReadAt(m_fd, 0, magic) || std::memcmp(magic, MAGIC, 8) != 0 || !ReadAt(m_fd, 8, build) ||
        build != BuildId() || !ReadAt(m_fd, 16, count))
        return;
    uint64_t at = HEADER;
    for (uint32_t i = 0; i < count; ++i) {
        Slot slot;
        uint64_t key = 0;
        if (!ReadAt(m_fd, at, key) || !ReadAt(m_fd, at + 8, slot.width) ||
            !ReadAt(m_fd, at + 12, slot.height) || !ReadAt(m_fd, at + 16, slot.sum) || slot.width <= 0 ||
            slot.height <= 0 || slot.width > MAX_SIDE || slot.height > MAX_SIDE)
            return;
        slot.offset = at + ENTRY_HEADER;
        at = slot.offset + uint64_t(slot.width) * uint64_t(slot.height) * 4;
        if (at > size) return;  // cut short: what is missing is drawn again
        m_index[key] = slot;
    }
    m_dirty = false;
}

std::optional<std::vector<uint8_t>> SpriteCache::ReadSlot(const Slot& slot) const {
    std::vector<uint8_t> rgba(size_t(slot.width) * size_t(slot.height) * 4);
    if (!ReadBytesAt(m_fd, slot.offset, rgba.data(), rgba.size()) ||
        Fnv(rgba.data(), rgba.size()) != slot.sum)
        return std::nullopt;
    return rgba;
}

std::vector<uint8_t> SpriteCache::Pixels(const SpriteDesc& desc) {
    const uint64_t key = KeyOf(desc);
    std::optional<Slot> slot;
    {
        std::lock_guard lock(m_mutex);
        LoadLocked();
        if (auto it = m_index.find(key); it != m_index.end()) slot = it->second;
    }
    // Read straight into the pixels the page takes: nothing is kept here.
    if (slot) {
        if (std::optional<std::vector<uint8_t>> rgba = ReadSlot(*slot)) {
            std::lock_guard lock(m_mutex);
            ++m_hits;
            return std::move(*rgba);
        }
    }
    SpriteImage img = RasterizeSprite(desc);  // outside the lock: other threads draw meanwhile
    std::lock_guard lock(m_mutex);
    m_index.erase(key);  // a damaged entry is replaced by the drawing
    m_drawn[key] = {img.width, img.height, img.rgba};
    m_dirty = true;
    return std::move(img.rgba);
}

bool SpriteCache::Save(std::string* error) {
    std::lock_guard lock(m_mutex);
    if (!m_dirty || m_file.empty()) return true;
    // A temporary of this process's own (games started at once each write theirs), renamed
    // over the file; not synced: a cache lost with the machine is only drawn again. Written
    // an entry at a time, so the whole file is never in memory.
    const std::filesystem::path temp = m_file.string() + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temp.c_str());  // a link planted there goes; its target is untouched
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(temp, "cannot create", error);
    std::string head(MAGIC, sizeof MAGIC);
    Put(head, BuildId());
    Put(head, uint32_t(0));  // the count, once known
    bool written = WriteAll(fd, head);
    uint32_t count = 0;
    auto add = [&](uint64_t key, int32_t w, int32_t h, const std::vector<uint8_t>& rgba) {
        std::string entry;
        Put(entry, key);
        Put(entry, w);
        Put(entry, h);
        Put(entry, Fnv(rgba.data(), rgba.size()));
        written = written && WriteAll(fd, entry) &&
                  WriteAll(fd, {reinterpret_cast<const char*>(rgba.data()), rgba.size()});
        ++count;
    };
    for (const auto& [key, e] : m_drawn) add(key, e.width, e.height, e.rgba);
    for (const auto& [key, slot] : m_index) {
        if (m_drawn.count(key)) continue;
        if (std::optional<std::vector<uint8_t>> rgba = ReadSlot(slot))
            add(key, slot.width, slot.height, *rgba);
    }
    written = written && ::pwrite(fd, &count, sizeof count, 16) == ssize_t(sizeof count);
    if (::close(fd) != 0 || !written) return Fail(temp, "cannot write", error);
    if (::rename(temp.c_str(), m_file.c_str()) != 0) return Fail(m_file, "cannot replace", error);
    m_dirty = false;
    return true;
}

}  // namespace engine
