/*
 * Splits a second count into day, hour, minute and second fields and joins them into clock text;
 * GetTimeString reads whatever the last SetTotalSeconds stored.
 */
#include "services/support/TimeModule.h"

#include <cstdlib>
#include <vector>

namespace Korvo {

namespace {
constexpr int SECONDS_PER_DAY = 86400;
constexpr int SECONDS_PER_HOUR = 3600;
}  // namespace

void TimeModule::SetTotalSeconds(int total) {
    totalSeconds = total;
    days = total / SECONDS_PER_DAY;
    // Total hours less those already in days: 93784 gives 26 - 24 = 2, beside 1 day, 3 minutes and
    // 4 seconds.
    hours = total / SECONDS_PER_HOUR - 24 * days;
    minutes = total % SECONDS_PER_HOUR / 60;
    seconds = total % 60;
}

std::string TimeModule::Field(int value) const {
    // Zero-padded to the width of `format`, the sign in front as the "00" pattern writes it.
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < format.size()) digits.insert(0, format.size() - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string TimeModule::GetTimeString(bool withSpace) {
    std::vector<int> fields;
    // Leading zero fields are dropped but inner ones stay: 3605 gives 01:00:05, and 0 still gives
    // 00.
    if (days >= 1)
        fields = {days, hours, minutes, seconds};
    else if (hours >= 1)
        fields = {hours, minutes, seconds};
    else if (minutes >= 1)
        fields = {minutes, seconds};
    else
        fields = {seconds};
    const std::string& separator = withSpace ? split2 : split;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += separator;
        text += Field(fields[i]);
    }
    return text;
}

}  // namespace Korvo
