#pragma once
// CheatCode::AddCheatCodeFromObject: editors for a record's boolean and numeric fields,
// found through the record's field table.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/InputNumber.h"
#include "util/FieldKind.h"
#include "util/JsonReader.h"
#include "util/NumberText.h"

namespace _KorvoModules {

/// "True" / "False", as the menu writes booleans.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

namespace detail {

/// The input's text as the field's kind, written into the field; when the text is no such
/// number the field keeps its value and the entry's message says why.
template <class R, class Info>
void SetNumberField(CheatCodeParam& entry, R& object, const Info& field) {
    const std::string what = "the field is";
    nlohmann::json value;
    switch (field.kind) {
        case Korvo::FieldKind::Int:
            if (auto v = ReadInput<int32_t>(entry, 0, what)) value = *v;
            break;
        case Korvo::FieldKind::Int64:
            if (auto v = ReadInput<int64_t>(entry, 0, what)) value = *v;
            break;
        case Korvo::FieldKind::Float:
            if (auto v = ReadInput<float>(entry, 0, what)) value = *v;
            break;
        default:
            if (auto v = ReadInput<double>(entry, 0, what)) value = *v;
            break;
    }
    if (value.is_null()) return;
    Korvo::JsonReader reader;
    field.read(object, value, reader);
}

inline std::string NumberText(const nlohmann::json& value) {
    return value.is_number_float() ? Korvo::FloatText(value.get<float>()) : value.dump();
}

}  // namespace detail

template <class R>
void CheatCode::AddCheatCodeFromObject(const std::string& className, R& classObj) {
    R* object = &classObj;
    // Entries whose text carries a value are replaced whatever value they last showed, so a
    // field changed elsewhere never leaves a stale twin behind.
    const std::string toggleText = "Toggle " + className + " Params";
    m_List.RemoveStartingWith(toggleText);
    AddCheatCodeButton(toggleText, [this, className, toggleText](CheatCodeParam& self) {
        self.buttonText = toggleText + ": " + BoolText(ToggleClassParam(className));
    });
    for (const auto& field : R::Fields().Fields()) {
        const std::string prefix = className + "/" + field.name;
        Korvo::JsonWriter writer;
        if (field.kind == Korvo::FieldKind::Bool) {
            m_List.RemoveStartingWith(prefix + ": ");
            const bool value = field.write(*object, writer).template get<bool>();
            AddCheatCodeButton(prefix + ": " + BoolText(value),
                               [object, field, prefix](CheatCodeParam& self) {
                                   Korvo::JsonWriter w;
                                   const bool flipped = !field.write(*object, w).template get<bool>();
                                   Korvo::JsonReader reader;
                                   field.read(*object, nlohmann::json(flipped), reader);
                                   self.buttonText = prefix + ": " + BoolText(flipped);
                               });
        } else if (field.kind == Korvo::FieldKind::Int || field.kind == Korvo::FieldKind::Int64 ||
                   field.kind == Korvo::FieldKind::Float || field.kind == Korvo::FieldKind::Double) {
            const std::string text = detail::NumberText(field.write(*object, writer));
            AddCheatCodeButtonWithInput(
                prefix,
                [object, field](CheatCodeParam& self) { detail::SetNumberField(self, *object, field); },
                {InputParam{"", text}});
        }
    }
    // A class the tester hid stays hidden: its new entries take the old hidden ones' place.
    m_List.RehideIfHidden(className);
}

}  // namespace _KorvoModules
