/*
 * Converts between ticks of 100 ns counted from 0001-01-01 and calendar parts, Unix seconds, clock
 * time points and ISO 8601 text. Calendar work goes through a day number relative to 1970: TicksOf
 * builds ticks from parts by way of DaysFromCivil, and Year, Month and Day come back through
 * CivilFromDays. Zone changes add or subtract an offset asked of localtime_r, either at a UTC
 * instant or at a wall time. Parts must pass ValidParts before they reach TicksOf, and results
 * made by FromTicks are clamped to the representable range.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000LL;
constexpr std::int64_t DAYS_TO_1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, so a leap day falls at its end and month lengths need
    // no leap case; January and February belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each era of 400 years has 146097 days, and 719468 moves the zero from 0000-03-01 to
    // 1970-01-01. For 1970-01-01: era 4, yoe 369, doy 306, doe 135080, giving 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + std::int64_t(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = unsigned(z - era * 146097);
    // Taking out the leap days first lets the division by 365 find the year: doe 135080 gives
    // 134991 / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so 10 and 11 are January and February, which the return below moves
    // into the next calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(std::int64_t(yoe) + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : DAYS[m - 1];
}

// The order matters: DaysInMonth indexes its table with the month, so mo is checked first.
bool ValidParts(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 &&
           h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

std::int64_t TicksOf(int y, int mo, int d, int h, int mi, int s) {
    std::int64_t days = DaysFromCivil(y, unsigned(mo), unsigned(d)) + DAYS_TO_1970;
    return days * TimeSpan::TICKS_PER_DAY + h * TimeSpan::TICKS_PER_HOUR + mi * TimeSpan::TICKS_PER_MINUTE +
           s * TimeSpan::TICKS_PER_SECOND;
}

// Plain division rounds toward zero; this rounds down, so FloorDiv(-5, 10) is 0 - 1 = -1 and times
// before 1970 land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

/// The zone's offset from UTC, in seconds, at the UTC instant `utcTicks`.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    std::time_t t = std::time_t(FloorDiv(utcTicks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

/// The zone's offset from UTC, in seconds, for the local wall time `localTicks`.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    std::int64_t localSeconds = FloorDiv(localTicks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
    // The offset at "local seconds read as UTC" is a first guess; one correction finds the
    // instant whose local reading is this wall time (outside DST jumps, exactly).
    std::int64_t guess = OffsetAtUtc(localTicks);
    // In a zone going from +1 h to +2 h at 01:00 UTC, wall time 01:30 that day is first read as
    // 01:30 UTC and guesses +2 h; stepping back gives 23:30 UTC the day before, where the offset
    // is the right +1 h.
    std::int64_t corrected =
        OffsetAtUtc((localSeconds - guess) * TimeSpan::TICKS_PER_SECOND + UNIX_EPOCH_TICKS);
    return corrected;
}

/// A fixed-width decimal field of `text` at `pos`; false when a digit is missing.
bool ReadNumber(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // Checked by hand since from_chars would accept a minus sign or stop early at a non-digit.
    for (std::size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

Result<DateTime> BadDate(std::string_view text, const std::string& why) {
    return Result<DateTime>::Failure("bad date '" + std::string(text) + "': " + why);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_kind(kind) {
    if (!ValidParts(year, month, day, hour, minute, second)) {
        char text[80];
        std::snprintf(text, sizeof text, "DateTime(%d, %d, %d, %d, %d, %d) is out of range", year, month, day,
                      hour, minute, second);
        Log::Assert(text);
        return;
    }
    m_ticks = TicksOf(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp(ticks, MinValue.m_ticks, MaxValue.m_ticks), kind);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point t) {
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        t.time_since_epoch());
    return FromTicks(ticks.count() + UNIX_EPOCH_TICKS, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t LIMIT = 315'537'897'599LL;  // seconds from 1970 to the last of 9999
    // Clamping comes before the multiplication, which could overflow 64 bits for huge input;
    // FromTicks then cuts the result to the representable range.
    seconds = std::clamp(seconds, -UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND, LIMIT);
    return FromTicks(UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(Clock::Now());
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::Year() const {
    return CivilFromDays(m_ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_1970).year;
}
int DateTime::Month() const {
    return int(CivilFromDays(m_ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_1970).month);
}
int DateTime::Day() const {
    return int(CivilFromDays(m_ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_1970).day);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return FromTicks(m_ticks + OffsetAtUtc(m_ticks) * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The UTC instant is not known yet, so the offset must be found from the wall time.
    return FromTicks(m_ticks - OffsetAtLocal(m_ticks) * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            Ticks(ToUniversalTime().m_ticks - UNIX_EPOCH_TICKS)));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Half a second before 1970 gives -1, not 0.
    return FloorDiv(ToUniversalTime().m_ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
}

std::string DateTime::ToString() const {
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                          Minute(), Second());
    std::string out(text, std::size_t(n));
    if (int fraction = int(m_ticks % TimeSpan::TICKS_PER_SECOND)) {
        std::snprintf(text, sizeof text, ".%07d", fraction);
        std::string digits = text;
        // Only trailing zeros go: 5,000,000 ticks give .5000000, then .5. The fraction is non-zero
        // here, so a digit remains after the point.
        digits.erase(digits.find_last_not_of('0') + 1);
        out += digits;
    }
    if (m_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        std::int64_t offset = OffsetAtLocal(m_ticks) / 60;
        // The sign is written separately because an offset of -30 minutes has zero hours, which
        // could not carry it; the result is -00:30.
        std::int64_t magnitude = offset < 0 ? -offset : offset;
        std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', int(magnitude / 60),
                      int(magnitude % 60));
        out += text;
    }
    return out;
}

Result<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test precedes text[4] and text[7], so neither reads past the end.
    if (!ReadNumber(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !ReadNumber(text, 5, 2, mo) ||
        text[7] != '-' || !ReadNumber(text, 8, 2, d))
        return BadDate(text, "expected YYYY-MM-DD");
    std::size_t pos = 10;
    std::int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!ReadNumber(text, pos + 1, 2, h) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !ReadNumber(text, pos + 4, 2, mi))
            return BadDate(text, "expected hh:mm after the date");
        pos += 6;
        if (pos < text.size() && text[pos] == ':') {
            if (!ReadNumber(text, pos + 1, 2, s)) return BadDate(text, "expected seconds");
            pos += 3;
        }
        if (pos < text.size() && text[pos] == '.') {
            std::size_t digits = 0;
            for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
                if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
            if (digits == 0) return BadDate(text, "no digits after '.'");
            // A fraction of .5 reads as 5 and is scaled by six zeros to 5,000,000 ticks; digits
            // past the seventh were consumed but dropped.
            for (; digits < 7; ++digits) fraction *= 10;
        }
    }
    if (!ValidParts(y, mo, d, h, mi, s)) return BadDate(text, "a part is out of range");
    std::int64_t ticks = TicksOf(y, mo, d, h, mi, s) + fraction;
    std::string_view zone = text.substr(pos);
    if (zone.empty()) return FromTicks(ticks, DateTimeKind::Unspecified);
    if (zone == "Z" || zone == "z") return FromTicks(ticks, DateTimeKind::Utc);
    int oh = 0, om = 0;
    bool colon = zone.size() == 6 && zone[3] == ':';
    if ((zone[0] != '+' && zone[0] != '-') || (zone.size() != 5 && !colon) || !ReadNumber(zone, 1, 2, oh) ||
        !ReadNumber(zone, colon ? 4 : 3, 2, om) || oh > 14 || om > 59)
        return BadDate(text, "unexpected text '" + std::string(zone) + "' after the time");
    std::int64_t offset = (oh * 60 + om) * TimeSpan::TICKS_PER_MINUTE * (zone[0] == '-' ? -1 : 1);
    // The offset is subtracted to reach UTC, so 12:00+02:00 becomes 10:00 UTC; the result is then
    // in this machine's zone and the offset in the text is not kept.
    return FromTicks(ticks - offset, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
