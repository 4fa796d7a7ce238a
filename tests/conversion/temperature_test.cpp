/*
 * Checks temperature conversion, mostly through a table of known points on the Celsius,
 * Fahrenheit, Kelvin, Rankine and Reamur scales. Rows go through convert_named, so they cover both
 * the lookup of the scale names and the formulas. Two single tests pin down an exact zero and the
 * answer to an unknown scale.
 */
#include "conversion/temperature.h"

#include <gtest/gtest.h>

#include <cmath>

#include "conversion/units.h"
#include "named_units.h"

namespace vexio {
namespace {

struct TemperatureCase {
    const char* name;
    const char* from;
    const char* to;
    double in;
    double out;
};

class TemperatureTable : public testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureTable, Converts) {
    const TemperatureCase& c = GetParam();
    const Conversion r = convert_named(Category::Temperature, c.from, c.to, c.in);
    ASSERT_EQ(r.status, ConversionStatus::Converted);
    // The tolerance is relative above 1 and absolute below it: 491.67 may be off by about 4.9e-7,
    // while an expected value near zero still gets 1e-9.
    EXPECT_NEAR(r.value, c.out, 1e-9 * std::max(1.0, std::fabs(c.out)));
}

// Rankine 671.67 is 671.67 - 459.67 = 212 Fahrenheit, the boiling point, hence 80 Reamur.
// Temperatures below absolute zero are converted like others, so -10 Kelvin gives -283.15 Celsius.
INSTANTIATE_TEST_SUITE_P(
    Scales, TemperatureTable,
    testing::Values(TemperatureCase{"BoilingCelsiusToFahrenheit", "Celsius", "Fahrenheit", 100,
                                    212},
                    TemperatureCase{"FreezingCelsiusToKelvin", "Celsius", "Kelvin", 0, 273.15},
                    TemperatureCase{"ReamurToCelsius", "Reamur", "Celsius", 80, 100},
                    TemperatureCase{"AbsoluteZeroToCelsius", "Kelvin", "Celsius", 0, -273.15},
                    TemperatureCase{"AbsoluteZeroToFahrenheit", "Kelvin", "Fahrenheit", 0, -459.67},
                    TemperatureCase{"MinusFortyIsTheSame", "Celsius", "Fahrenheit", -40, -40},
                    TemperatureCase{"FahrenheitToRankine", "Fahrenheit", "Rankine", 32, 491.67},
                    TemperatureCase{"RankineToKelvin", "Rankine", "Kelvin", 491.67, 273.15},
                    TemperatureCase{"RankineToReamur", "Rankine", "Reamur", 671.67, 80},
                    TemperatureCase{"ReamurToRankine", "Reamur", "Rankine", 0, 491.67},
                    TemperatureCase{"FahrenheitToReamur", "Fahrenheit", "Reamur", 212, 80},
                    TemperatureCase{"KelvinToReamur", "Kelvin", "Reamur", 373.15, 80},
                    TemperatureCase{"BelowAbsoluteZero", "Kelvin", "Celsius", -10, -283.15},
                    TemperatureCase{"SameScaleCopies", "Kelvin", "Kelvin", -3.5, -3.5}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Temperature, FreezingFahrenheitIsExactlyZeroCelsius) {
    // Compared without tolerance: a tiny remainder left by the arithmetic would fail here although
    // the table would accept it.
    EXPECT_EQ(convert_temperature(TemperatureScale::Fahrenheit, TemperatureScale::Celsius, 32), 0);
}

// convert_named returns a default Conversion when a lookup fails, so this also requires the
// default status to be UnknownUnit.
TEST(Temperature, UnknownScaleGivesNothing) {
    EXPECT_EQ(convert_named(Category::Temperature, "Celsius", "Delisle", 1).status,
              ConversionStatus::UnknownUnit);
}

}  // namespace
}  // namespace vexio
