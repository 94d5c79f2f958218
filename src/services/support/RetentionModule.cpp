/*
 * Updates the two day counters from the time server's local time and writes them back to the data
 * service. The first call stores now as both first and last time; later calls load the stored
 * times and counters, compare them with now and save the result.
 */
#include "services/support/RetentionModule.h"

#include <charconv>
#include <string>

namespace Korvo {

void RetentionModule::UpdateTimeNow() {
    engine::DateTime now = m_Time.GetTimeNowToLocal();
    if (!m_Data.HasKey(FIRST_TIME_KEY)) {
        m_FirstTime = m_LastTime = now;
        WriteTime(FIRST_TIME_KEY, now);
        WriteTime(LAST_TIME_KEY, now);
    } else {
        m_FirstTime = ReadTime(FIRST_TIME_KEY, now);
        m_LastTime = ReadTime(LAST_TIME_KEY, now);
    }
    m_CountDate = m_Data.GetInt(COUNT_DATE_KEY, 1);
    m_CountDay = m_Data.GetInt(COUNT_DAY_KEY, 1);
    // This comparison must come before m_LastTime is overwritten below. On the first call both
    // dates are equal, so the count stays 1.
    if (m_LastTime.Date() != now.Date()) ++m_CountDate;
    m_LastTime = now;
    WriteTime(LAST_TIME_KEY, now);
    // Whole days elapsed, not a difference of calendar dates: 23:00 to 01:00 is still day 1.
    int days = (now - m_FirstTime).Days();
    // 49 hours after the first time is 2 whole days, hence day 3. When the clock stands days
    // before the first time, the stored number is kept.
    if (days >= 0) m_CountDay = days + 1;
    m_Data.SetInt(COUNT_DATE_KEY, m_CountDate);
    m_Data.SetInt(COUNT_DAY_KEY, m_CountDay);
}

engine::DateTime RetentionModule::ReadTime(const char* key, engine::DateTime fallback) {
    std::string text = m_Data.GetString(key, "");
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The range check keeps FromTicks from receiving a number no date-time can hold.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > engine::DateTime::MaxValue.Ticks())
        return fallback;
    return engine::DateTime::FromTicks(ticks, engine::DateTimeKind::Local);
}

void RetentionModule::WriteTime(const char* key, engine::DateTime time) {
    m_Data.SetString(key, std::to_string(time.Ticks()));
}

}  // namespace Korvo
