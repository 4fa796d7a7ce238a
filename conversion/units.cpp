#include "conversion/units.h"

#include <cmath>

#include "conversion/number_base.h"
#include "conversion/temperature.h"
#include "conversion/unit_tables.h"
#include "core/language.h"

namespace vexio::inline conversion {

namespace {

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
    const FactorTable* t = factor_table(c);
    return t ? t->units : std::span<const UnitNames>{};
}

std::vector<int> list_units(Category c, Language language) {
    const std::size_t count = unit_names(c).size();
    std::span<const int> order;
    if (const FactorTable* t = factor_table(c); t && language != Language::Italian)
        order = t->english_order;
    if (!order.empty()) return {order.begin(), order.end()};
    std::vector<int> out(count);
    for (std::size_t row = 0; row < count; ++row)
        out[row] = static_cast<int>(row);
    return out;
}

std::vector<std::string> list_names(Category c, Language language, UnitList list) {
    const std::span<const UnitNames> units = unit_names(c);
    std::vector<std::string> out;
    for (int unit : list_units(c, language))
        out.emplace_back(name_in(units[static_cast<std::size_t>(unit)], language, list));
    return out;
}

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

Conversion convert_value(Category c, int from, int to, double value) {
    const int count = static_cast<int>(unit_names(c).size());
    if (c == Category::Numbers || from < 0 || to < 0 || from >= count || to >= count) return {};
    double result = value;
    if (from != to) {
        result = c == Category::Temperature
                     ? convert_temperature(static_cast<TemperatureScale>(from),
                                           static_cast<TemperatureScale>(to), value)
                     : factor_table(c)->factor(from, to) * value;
    }
    if (!std::isfinite(result)) return {.status = ConversionStatus::TooLarge};
    return {.status = ConversionStatus::Converted, .value = result};
}

}  // namespace vexio::inline conversion
