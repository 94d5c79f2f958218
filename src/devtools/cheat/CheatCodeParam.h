#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace _KorvoModules {

enum class CheatCodeType { Button = 0, ButtonWithInputText = 1, ButtonWithDropdown = 2 };

/// One text input of an entry. The value is what the field shows: the owner's initial value
/// as text, then whatever the tester typed.
struct InputParam {
    std::string label;  ///< drawn before the field followed by ": "; none when empty
    std::string value;
};

struct DropdownParam {
    int value = 0;  ///< index of the selected option
    std::vector<std::string> options;
    bool isShowOption = false;  ///< the list is open
    engine::Vector2 scrollViewVector{0.f, 0.f};
    engine::Rect dropdownRect;  ///< where the drop-down button was last drawn (GUI coordinates)

    /// The selected option's text; empty when the index is outside the options.
    std::string selected() const {
        return value >= 0 && size_t(value) < options.size() ? options[size_t(value)] : std::string();
    }
};

/// One menu entry; its text is also its identity.
struct CheatCodeParam {
    CheatCodeType type = CheatCodeType::Button;
    std::function<void(CheatCodeParam&)> action;
    std::string buttonText;
    std::vector<InputParam> inputParams;
    DropdownParam dropdownParam;
    std::vector<std::any> extraParameters;
    /// What the last use said when it could not do its job (a malformed number); shown under
    /// the entry, cleared at the next use.
    std::string message;
};

}  // namespace _KorvoModules
