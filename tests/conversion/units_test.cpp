/*
 * Checks the unit tables, the name lists built from them and the conversions that use them. The
 * table tests walk through the categories and look for missing factors, ambiguous names and
 * changed unit counts. The conversion tests call convert_value with names in Italian, English or
 * German, often mixed in one call, and most go through conv, which also checks the status. Exact
 * comparisons are used where a listed constant must survive unchanged, tolerances where a value is
 * rounded.
 */
#include "conversion/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace vexio {
namespace {

// Categories converted by a single multiplication. Temperature is absent because its scales also
// differ by an offset.
constexpr Category factor_categories[] = {
    Category::Length,      Category::Area,     Category::SolidVolume, Category::LiquidCapacity,
    Category::DryCapacity, Category::Weight,   Category::Speed,       Category::Work,
    Category::Power,       Category::Pressure,
};

TEST(UnitTables, EveryPairHasAFactorThatRoughlyInvertsItsReverse) {
    for (Category c : factor_categories) {
        const FactorTable* t = factor_table(c);
        ASSERT_NE(t, nullptr);
        // The factors form a square matrix, one entry for each ordered pair. ASSERT stops the test
        // here, before factor() reads from a table of the wrong size.
        ASSERT_EQ(t->factors.size(), static_cast<std::size_t>(t->count() * t->count()));
        for (int a = 0; a < t->count(); ++a) {
            for (int b = 0; b < t->count(); ++b) {
                // A unit's factor to itself is not checked.
                if (a == b) continue;
                const double f = t->factor(a, b);
                const double back = t->factor(b, a);
                ASSERT_TRUE(std::isfinite(f) && f > 0)
                    << "category " << static_cast<int>(c) << " from " << a << " to " << b;
                // The two directions need not be exact reciprocals, so their product may miss 1 by
                // half a percent. A swapped or misplaced factor would be off by far more.
                EXPECT_NEAR(f * back, 1.0, 0.005) << "category " << static_cast<int>(c) << ": "
                                                  << t->units[a].en << " <-> " << t->units[b].en;
            }
        }
    }
}

TEST(UnitTables, NamesAreUniqueWithinACategoryAndFitTheLists) {
    for (int i = 0; i < category_count; ++i) {
        const Category c = static_cast<Category>(i);
        const auto units = unit_names(c);
        ASSERT_FALSE(units.empty());
        for (std::size_t u = 0; u < units.size(); ++u) {
            for (std::string_view name :
                 {units[u].it, units[u].en, units[u].de, units[u].de_source}) {
                if (name.empty()) continue;
                EXPECT_LE(name.size(), 43u) << name;  // 42 characters; "ä" takes two bytes
                // If two units of a category shared a name, the lookup could return only one index
                // and the check would fail for the other unit.
                EXPECT_EQ(find_unit(c, name), static_cast<int>(u)) << name;
            }
        }
    }
}

TEST(UnitTables, UnitCountsPerCategory) {
    // One count per category, in the order of the enumeration. A new category needs its entry
    // here, because the loop uses the category's number as the index.
    const std::size_t counts[] = {23, 14, 6, 13, 14, 17, 8, 5, 8, 5, 10, 3};
    for (int i = 0; i < category_count; ++i) {
        EXPECT_EQ(unit_names(static_cast<Category>(i)).size(), counts[i]) << i;
    }
}

// The same row can mean different units in different languages: row 5 is "Miglia quadrate" in
// Italian but "Acres" in English. A row number is therefore meaningful only together with its
// language.
TEST(UnitLists, AreaListsSwapSquareMileAndAcresInEnglishAndGerman) {
    const auto it = list_names(Category::Area, Language::Italian, UnitList::Source);
    const auto en = list_names(Category::Area, Language::English, UnitList::Source);
    const auto de = list_names(Category::Area, Language::German, UnitList::Target);
    EXPECT_EQ(it[5], "Miglia quadrate");
    EXPECT_EQ(it[6], "Acri");
    EXPECT_EQ(en[5], "Acres");
    EXPECT_EQ(en[6], "square Mile");
    EXPECT_EQ(de[5], "Acres");
    EXPECT_EQ(de[7], "Ar");
}

// The two spellings differ only in the capital G of the last "Gallon", and name lookup is
// case-sensitive, so both must be known.
TEST(UnitLists, GermanDryGallonIsSpelledDifferentlyInTheSourceList) {
    EXPECT_EQ(list_names(Category::DryCapacity, Language::German, UnitList::Source)[3],
              "englisch Gallon (Imperial gallon)");
    EXPECT_EQ(list_names(Category::DryCapacity, Language::German, UnitList::Target)[3],
              "englisch Gallon (Imperial Gallon)");
    EXPECT_EQ(list_names(Category::Length, Language::Italian, UnitList::Source)[1], "Pollice");
}

// Returns the converted value and records a failure if there is none. NAN then equals nothing, so
// an equality check by the caller fails too instead of passing on a leftover number.
double conv(Category c, std::string_view from, std::string_view to, double v) {
    const Conversion r = convert_value(c, from, to, v);
    EXPECT_EQ(r.status, ConversionStatus::Converted) << from << " -> " << to;
    return r.status == ConversionStatus::Converted ? r.value : NAN;
}

// EXPECT_EQ marks factors that must match the written constant or quotient bit for bit;
// EXPECT_DOUBLE_EQ allows the last-place rounding of a factor scaled by a power of ten.
TEST(ConvertValue, ListedConstantsAreUsedAsWritten) {
    EXPECT_EQ(conv(Category::Length, "Inch", "Millimeter", 1), 25.399978);
    EXPECT_EQ(conv(Category::Length, "Metro", "Pollice", 1), 1000 / 25.399978);
    EXPECT_NEAR(conv(Category::Length, "Meter", "Inch", 1), 39.370112, 1e-6);
    EXPECT_EQ(conv(Category::Length, "Line", "Inch", 1), 1.0 / 12);
    EXPECT_EQ(conv(Category::Length, "Line", "Millimetro", 1), 2.12);
    EXPECT_EQ(conv(Category::Length, "Metro", "Chain", 1), 1 / 20.11676);
    EXPECT_DOUBLE_EQ(conv(Category::Length, "Kilometer", "Chain", 1), 1 / 0.02011676);
    EXPECT_EQ(conv(Category::DryCapacity, "Litro", "Last", 1), 1 / 2909.35);
    EXPECT_DOUBLE_EQ(conv(Category::DryCapacity, "Ettolitro", "Last", 1), 1 / 29.0935);
}

// Going by way of the inch gives 25.399978 / 12, about 2.1167 millimetres, but the direct factor
// is 2.12. Deriving one factor from the others would change results.
TEST(ConvertValue, TheLineIsNotConsistentAcrossSystems) {
    const double inches = conv(Category::Length, "Line", "Inch", 1);
    EXPECT_NE(conv(Category::Length, "Inch", "Millimeter", inches), 2.12);
}

TEST(ConvertValue, FactorsMultiplyTheInput) {
    const double one = conv(Category::Length, "Meter", "Chain", 1);
    // Doubling a double is exact, so equality holds without tolerance even though the factor
    // itself is rounded.
    EXPECT_EQ(conv(Category::Length, "Meter", "Chain", 2), 2 * one);
}

// A pound has 7000 grains: a stone is 14 * 7000 = 98000 and a long ton 2240 * 7000 = 15680000.
TEST(ConvertValue, LargeGrainCountsAreExact) {
    EXPECT_EQ(conv(Category::Weight, "Stone", "Troygrain", 1), 98000);
    EXPECT_EQ(conv(Category::Weight, "(long) Ton (english)", "Troygrain", 1), 15680000);
    EXPECT_EQ(conv(Category::Weight, "Libbra", "Oncia", 1), 16);
}

TEST(ConvertValue, GeographicAndEnglishNauticalMilesAreEqual) {
    EXPECT_EQ(conv(Category::Length, "geographic Mile (nautical, knot)",
                   "english nautical Mile (knot)", 3),
              3);
    EXPECT_EQ(conv(Category::Length, "englisch nautical Mile (Knoten)",
                   "Miglio geografico (nautico, nodo)", 3),
              3);
}

TEST(ConvertValue, DryGallonIsFoundInEverySpelling) {
    const double a = conv(Category::DryCapacity, "englisch Gallon (Imperial gallon)", "Liter", 1);
    const double b = conv(Category::DryCapacity, "englisch Gallon (Imperial Gallon)", "Liter", 1);
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a, 4.545963, 1e-9);
    EXPECT_NEAR(conv(Category::DryCapacity, "Litro", "Gallone (Imperial gallon)", 4.545963), 1,
                1e-9);
}

