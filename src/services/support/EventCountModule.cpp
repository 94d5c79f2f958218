/*
 * Each call works on the data service directly, with no count cached here; an absent key reads as
 * 0, so the first increase stores and returns 1.
 */
#include "services/support/EventCountModule.h"

namespace Korvo {

int EventCountModule::IncreaseCount(const std::string& name) {
    int count = m_Data.GetInt(Key(name), 0) + 1;
    m_Data.SetInt(Key(name), count);
    return count;
}

int EventCountModule::GetCount(const std::string& name) {
    return m_Data.GetInt(Key(name), 0);
}

void EventCountModule::ResetCount(const std::string& name) {
    m_Data.SetInt(Key(name), 0);
}

}  // namespace Korvo
