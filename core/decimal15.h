#pragma once

namespace vexio::inline core {

// The 15 significant decimal digits of a magnitude, as the plain number text shows them.
// The digit digits[i] weighs 10^(exponent - i); count is 0 for zero and has no trailing
// zeros otherwise.
struct Decimal15 {
    char digits[16] = {};
    int count = 0;
    int exponent = 0;
};

// |v| to 15 significant digits, correctly rounded from the binary value (ties to even, as
// printf rounds). v must be finite.
Decimal15 to_decimal15(double v);

// d kept to its first `keep` significant digits, the rest rounded half away from zero.
Decimal15 round_decimal(Decimal15 d, int keep);

}  // namespace vexio::inline core
