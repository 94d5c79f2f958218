/*
 * Supplies elapsed seconds and wall-clock time from the machine or from a virtual clock moved by
 * hand, and picks the one the current context uses. Clock::Current falls back to one shared
 * SystemClock when the context has none installed. VirtualClock stores elapsed seconds and the
 * wall time at second zero; its Now is their sum, so advancing moves both readings together.
 */
#include "engine/time/Clock.h"

#include <ctime>

#include "engine/context/Context.h"

namespace engine {

SystemClock::SystemClock() : m_start(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

std::chrono::system_clock::time_point SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

VirtualClock::VirtualClock() {
    // 2026-01-05 09:00:00 UTC: a Monday morning, far from any date boundary.
    m_wallAtZero = std::chrono::system_clock::time_point(std::chrono::seconds(1767603600));
}

std::chrono::system_clock::time_point VirtualClock::Now() const {
    return m_wallAtZero + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double>(m_seconds));
}

void VirtualClock::Advance(double seconds) {
    // Zero and negative steps change nothing, which keeps RealSeconds from going back.
    if (seconds > 0) m_seconds += seconds;
}

void VirtualClock::AdvanceTo(double seconds) {
    if (seconds > m_seconds) m_seconds = seconds;
}

void VirtualClock::SetNow(std::chrono::system_clock::time_point now) {
    // Works back to the wall time at second zero, so that Now returns the given time at once:
    // setting 12:00:00 with 30 seconds elapsed stores 11:59:30.
    m_wallAtZero = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(m_seconds));
}

int LocalDate::DaysSinceEpoch() const {
    using namespace std::chrono;
    // sys_days counts whole days, so 1970-01-02 gives 1 and 1969-12-31 gives -1.
    return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)),
                                   std::chrono::day(unsigned(day))))
        .time_since_epoch()
        .count();
}

namespace {
SystemClock& SystemInstance() {
    static SystemClock clock;
    return clock;
}
struct InstalledClock {
    IClock* clock = nullptr;
};
}  // namespace

IClock& Clock::Current() {
    const Context* context = Context::Current();
    const InstalledClock* installed = context ? context->Find<InstalledClock>() : nullptr;
    return installed && installed->clock ? *installed->clock : SystemInstance();
}

void Clock::Install(IClock* clock) {
    ContextState<InstalledClock>().clock = clock;
}

LocalDate Clock::Today() {
    return ToLocalDate(Now());
}

LocalDate Clock::ToLocalDate(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // tm counts years from 1900 and months from 0: 126 and 0 become 2026 and 1.
    return LocalDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace engine
