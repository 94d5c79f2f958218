#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/SpriteDesc.h"

namespace engine {

/// Drawn procedural sprites kept between runs, so a start that shows the UI reads their
/// pixels instead of drawing them again: one file in the user's cache dir, entries keyed by
/// the look's description and the build. An entry that does not check out (cut short,
/// altered, another build's) is drawn again and the file written anew at the game's end.
class SpriteCache {
  public:
    SpriteCache() = default;
    /// Keeps the sprites drawn in this run for the next (when any was new).
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The game's cache (its file under CacheDir(); none when that is unusable or the setting
    /// "ui.spriteCache" is false).
    static SpriteCache& Shared();
    /// A cache kept in `file` (empty: in memory only).
    explicit SpriteCache(std::filesystem::path file) : m_file(std::move(file)), m_chosen(true) {}

    /// The RGBA pixels RasterizeSprite draws for `desc`; any thread.
    std::vector<uint8_t> Pixels(const SpriteDesc& desc);
    /// Writes the file now when something new was drawn; false with `error` when it cannot.
    bool Save(std::string* error = nullptr);
    /// Looks found in the file so far (tests).
    size_t hitCount() const { return m_hits; }

  private:
    struct Entry {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    /// Where an entry's pixels are in the file.
    struct Slot {
        uint64_t offset = 0;
        int32_t width = 0, height = 0;
        uint64_t sum = 0;
    };
    /// Indexes the file (headers only); m_mutex held.
    void LoadLocked();
    /// An entry's pixels when they check out.
    std::optional<std::vector<uint8_t>> ReadSlot(const Slot& slot) const;

    std::mutex m_mutex;
    std::filesystem::path m_file;
    bool m_chosen = false;  // m_file decided (by Shared, or given)
    bool m_read = false;    // m_file indexed
    bool m_dirty = false;
    int m_fd = -1;
    size_t m_hits = 0;
    std::unordered_map<uint64_t, Slot> m_index;
    std::unordered_map<uint64_t, Entry> m_drawn;  ///< drawn in this run
};

}  // namespace engine
