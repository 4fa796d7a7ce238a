#pragma once

#include <string>
#include <string_view>

namespace vexio::inline core {

// What a text reads as. A text whose number lies beyond the double range has overflow set
// and value saturated at ±the largest double; each window shows that as its own error. The
// largest double's own plain text, 1.79769313486232E+308, is not an overflow: it reads back
// as the largest double.
struct TextNumber {
    double value = 0;
    bool overflow = false;
};

// Reads the longest leading part of a text that forms a number, the way typed, pasted and
// copied numbers are read everywhere:
// - blanks, tabs and line feeds are skipped wherever they stand ("1 2" reads 12);
// - an optional sign, digits with at most one "." (always "." whatever the regional
//   settings), then optionally E or D (either case), an optional sign and the power of ten;
// - "&H" or "&O" (either case) first reads a hexadecimal or octal integer, never negative;
// - whatever follows is ignored ("1.2.3" reads 1.2, "1,5" reads 1); a text that does not
//   begin with a number reads 0, and so does a number too small for a double.
TextNumber text_to_number(std::string_view text);

// The plain text of a number, as copied to the clipboard: a leading blank for zero and
// positive numbers, "-" for negative ones; "." as the point, no thousands separators; 15
// significant digits without trailing zeros or trailing point; no zero before the point
// (" .5"); exponent form at 1E+15 and above and for nonzero values below 1E-04, with at
// least two exponent digits (" 1E+20", " 1E-05", " .0001"). -0 gives " 0"; infinities and
// NaN give " Inf", "-Inf" and "NaN".
std::string number_to_text(double v);

// The same for a single-precision value: 7 significant digits, exponent form from 1E+07.
std::string number_to_text_single(float v);

}  // namespace vexio::inline core
