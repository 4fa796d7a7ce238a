#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "equations/polynomial_roots.h"

namespace vexio::inline equations {

// One label of the equation's echo, as it is to be shown.
struct EchoLabel {
    std::string_view name;  // Label10 to Label25
    std::string text;
    int left = 0, top = 0;
};

// The echo labels in the order of the terms, all of Label10 to Label25 that
// are shown: "0 =", then for each nonzero coefficient its sign and magnitude
// in the coefficient format, followed by "x" and the raised power. a, b and c
// stand in the first row; d and e in the second, which starts again at the
// left when c is nonzero and goes on where the first row ended otherwise.
std::vector<EchoLabel> equation_echo(const Coefficients& k, int decimals, bool sci_display,
                                     const NumberFormat& nf);

// The width in twips that an echo label takes for its text (bold sans-serif 8.25).
int echo_text_width(std::string_view text);

// Every echo label's name, so a new computation can hide them all.
inline constexpr std::string_view echo_label_names[] = {
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
    "Label17", "Label18", "Label19", "Label23", "Label24", "Label25"};

}  // namespace vexio::inline equations
