#pragma once

namespace Korvo {

/// What a field holds, for tools that list and edit fields (developer menu, scenarios).
enum class FieldKind { Bool, Int, Int64, Float, Double, String, Enum, List, Record, Other };

}  // namespace Korvo
