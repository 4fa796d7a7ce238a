/*
 * Turns a root into polar form and a solved set into display strings; both rely on real roots
 * having an imaginary part of exactly 0.
 */
#include "equations/root_forms.h"

#include <cmath>

#include "complex/entry_texts.h"
#include "core/display_formatter.h"

namespace vexio::inline equations {

PolarValue root_polar(double re, double im) {
    PolarValue p = polar_of_rectangular(re, im);
    // Only the angle is replaced; the modulus stays as converted.
    if (im == 0 && re < 0) p.angle = -180;
    return p;
}

std::array<std::string, 4> root_texts(const PolynomialRoots& r, int decimals, bool sci_display,
                                      const NumberFormat& nf) {
    const auto shown = [&](double v) {
        return member_format(v, kEquationRootFormatter, decimals, sci_display, nf);
    };
    std::array<std::string, 4> out;
    // Entries from count on stay empty strings.
    for (int i = 0; i < r.count; ++i) {
        const Root& root = r.roots[static_cast<std::size_t>(i)];
        std::string& text = out[static_cast<std::size_t>(i)];
        text = shown(root.re);
        if (root.im != 0) {
            text += root.im > 0 ? " + " : " - ";
            // The separator already carries the sign: -2 gives " - " and then 2.
            text += shown(std::fabs(root.im));
            text += "i";
        }
    }
    return out;
}

}  // namespace vexio::inline equations
