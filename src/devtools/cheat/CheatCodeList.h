#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/cheat/CheatCodeParam.h"

namespace _KorvoModules {

/// The menu's entries in display order, and the field entries of objects while they are
/// hidden. Entries are held by pointer so an action may re-register entries (its own
/// included) while it runs.
class CheatCodeList {
  public:
    using Entry = std::shared_ptr<CheatCodeParam>;

    /// Removes every entry with this text, appends a new one and returns it.
    CheatCodeParam& Add(CheatCodeType type, const std::string& buttonText);
    /// The first entry with exactly this text, or null.
    CheatCodeParam* Get(std::string_view buttonText) const;
    void Remove(std::string_view buttonText);
    /// Removes every entry whose text starts with `prefix`, hidden ones included.
    void RemoveStartingWith(std::string_view prefix);

    const std::vector<Entry>& Entries() const { return m_CheatCodeParamList; }
    /// Entries whose text contains `search`, letter case ignored; all when it is empty.
    std::vector<Entry> Shown(std::string_view search) const;

    /// Shows the hidden field entries of `className` again (true) or hides them (false).
    bool ToggleClassParam(const std::string& className);
    bool IsHidden(const std::string& className) const;
    /// When `className`'s field entries are hidden, its entries now in the list replace them.
    void RehideIfHidden(const std::string& className);

  private:
    std::vector<Entry> m_CheatCodeParamList;
    std::map<std::string, std::vector<Entry>> dictionaryCheatCodeFromObject;
};

/// Lower-cased ASCII.
std::string LowerText(std::string_view text);

}  // namespace _KorvoModules
