#pragma once

#include <array>
#include <span>

#include "forms/texts.h"

namespace vexio::inline triangles {

// The title and the fixed captions of the triangle window in the three languages.
std::span<const Text> triangle_texts();

// The names of the results in their copy order: a, b, c, x, y, z, h, area.
inline constexpr std::array<Wording, 8> kTriangleResults{{
    {"Lato a", "Site a", "Side a"},
    {"Lato b", "Site b", "Side b"},
    {"Lato c", "Site c", "Side c"},
    {"Angolo x", "Winkel x", "Angle x"},
    {"Angolo y", "Winkel y", "Angle y"},
    {"Angolo z", "Winkel z", "Angle z"},
    {"Altezza h", "Höhe h", "Height h"},
    {"Area", "Fläche", "Area"},
}};

// The angle unit as the unit box shows it.
inline constexpr Wording kDegreesText{"GRADI", "GRAD", "DEGREES"};
inline constexpr Wording kRadiansText{"RADIANTI", "RADIANT", "RADIANS"};

// The word written into an input box left empty.
inline constexpr Wording kErrorWord{"Errato", "Falsch", "Error"};

}  // namespace vexio::inline triangles
