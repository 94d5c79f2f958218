#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

/// The named layer table (0..31) and masks.
class Layers {
  public:
    static constexpr int COUNT = 32;
    /// -1 when the name is unknown.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }
    static constexpr uint32_t EVERYTHING = 0xffffffffu;
};

}  // namespace engine
