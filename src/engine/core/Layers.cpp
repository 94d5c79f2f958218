/*
 * Keeps one table of layer names per engine context and turns names into indices and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/context/Context.h"

namespace engine {
namespace {

// The engine names only the layers it acts on itself; a game names the others at start-up.
struct LayerNames {
    std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[Layers::DEFAULT] = "Default";
        n[Layers::IGNORE_RAYCAST] = "Ignore Raycast";
        return n;
    }();
};

std::array<std::string, Layers::COUNT>& Names() {
    return ContextState<LayerNames>().names;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < COUNT; ++i) {
        if (n[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static so that the returned reference outlives the call.
    static const std::string empty;
    return layer >= 0 && layer < COUNT ? Names()[layer] : empty;
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < COUNT) Names()[layer] = name;
}

uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, for which Bit returns 0, so it adds nothing. Layers 0 and 2
    // together give 1 | 4 = 5.
    for (const char* name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
