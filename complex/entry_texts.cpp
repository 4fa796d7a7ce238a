#include "complex/entry_texts.h"

#include <cmath>
#include <optional>

#include "complex/plain_numbers.h"
#include "core/text_number.h"

namespace vexio::inline complex {

double number_of(std::string_view text) {
    return text_to_number(text).value;
}

Rect unit_in_degrees(double theta) {
    // Each step is exact: fmod, the turn into [-180, 180] and the distance
    // to the nearest multiple of 90.
    if (!std::isfinite(theta)) return {std::nan(""), std::nan("")};
    double r = std::fmod(theta, 360.0);
    if (r > 180) {
        r -= 360;
    } else if (r < -180) {
        r += 360;
    }
    const double quarter = std::nearbyint(r / 90);
    const double x = (r - 90 * quarter) * degree();
    const double c = std::cos(x), s = std::sin(x);
    switch (static_cast<int>(quarter)) {
        case 1:
            return {-s, c};
        case -1:
            return {s, -c};
        case 2:
        case -2:
            return {-c, -s};
        default:
            return {c, s};
    }
}

Rect rectangular_of(PolarValue p) {
    const Rect unit = unit_in_degrees(p.angle);
    return {p.modulus * unit.re, p.modulus * unit.im};
}

PolarValue polar_of_rectangular(double re, double im) {
    double r = std::sqrt(re * re + im * im);
    if (!std::isfinite(r)) r = std::hypot(re, im);  // the squares overflowed, not the modulus
    double m = sign_of(re) * r;
    double theta = 0;
    if (re != 0 && im != 0) {
        theta = std::atan(im / re) / degree();
    } else if (re == 0 && im > 0) {
        theta = 90;
    } else if (re == 0 && im < 0) {
        theta = -90;
    } else if (im == 0 && re < 0) {
        theta = 180;
        m = -m;
    } else if (re == 0 && im == 0) {
        m = 0;
    }
    if (std::fabs(m) < 1e-10) m = 0;
    if (std::fabs(theta) < 1e-10) theta = 0;
    return {m, theta};
}

PolarValue typed_value(const EntryTexts& t, EntryForm form) {
    if (form == EntryForm::Polar) return {number_of(t.modulus), number_of(t.angle)};
    return polar_of_rectangular(number_of(t.real), number_of(t.imaginary));
}

PolarValue complete_entry(EntryTexts& t, EntryForm form) {
    double m = 0, theta = 0, re = 0, im = 0;
    if (form == EntryForm::Polar) {
        m = number_of(t.modulus);
        theta = number_of(t.angle);
        if (m < 0) {
            m = -m;
            theta += 180;
        }
        const Rect r = rectangular_of({m, theta});
        re = std::fabs(r.re) < 1e-10 ? 0 : r.re;
        im = r.im;
    } else {
        re = number_of(t.real);
        im = number_of(t.imaginary);
        const PolarValue p = polar_of_rectangular(re, im);
        m = p.modulus;
        theta = p.angle;
    }
    t.modulus = plain_text(m);
    t.angle = plain_text(theta);
    t.real = plain_text(re);
    t.imaginary = plain_text(im);
    return value_of_texts(t);
}

PolarValue value_of_texts(const EntryTexts& t) {
    return {number_of(t.modulus), number_of(t.angle)};
}

void fill_from_polar(EntryTexts& t, double m, double theta, Arithmetic& a) {
    t.modulus = trimmed_text(a.check(m));
    t.angle = trimmed_text(a.check(theta));
    const Rect r = rectangular_of(value_of_texts(t));
    t.real = trimmed_text(r.re);
    t.imaginary = trimmed_text(r.im);
}

void fill_from_rectangular(EntryTexts& t, double re, double im, Arithmetic& a) {
    t.real = trimmed_text(a.check(re));
    t.imaginary = trimmed_text(a.check(im));
    const double r = number_of(t.real);
    const double i = number_of(t.imaginary);
    // Neither the squares nor the quotient may leave the double range on the
    // way: only a modulus beyond it fails, and arctan takes an infinite quotient.
    t.modulus = trimmed_text(sign_of(r) * a.check(std::hypot(r, i)));
    if (r != 0 && i != 0) t.angle = trimmed_text(std::atan(i / r) / degree());
}

// Fixed texts come from the formatter too: a literal assigned in place here makes GCC 12 at -O3
// report an overlap that cannot happen.
void clear_small(EntryTexts& t, unsigned parts, double threshold) {
    auto clear = [threshold](std::string& text) {
        if (std::fabs(number_of(text)) < threshold) text = trimmed_text(0);
    };
    if (parts & ModulusPart) clear(t.modulus);
    if (parts & AnglePart) clear(t.angle);
    if (parts & RealPart) clear(t.real);
    if (parts & ImaginaryPart) clear(t.imaginary);
}

void apply_axis_cases(EntryTexts& t) {
    const double re = number_of(t.real);
    const double im = number_of(t.imaginary);
    std::optional<double> angle;
    if (re == 0 && im > 0) {
        angle = 90;
    } else if (re == 0 && im < 0) {
        angle = -90;
    } else if (re > 0 && im == 0) {
        angle = 0;
    } else if (re < 0 && im == 0) {
        angle = 180;
    }
    if (!angle) return;
    t.angle = trimmed_text(*angle);
    // The angle is now the true one of the two parts, so the modulus must be
    // the size alone: a sign it took from a part since cleared (a real part
    // of -1E-17 shown as 0) would turn the value half a turn.
    const double m = number_of(t.modulus);
    if (re < 0 || m < 0) t.modulus = trimmed_text(std::fabs(m));
}

void make_modulus_positive(EntryTexts& t) {
    const double m = number_of(t.modulus);
    if (m >= 0) return;
    t.modulus = plain_text(-m);
    t.angle = plain_text(number_of(t.angle) + 180);
}

void normalise(EntryTexts& t, const Normalisation& n) {
    if (n.early_clearing) clear_small(t, RealPart | ImaginaryPart, n.threshold);
    apply_axis_cases(t);
    clear_small(t, n.covers, n.threshold);
    make_modulus_positive(t);
}

}  // namespace vexio::inline complex
