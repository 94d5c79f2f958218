#pragma once
#include <string>
#include <unordered_map>

/// Decimal texts of integers, made once per value: redrawing a counter with a value it
/// showed before builds no new string.
class NumberTextCache {
  public:
    const std::string& Get(int value);
    size_t size() const { return m_Texts.size(); }

  private:
    std::unordered_map<int, std::string> m_Texts;
};