// A name fails when it belongs to another category, is empty or differs in case. Two names of one
// unit return the value unchanged, and an input of 0 is an ordinary conversion.
TEST(ConvertValue, UnknownNamesAndSameUnits) {
    constexpr auto unknown = ConversionStatus::UnknownUnit;
    EXPECT_EQ(convert_value(Category::Length, "Metro", "Litro", 1).status, unknown);
    EXPECT_EQ(convert_value(Category::Length, "", "Metro", 1).status, unknown);
    EXPECT_EQ(convert_value(Category::Length, "metro", "Metro", 1).status, unknown);  // case
    EXPECT_EQ(conv(Category::Length, "Metro", "Meter", 7.25), 7.25);
    EXPECT_EQ(conv(Category::Pressure, "Bar", "Torr", 0), 0);
}

TEST(ConvertValue, OneMetreIsAboutThreePointTwoEightFeet) {
    EXPECT_NEAR(conv(Category::Length, "Metro", "Foot (Piede)", 1), 3.2808, 1e-4);
    EXPECT_NEAR(conv(Category::Length, "Foot", "Meter", 1), 0.3047997, 1e-12);
}

// A product beyond the double range is refused, never an infinity.
struct BeyondRangeRow {
    const char* name;
    Category category;
    const char* from;
    const char* to;
    double value;
};

