/*
 * Converts a LayerMask to JSON and back, one bit per layer.
 */
#include "game/config/AssetRef.h"

#include "engine/core/Layers.h"

using engine::Layers;

nlohmann::json Korvo::FieldCodec<LayerMask>::Write(const LayerMask& v, JsonWriter&) {
    nlohmann::json names = nlohmann::json::array();
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (!(v.value & Layers::Bit(layer))) continue;
        const std::string& name = Layers::LayerToName(layer);
        // One unnamed layer turns the whole mask into a number, since a list of names would lose
        // its bit.
        if (name.empty()) return v.value;
        names.push_back(name);
    }
    return names;
}

void Korvo::FieldCodec<LayerMask>::Read(LayerMask& v, const nlohmann::json& j, JsonReader& r) {
    // A negative or fractional number is not unsigned, so it falls through to the array check and
    // fails there.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > 0xffffffffu) r.Fail("layer mask " + j.dump() + " is out of range");
        v.value = uint32_t(j.get<uint64_t>());
        return;
    }
    if (!j.is_array()) r.Fail("expected a list of layer names or a mask number, found " + j.dump());
    // Bits are added one by one below, so an empty list gives 0.
    v.value = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        JsonReader::Scope scope(r, i);
        const int layer = j[i].is_string() ? Layers::NameToLayer(j[i].get<std::string>()) : -1;
        if (layer < 0) r.Fail("unknown layer " + j[i].dump());
        v.value |= Layers::Bit(layer);
    }
}
