/*
 * Converts numbers between decimal, hexadecimal and binary notation and tells the window what to
 * show. Digit texts are read into a double and written back from one, and the conversion picks the
 * route for each pair of notations. It touches no window state: values, field contents and
 * messages come back in one outcome record, which starts as "keep everything" and is changed only
 * where a route needs it.
 */
#include "conversion/number_base.h"

#include <cmath>

namespace vexio::inline conversion {

namespace {

// The order must match the NumberBase values, because find_number_base() casts the position to the
// enum. The fields run Italian, English, German, unlike the caption table.
constexpr UnitNames names[] = {
    {"decimali", "decimal", "Dezimalzahlen"},
    {"esadecimali", "hexadecimal", "Hexadezimalzahlen"},
    {"binari", "binary", "Binärzahlen"},
};

// A guard against endless texts: 64 digits are far beyond every limit shown.
constexpr int max_digits = 64;

// Decimal digits are not checked against the base, and lower-case letters count 0.
int digit_value(unsigned char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

std::span<const UnitNames> number_base_names() {
    return names;
}

// The match is exact, including case and accents.
std::optional<NumberBase> find_number_base(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        const UnitNames& n = names[i];
        if (name == n.it || name == n.en || name == n.de) return static_cast<NumberBase>(i);
    }
    return std::nullopt;
}

// Works from the right with a growing weight: "1F" in base 16 gives 15 * 1 + 1 * 16 = 31. An empty
// or all-blank text gives 0.
double read_digits(std::string_view text, int base) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    double sum = 0;
    double weight = 1;
    for (std::size_t i = text.size(); i-- > 0;) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A character of several UTF-8 bytes is one character: only its lead byte counts.
        if ((c & 0xC0) == 0x80) continue;
        // Zero digits add nothing; skipping them keeps an infinite weight from giving NaN.
        if (const int d = digit_value(c, base); d != 0) sum += d * weight;
        // A character that counts 0 still takes up a position: "1.1" in base 2 gives 1 + 0 + 4 =
        // 5. In very long texts the weight itself becomes infinite.
        weight *= base;
    }
    return sum;
}

// Takes the digits off from the highest position down: 255 in base 16 starts at n = 1, gives 15
// and leaves 15, so the text is "FF".
std::optional<std::string> write_digits(double a, int base) {
    if (!std::isfinite(a)) return std::nullopt;
    // Leaving here keeps the logarithm below from being negative.
    if (a < 1) return std::string();
    // The highest position, from the logarithm and then checked, so that an
    // exact power of the base never yields a digit equal to the base.
    int n = static_cast<int>(std::floor(std::log(a) / std::log(static_cast<double>(base))));
    // Corrects an estimate that came out low: for 4096 in base 16, a quotient just under 3 gives n
    // = 2, and 16^3 <= 4096 raises it to 3. The next loop corrects one that came out high.
    while (n + 1 < max_digits && std::pow(base, n + 1) <= a)
        ++n;
    while (n > 0 && std::pow(base, n) > a)
        --n;
    // 1e20 in base 2 would need 67 digits and is refused here.
    if (n + 1 > max_digits) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(n) + 1);
    // Stopping at position 0 drops the fraction: 10.5 in base 2 gives "1010" and leaves 0.5
    // unused.
    for (int i = n; i >= 0; --i) {
        const double place = std::pow(base, i);
        int digit = static_cast<int>(std::floor(a / place));
        // Clamping keeps the character a valid digit even if rounding in the division or
        // subtraction pushes the quotient out of range.
        if (digit >= base) digit = base - 1;
        if (digit < 0) digit = 0;
        a -= digit * place;
        text += static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
    }
    return text;
}

