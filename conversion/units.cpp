/*
 * Looks up unit names and converts values between named units. unit_names supplies the units of a
 * category, and both list_names and find_unit build on it, so a unit's number is its index in that
 * span. convert_value resolves both names through find_unit, then uses either the temperature
 * formulas or a factor from factor_table. Nothing here keeps mutable state, and failures come back
 * as a null pointer, an empty optional or a status.
 */
#include "conversion/units.h"

#include <cmath>

#include "conversion/number_base.h"
#include "conversion/temperature.h"
#include "conversion/unit_tables.h"
#include "core/language.h"

namespace vexio::inline conversion {

namespace {

// German has a second spelling for the source list, used only when it is filled in; Italian leaves
// the switch and takes the final return.
std::string_view name_in(const UnitNames& n, Language language, UnitList list) {
    switch (language) {
        case Language::English:
            return n.en;
        case Language::German:
            return (list == UnitList::Source && !n.de_source.empty()) ? n.de_source : n.de;
        case Language::Italian:
            break;
    }
    return n.it;
}

}  // namespace

const FactorTable* factor_table(Category c) {
    using namespace unit_tables;
    switch (c) {
        case Category::Length:
            return &length();
        case Category::Area:
            return &area();
        case Category::SolidVolume:
            return &solid_volume();
        case Category::LiquidCapacity:
            return &liquid_capacity();
        case Category::DryCapacity:
            return &dry_capacity();
        case Category::Weight:
            return &weight();
        case Category::Speed:
            return &speed();
        case Category::Work:
            return &work();
        case Category::Power:
            return &power();
        case Category::Pressure:
            return &pressure();
        case Category::Temperature:
        case Category::Numbers:
            return nullptr;
    }
    return nullptr;
}

std::span<const UnitNames> unit_names(Category c) {
    if (c == Category::Temperature) return temperature_names();
    if (c == Category::Numbers) return number_base_names();
    // Temperature and numbers have no factor table, which is why they are answered before this
    // lookup.
    const FactorTable* t = factor_table(c);
    return t ? t->units : std::span<const UnitNames>{};
}

std::vector<std::string> list_names(Category c, Language language, UnitList list) {
    const std::span<const UnitNames> units = unit_names(c);
    std::span<const int> order;
    if (const FactorTable* t = factor_table(c); t && language != Language::Italian)
        order = t->english_order;
    std::vector<std::string> out;
    out.reserve(units.size());
    for (std::size_t row = 0; row < units.size(); ++row) {
        // Maps a displayed row to a unit number. In the English area list, row 5 shows unit 6
        // (Acres) and row 6 shows unit 5 (square Mile), so a row must not be used as a unit
        // number.
        const std::size_t unit = order.empty() ? row : static_cast<std::size_t>(order[row]);
        out.emplace_back(name_in(units[unit], language, list));
    }
    return out;
}

// Returns the unit number, not the displayed row. If a name fits several units, the first one
// wins.
std::optional<int> find_unit(Category c, std::string_view name) {
    const std::span<const UnitNames> units = unit_names(c);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const UnitNames& n = units[i];
        if (name == n.it || name == n.en || name == n.de ||
            (!n.de_source.empty() && name == n.de_source)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

Conversion convert_value(Category c, std::string_view source, std::string_view target,
                         double value) {
    if (c == Category::Numbers) return {};
    const std::optional<int> from = find_unit(c, source);
    const std::optional<int> to = find_unit(c, target);
    if (!from || !to) return {};
    double result = value;
    // Equal units skip the arithmetic, so the value comes back unchanged and the table's diagonal
    // is not read.
    if (*from != *to) {
        // The casts need the temperature names to stay in the order of TemperatureScale. The table
        // pointer is not null here, since numbers returned early and temperature takes the other
        // branch.
        result = c == Category::Temperature
                     ? convert_temperature(static_cast<TemperatureScale>(*from),
                                           static_cast<TemperatureScale>(*to), value)
                     : factor_table(c)->factor(*from, *to) * value;
    }
    // Checked for equal units too, so an infinite or NaN input also ends as TooLarge, with value
    // left at 0.
    if (!std::isfinite(result)) return {.status = ConversionStatus::TooLarge};
    return {.status = ConversionStatus::Converted, .value = result};
}

}  // namespace vexio::inline conversion
