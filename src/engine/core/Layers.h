#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

/// The named layer table (0..31) and masks, one per engine context. The engine names layer 0
/// "Default" and layer 2 "Ignore Raycast" (which pointer rays skip); every other slot is empty
/// until the game names it with SetName.
class Layers {
  public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;
    /// -1 when the name is unknown.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }
    static constexpr uint32_t EVERYTHING = 0xffffffffu;
};

}  // namespace engine
