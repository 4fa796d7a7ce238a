#include "conversion/temperature.h"

#include <array>

namespace vexio::inline conversion {

namespace {

constexpr UnitNames names[] = {
    {"Fahrenheit", "Fahrenheit", "Fahrenheit"},
    {"Celsius", "Celsius", "Celsius"},
    {"Kelvin", "Kelvin", "Kelvin"},
    {"Rankine", "Rankine", "Rankine"},
    {"Reamur", "Reamur", "Reamur"},
};

using Formula = double (*)(double);

// Each formula is evaluated in the order written: products and quotients left
// to right, and a parenthesised ratio such as (9.0 / 5) divided out on its own.
// Row: from; column: to (Fahrenheit, Celsius, Kelvin, Rankine, Reamur).
constexpr std::array<std::array<Formula, 5>, 5> formulas = {{
    {[](double x) { return x; }, [](double x) { return (x - 32) * 5 / 9; },
     [](double x) { return (x - 32) * 5 / 9 + 273.15; },
     [](double x) { return ((x - 32) * 5 / 9 + 273.15) * 9 / 5; },
     [](double x) { return (x - 32) * 4 / 9; }},
    {[](double x) { return 32 + x * 9 / 5; }, [](double x) { return x; },
     [](double x) { return 273.15 + x; }, [](double x) { return (9.0 / 5) * (273.15 + x); },
     [](double x) { return (4.0 / 5) * x; }},
    {[](double x) { return 32 + (x - 273.15) * 9 / 5; }, [](double x) { return x - 273.15; },
     [](double x) { return x; }, [](double x) { return (9.0 / 5) * x; },
     [](double x) { return (4.0 / 5) * (x - 273.15); }},
    {[](double x) { return ((5.0 / 9) * x - 273.15) * 9 / 5 + 32; },
     [](double x) { return (5.0 / 9) * x - 273.15; }, [](double x) { return (5.0 / 9) * x; },
     [](double x) { return x; }, [](double x) { return (4.0 / 5) * ((5.0 / 9) * x - 273.15); }},
    {[](double x) { return (9.0 / 4) * x + 32; }, [](double x) { return (5.0 / 4) * x; },
     [](double x) { return 273.15 + (5.0 / 4) * x; },
     [](double x) { return (9.0 / 5) * (273.15 + (5.0 / 4) * x); }, [](double x) { return x; }},
}};

}  // namespace

std::span<const UnitNames> temperature_names() {
    return names;
}

double convert_temperature(TemperatureScale from, TemperatureScale to, double x) {
    return formulas[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)](x);
}

}  // namespace vexio::inline conversion
