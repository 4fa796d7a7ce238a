#pragma once

#include <string>

#include "platform/platform.h"

namespace vexio::inline memory_platform {

// True when the date exists in the proleptic Gregorian calendar.
bool valid_civil_date(const CivilDate& date);
// "dddd" in English ("Friday"); empty for a date that does not exist.
std::string english_weekday(const CivilDate& date);
// "dd mmmm yyyy" in English ("05 March 2024"); empty for a date that does not exist.
std::string english_long_date(const CivilDate& date);

}  // namespace vexio::inline memory_platform
