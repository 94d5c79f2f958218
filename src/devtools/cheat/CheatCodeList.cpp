/*
 * Keeps the menu's entries in one ordered vector and moves an object's field entries between it
 * and a store per class as they are hidden and shown. The button text is the key: single entries
 * are matched by the whole text, a class's fields by the class name and a slash. A class counts as
 * hidden while its store is not empty, and the toggle decides its direction from that alone.
 */
#include "devtools/cheat/CheatCodeList.h"

#include <algorithm>
#include <cctype>

namespace _KorvoModules {

std::string LowerText(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

CheatCodeParam& CheatCodeList::Add(CheatCodeType type, const std::string& buttonText) {
    // Adding a text that is already there moves it to the end as a new entry, without its old
    // action or inputs. The returned reference survives growth of the vector, which holds only
    // pointers.
    Remove(buttonText);
    auto entry = std::make_shared<CheatCodeParam>();
    entry->type = type;
    entry->buttonText = buttonText;
    m_CheatCodeParamList.push_back(entry);
    return *entry;
}

CheatCodeParam* CheatCodeList::Get(std::string_view buttonText) const {
    for (const Entry& e : m_CheatCodeParamList) {
        if (e->buttonText == buttonText) return e.get();
    }
    return nullptr;
}

void CheatCodeList::Remove(std::string_view buttonText) {
    std::erase_if(m_CheatCodeParamList, [&](const Entry& e) { return e->buttonText == buttonText; });
}

void CheatCodeList::RemoveStartingWith(std::string_view prefix) {
    const auto starts = [prefix](const Entry& e) { return e->buttonText.starts_with(prefix); };
    std::erase_if(m_CheatCodeParamList, starts);
    for (auto& [name, hidden] : dictionaryCheatCodeFromObject) std::erase_if(hidden, starts);
}

std::vector<CheatCodeList::Entry> CheatCodeList::Shown(std::string_view search) const {
    if (search.empty()) return m_CheatCodeParamList;
    const std::string needle = LowerText(search);
    std::vector<Entry> shown;
    for (const Entry& e : m_CheatCodeParamList) {
        // Both sides are lowered, so "lev" finds "Set Level" and "Add Level".
        if (LowerText(e->buttonText).find(needle) != std::string::npos) shown.push_back(e);
    }
    return shown;
}

bool CheatCodeList::ToggleClassParam(const std::string& className) {
    std::vector<Entry>& hidden = dictionaryCheatCodeFromObject[className];
    if (!hidden.empty()) {
        // Entries shown again go to the end of the list, not back to their former places.
        m_CheatCodeParamList.insert(m_CheatCodeParamList.end(), hidden.begin(), hidden.end());
        hidden.clear();
        return true;
    }
    // The slash keeps "Game" from also catching the fields of a class whose name merely begins
    // with it.
    const std::string prefix = className + "/";
    std::erase_if(m_CheatCodeParamList, [&](const Entry& e) {
        if (!e->buttonText.starts_with(prefix)) return false;
        hidden.push_back(e);
        return true;
    });
    return false;
}

bool CheatCodeList::IsHidden(const std::string& className) const {
    auto it = dictionaryCheatCodeFromObject.find(className);
    return it != dictionaryCheatCodeFromObject.end() && !it->second.empty();
}

void CheatCodeList::RehideIfHidden(const std::string& className) {
    if (!IsHidden(className)) return;
    // The old entries must go first: ToggleClassParam takes a filled store as a request to show,
    // and would bring them back instead of hiding the new ones.
    dictionaryCheatCodeFromObject[className].clear();
    ToggleClassParam(className);
}

}  // namespace _KorvoModules
