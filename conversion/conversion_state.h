#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vexio::inline conversion {

// The conversion window's own record: created when the window loads and
// discarded when it closes.
struct ConversionState {
    double input_value = 0;
    double result_value = 0;
    // The last compute refused a result beyond the double range, or the typed
    // input lies beyond it: there is no result to store or copy.
    bool result_beyond_range = false;
    std::string typed_text;       // digits, "." and an optional leading "-", or base digits
    std::string key_text;         // the last key taken into typed_text
    bool recall_pending = false;  // "Ric": the next register or digit key recalls
    bool store_pending = false;   // "Mem": the next register or digit key stores
    bool decimals_armed = false;  // "dec": the next digit sets window_decimals
    int window_decimals = 0;
    bool compact_size = false;
    std::array<std::int16_t, 34> digit_cells{};  // the digits of the last base text written
    std::string enter_number_text;
    std::string too_large_text;
};

}  // namespace vexio::inline conversion
