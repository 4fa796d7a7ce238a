#pragma once

#include <string>
#include <string_view>

#include "complex/checked_arithmetic.h"
#include "complex/complex_state.h"

namespace vexio::inline complex {

// The four parts of X as text: as typed, or as the last operation wrote them.
struct EntryTexts {
    std::string modulus, angle, real, imaginary;
    friend bool operator==(const EntryTexts&, const EntryTexts&) = default;
};

// Which of the four texts a clearing step covers.
enum TextPart : unsigned {
    ModulusPart = 1,
    AnglePart = 2,
    RealPart = 4,
    ImaginaryPart = 8,
    AllParts = 15,
};

struct Rect {
    double re = 0, im = 0;
};

// The value of a text; a value beyond the double range saturates at the
// largest double of its sign.
double number_of(std::string_view text);

// cos θ and sin θ for θ in degrees: exact at multiples of 90, and reduced to
// within 45 of one first, so that no digit is lost near them.
Rect unit_in_degrees(double theta);

// m·cos(kθ), m·sin(kθ) with no clearing of small parts.
Rect rectangular_of(PolarValue p);

// A rectangular value in polar form as a rectangular entry is completed:
// signed modulus (negative when re < 0), the arctangent or an axis angle, and
// modulus and angle below 10^-10 set to 0.
PolarValue polar_of_rectangular(double re, double im);

// Reads X from the texts of the entry form in use and rewrites all four texts
// as plain texts; returns X as read back from the modulus and angle texts.
PolarValue complete_entry(EntryTexts& t, EntryForm form);

// X from the two texts of the form in use while typing (no text is rewritten).
PolarValue typed_value(const EntryTexts& t, EntryForm form);

// Writes a polar result (m, θ) as trimmed texts; re and im come from the
// values of the modulus and angle texts.
void fill_from_polar(EntryTexts& t, double m, double theta, Arithmetic& a);
// Writes a rectangular result as trimmed texts; the signed modulus and, when
// both parts are nonzero, the arctangent angle come from the texts' values.
// Otherwise the angle text keeps what it held until the axis cases.
void fill_from_rectangular(EntryTexts& t, double re, double im, Arithmetic& a);

// The steps of the result normalisation, usable one by one.
void clear_small(EntryTexts& t, unsigned parts, double threshold);
// A result on an axis takes the axis's angle and a modulus without sign.
void apply_axis_cases(EntryTexts& t);
void make_modulus_positive(EntryTexts& t);

struct Normalisation {
    bool early_clearing = false;
    unsigned covers = AllParts;
    double threshold = 1e-10;
};
// Early clearing (when asked), the axis cases, the final clearing and a
// positive modulus, in that order.
void normalise(EntryTexts& t, const Normalisation& n);

// X as read back from the modulus and angle texts.
PolarValue value_of_texts(const EntryTexts& t);

}  // namespace vexio::inline complex