// Each route sets only the fields it changes, so an early break leaves the given values in place.
BaseOutcome convert_number_base(NumberBase from, NumberBase to, double input_value,
                                double result_value, std::string_view input_field) {
    using B = NumberBase;
    BaseOutcome o{.input_value = input_value, .result_value = result_value};
    // Turns a missing or overlong text into the too-large message, and reports whether digits were
    // set so that a caller can make further changes only on success.
    auto shown = [&](std::optional<std::string> text, std::size_t limit) {
        if (text && text->size() <= limit) {
            o.result = ResultShow::Digits;
            o.digits = std::move(*text);
            return true;
        }
        o.result = ResultShow::TooLarge;
        return false;
    };

    if (from == B::Decimal) {
        const double a = input_value;
        switch (to) {
            case B::Decimal:
                o.input = InputShow::EntryEcho;
                o.result_value = input_value;
                o.result = ResultShow::Number;
                break;
            case B::Hexadecimal:
                o.input = InputShow::EntryEcho;
                // Tested before the sign, so a value above 4294967295 gets the too-large message
                // while the input keeps the typed entry.
                if (a > largest_base_value) {
                    o.result = ResultShow::TooLarge;
                    break;
                }
                // Written as a negation so that NaN is caught along with zero and negative
                // numbers.
                if (!(a > 0)) {
                    o.input = InputShow::EnterNumber;
                    break;
                }
                if (shown(write_digits(a, 16), hex_digit_limit)) {
                    o.input = InputShow::Number;
                }
                break;
            case B::Binary:
                if (!(a > 0)) {
                    o.input = InputShow::EnterNumber;
                    break;
                }
                o.result_value = 0;
                o.input = InputShow::Number;
                // The 32-digit limit does the work of a range test here: 4294967296 needs 33
                // digits and is refused. The result of the call is not needed, as the input
                // display is already chosen.
                shown(write_digits(a, 2), binary_from_decimal_limit);
                break;
        }
    } else if (from == B::Binary) {
        switch (to) {
            case B::Decimal: {
                const double sum = read_digits(input_field, 2);
                o.beyond_range = std::isinf(sum);
                // Infinity also takes this branch, so it does not reach result_value.
                if (sum > largest_base_value) {
                    o.result = ResultShow::TooLarge;
                } else if (sum == 0) {
                    o.input = InputShow::EnterNumber;
                } else {
                    o.result_value = sum;
                    o.input_value = 0;
                    o.result = ResultShow::Number;
                }
                break;
            }
            case B::Hexadecimal: {
                const double sum = read_digits(input_field, 2);
                o.beyond_range = std::isinf(sum);
                if (sum > largest_base_value) {
                    o.result = ResultShow::TooLarge;
                    break;
                }
                // Stored only after the range test, which keeps infinity out of it.
                o.result_value = sum;
                if (sum == 0) {
                    o.input = InputShow::EnterNumber;
                    break;
                }
                // The input value is zeroed only when the digits fit; after a refusal it is kept.
                if (shown(write_digits(sum, 16), hex_digit_limit)) {
                    o.input_value = 0;
                }
                break;
            }
            // The same notation on both sides copies the text as it stands and sets both values to
            // 0; the hexadecimal pair below leaves the values alone.
            case B::Binary:
                o.input_value = 0;
                o.result_value = 0;
                o.result = ResultShow::Digits;
                o.digits = std::string(input_field);
                break;
        }
    } else {
        switch (to) {
            case B::Decimal: {
                const double sum = read_digits(input_field, 16);
                o.beyond_range = std::isinf(sum);
                if (sum == 0) {
                    o.input = InputShow::EnterNumber;
                    break;
                }
                // Leaves before the assignment below, so result_value stays finite.
                if (o.beyond_range) {
                    o.result = ResultShow::TooLarge;
                    break;
                }
                o.result_value = sum;
                // A finite sum above the limit is kept in result_value although the field shows
                // the message: "100000000" gives 4294967296.
                o.result = sum > largest_base_value ? ResultShow::TooLarge : ResultShow::Number;
                break;
            }
            case B::Hexadecimal:
                o.result = ResultShow::Digits;
                o.digits = std::string(input_field);
                break;
            case B::Binary: {
                const double sum = read_digits(input_field, 16);
                o.beyond_range = std::isinf(sum);
                if (sum == 0) {
                    o.input = InputShow::EnterNumber;
                    break;
                }
                o.result_value = 0;
                o.input_value = 0;
                // "1FFFFFFFF" makes 33 binary digits and just fits, while "200000000" makes 34 and
                // is refused. An infinite sum is refused too, since write_digits() returns nothing
                // for it.
                shown(write_digits(sum, 2), binary_from_hex_limit);
                break;
            }
        }
    }
    return o;
}

}  // namespace vexio::inline conversion
