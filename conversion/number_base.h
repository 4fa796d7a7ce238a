#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conversion/units.h"

namespace vexio::inline conversion {

enum class NumberBase { Decimal = 0, Hexadecimal = 1, Binary = 2 };

// The three notations in list order.
std::span<const UnitNames> number_base_names();

// The notation with this name in any language, or nothing.
std::optional<NumberBase> find_number_base(std::string_view name);

// The largest value the hexadecimal and binary notations take (2^32 - 1).
inline constexpr double largest_base_value = 4294967295.0;

// Digit texts longer than these are refused with the too-large message.
inline constexpr std::size_t hex_digit_limit = 18;
inline constexpr std::size_t binary_from_decimal_limit = 32;
inline constexpr std::size_t binary_from_hex_limit = 33;

// The value of a digit text: leading blanks dropped, the k-th character from
// the right weighing base^(k-1). "0"-"9" count 0-9; for base 16 "A"-"F" count
// 10-15; every other character counts 0 (a "7" in a binary text counts 7).
// Any length is read; a sum beyond the double range is +infinity.
double read_digits(std::string_view text, int base);

// The digits of the whole part of a (base 16 or 2), highest first, "A"-"F" for
// 10-15; empty when a < 1. Nothing when the text would be longer than 64
// digits (or a is not finite), which every caller treats as too large.
std::optional<std::string> write_digits(double a, int base);

// What a conversion shows in the input field (num_da).
enum class InputShow {
    Keep,         // left as it is
    EntryEcho,    // the number being typed
    Number,       // input_value through the window's number display
    EnterNumber,  // the enter-number message
};

// What a conversion shows in the result field (Num_a).
enum class ResultShow {
    Keep,      // left as the compute step left it (empty)
    Number,    // result_value through the window's number display
    Digits,    // `digits`
    TooLarge,  // the too-large message
};

// The effect of one base conversion on the window.
struct BaseOutcome {
    double input_value = 0;
    double result_value = 0;    // never infinite or NaN
    bool beyond_range = false;  // the result lies beyond the double range: there is none
    InputShow input = InputShow::Keep;
    ResultShow result = ResultShow::Keep;
    std::string digits;
};

// Converts between the notations. A decimal source is input_value; a
// hexadecimal or binary source is the input field's text. The values given
// come back unchanged unless the conversion sets them. Every conversion ends
// the entry: the caller empties the typed text and key text afterwards.
BaseOutcome convert_number_base(NumberBase from, NumberBase to, double input_value,
                                double result_value, std::string_view input_field);

}  // namespace vexio::inline conversion