class ConvertBeyondRange : public testing::TestWithParam<BeyondRangeRow> {};

TEST_P(ConvertBeyondRange, IsTooLarge) {
    const BeyondRangeRow& r = GetParam();
    const Conversion c = convert_value(r.category, r.from, r.to, r.value);
    EXPECT_EQ(c.status, ConversionStatus::TooLarge);
    // A refusal carries the value 0, so the overflowed product cannot be picked up by mistake.
    EXPECT_EQ(c.value, 0);
}

// A metre is 1e15 fermi, so 1e300 metres would be 1e315, above the limit of about 1.8e308. For
// Celsius the factor 1.8 is enough: 1.7e308 becomes about 3.1e308. The last row shows that an
// infinite input is refused even where the units are equal and nothing is multiplied.
INSTANTIATE_TEST_SUITE_P(
    Units, ConvertBeyondRange,
    testing::Values(
        BeyondRangeRow{"MetresToFermi", Category::Length, "Metro", "Fermi", 1e300},
        BeyondRangeRow{"NegativeMetresToFermi", Category::Length, "Metro", "Fermi", -1e300},
        BeyondRangeRow{"CelsiusToFahrenheit", Category::Temperature, "Celsius", "Fahrenheit",
                       1.7e308},
        BeyondRangeRow{"InfiniteInputSameUnit", Category::Length, "Metro", "Meter", INFINITY}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ConvertValue, TheLargestResultThatFitsIsKept) {
    // The product 1e307 still fits. Dividing by it turns the absolute tolerance of EXPECT_NEAR
    // into a relative one.
    EXPECT_NEAR(conv(Category::Length, "Metro", "Fermi", 1e292) / 1e307, 1, 1e-12);
}

}  // namespace
}  // namespace vexio
