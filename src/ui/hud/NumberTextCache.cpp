/*
 * Formats a number on its first request and returns the stored text afterwards.
 */
#include "ui/hud/NumberTextCache.h"

const std::string& NumberTextCache::Get(int value) {
    auto it = m_Texts.find(value);
    // Growing an unordered_map does not move its elements, so references returned earlier stay
    // valid.
    if (it == m_Texts.end()) it = m_Texts.emplace(value, std::to_string(value)).first;
    return it->second;
}
