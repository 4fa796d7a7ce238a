/*
 * Turns the coefficients of an equation into a run of positioned labels, working out text and
 * place without touching a control. A single cursor moves right by the estimated width of each
 * piece, and a zero coefficient is skipped and takes no room. solve() applies the result to the
 * window and sizes each label with the same width estimate, so spacing and label size have to
 * change together.
 */
#include "equations/equation_echo.h"

#include <cmath>

#include "core/display_formatter.h"

namespace vexio::inline equations {

namespace {

constexpr int first_row = 1110, second_row = 1440;
constexpr int first_raised = 1035, second_raised = 1320;
constexpr int start = 460, second_start = 500;

// The echo's terms after the constant, by power.
struct Term {
    std::string_view number, x, power;
    std::string_view power_text;
    int row, raised;
    int after_x;  // advance after "x"
};

constexpr Term terms[] = {
    {"Label12", "Label13", "", "", first_row, 0, 220},
    {"Label14", "Label15", "Label16", "2", first_row, first_raised, 105},
    {"Label17", "Label18", "Label19", "3", second_row, second_raised, 105},
    {"Label23", "Label24", "Label25", "4", second_row, second_raised, 105},
};

// The sign is written separately and the formatter gets the absolute value, so a positive term
// shows its "+" and a negative one does not get two signs.
std::string signed_magnitude(double v, int decimals, bool sci, const NumberFormat& nf) {
    std::string text(1, v < 0 ? '-' : '+');
    text += member_format(std::fabs(v), kEquationCoefficientFormatter, decimals, sci, nf);
    return text;
}

}  // namespace

// Adds a fixed advance per character instead of measuring a font. "+2.5" gives 120 + 105 + 60 +
// 105 = 390 twips.
int echo_text_width(std::string_view text) {
    int width = 0;
    for (unsigned char ch : text) {
        // Continuation bytes have the form 10xxxxxx. Skipping them counts a multi-byte character
        // once, at its lead byte, with the default 105.
        if ((ch & 0xC0) == 0x80) continue;  // the rest of a UTF-8 separator
        switch (ch) {
            case '.':
            case ',':
            case ' ':
            case '\'':
                width += 60;
                break;
            case '-':
                width += 75;
                break;
            case '+':
            case 'E':
                width += 120;
                break;
            default:
                width += 105;
                break;
        }
    }
    return width;
}

std::vector<EchoLabel> equation_echo(const Coefficients& k, int decimals, bool sci_display,
                                     const NumberFormat& nf) {
    std::vector<EchoLabel> out;
    out.push_back({"Label10", "0 =", 100, first_row});
    int at = start;
    // The constant has no "x" after it, so it is handled outside the loop; its trailing space adds
    // 60 twips before the next term.
    if (k[0] != 0) {
        std::string text = signed_magnitude(k[0], decimals, sci_display, nf) + " ";
        const int width = echo_text_width(text);
        out.push_back({"Label11", std::move(text), at, first_row});
        at += width;
    }
    for (int power = 1; power <= 4; ++power) {
        const double v = k[static_cast<std::size_t>(power)];
        const Term& t = terms[power - 1];
        // The second row starts again at the left only below a cx² term.
        if (power == 3 && k[2] != 0) at = second_start;
        // The skip has to follow the reset above: with c nonzero and d zero, the e term must still
        // start at 500.
        if (v == 0) continue;
        std::string text = signed_magnitude(v, decimals, sci_display, nf);
        const int width = echo_text_width(text);
        out.push_back({t.number, std::move(text), at, t.row});
        at += width;
        out.push_back({t.x, "x", at, t.row});
        at += t.after_x;
        if (!t.power.empty()) {
            out.push_back({t.power, std::string(t.power_text), at, t.raised});
            // Only the cube needs room after its power: after a square the cursor is reset for the
            // second row, and nothing follows the fourth power.
            if (power == 3) at += 200;
        }
    }
    return out;
}

}  // namespace vexio::inline equations
