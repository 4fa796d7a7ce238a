#pragma once

#include <array>

namespace vexio::inline triangles {

// The quantities of a triangle the user can type: sides a, b, c, angles x, y and the height h.
enum class Quantity { SideA, SideB, SideC, AngleX, AngleY, HeightH };

// The five combinations of known data, in the order of the option buttons.
enum class Combination { BXY = 0, BXA = 1, BCA = 2, BHA = 3, BXH = 4 };

inline constexpr int combination_count = 5;

// What inputs (1), (2) and (3) hold for each combination.
inline constexpr std::array<std::array<Quantity, 3>, combination_count> combination_inputs{{
    {Quantity::SideB, Quantity::AngleX, Quantity::AngleY},
    {Quantity::SideB, Quantity::AngleX, Quantity::SideA},
    {Quantity::SideB, Quantity::SideC, Quantity::SideA},
    {Quantity::SideB, Quantity::HeightH, Quantity::SideA},
    {Quantity::SideB, Quantity::AngleX, Quantity::HeightH},
}};

constexpr bool is_angle(Quantity q) {
    return q == Quantity::AngleX || q == Quantity::AngleY;
}

}  // namespace vexio::inline triangles
