#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

namespace vexio::inline conversion {

// The twelve kinds of quantity of the conversion window, numbered as its buttons.
enum class Category {
    Length = 0,
    Area = 1,
    SolidVolume = 2,
    LiquidCapacity = 3,
    DryCapacity = 4,
    Weight = 5,
    Speed = 6,
    Temperature = 7,
    Work = 8,
    Power = 9,
    Pressure = 10,
    Numbers = 11,
};

inline constexpr int category_count = 12;

// One unit's display names. `de_source` is the spelling the German source list
// shows when it differs from the target list's (empty otherwise).
struct UnitNames {
    std::string_view it, en, de, de_source = {};
};

// Which of the two unit lists a name is shown in.
enum class UnitList { Source, Target };

// A factor category: its units in Italian list order and a factor for every
// ordered pair, held row by row (factors[from * count + to]); the diagonal is
// never used. `english_order`, when not empty, is the row order of the English
// and German lists (unit numbers).
struct FactorTable {
    std::span<const UnitNames> units;
    std::span<const double> factors;
    std::span<const int> english_order = {};

    int count() const { return static_cast<int>(units.size()); }
    double factor(int from, int to) const {
        return factors[static_cast<std::size_t>(from * count() + to)];
    }
};

// The factor table of a category, or nothing for temperature and numbers.
const FactorTable* factor_table(Category c);

// The units of any category in Italian list order.
std::span<const UnitNames> unit_names(Category c);

// The names one list shows for a category in a language, in list order.
std::vector<std::string> list_names(Category c, Language language, UnitList list);

// The unit of the category with this name in any language and any spelling a
// list shows; compared exactly. Nothing when the category has no such unit.
std::optional<int> find_unit(Category c, std::string_view name);

// What a conversion of the compute key gives.
enum class ConversionStatus {
    Converted,
    UnknownUnit,  // either name is not a unit of the category
    TooLarge,     // the result lies beyond the double range
};

struct Conversion {
    ConversionStatus status = ConversionStatus::UnknownUnit;
    double value = 0;  // the converted value; 0 unless Converted, never infinite or NaN
};

// The conversion of the compute key for every category but numbers. Equal
// units copy the value; otherwise factor × value (temperature: its formulas).
Conversion convert_value(Category c, std::string_view source, std::string_view target,
                         double value);

}  // namespace vexio::inline conversion
