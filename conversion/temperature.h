#pragma once

#include <span>

#include "conversion/units.h"

namespace vexio::inline conversion {

enum class TemperatureScale { Fahrenheit = 0, Celsius = 1, Kelvin = 2, Rankine = 3, Reamur = 4 };

// The five scales in list order; the names are the same in every language.
std::span<const UnitNames> temperature_names();

// x converted between the scales by offsets and ratios; equal scales copy x.
// No value is refused, not even below absolute zero.
double convert_temperature(TemperatureScale from, TemperatureScale to, double x);

}  // namespace vexio::inline conversion
