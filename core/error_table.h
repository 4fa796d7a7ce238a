#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/language.h"

namespace vexio::inline core {

// The error conditions of the main window's keys; the numbers are stored in
// error_code and the snapshot.
enum class ErrorCode : std::int16_t {
    Generic = 0,
    DivisionByZero = 1,
    LogOfZero = 2,
    RootOfZero = 3,
    MissingSeparator = 11,
    BadMonth = 12,
    BadDay = 13,
    NegativeNumber = 14,
    OutOfRange = 15,
    RootOfNegative = 16,
};

// The display text of an error code in a language; nothing for an unknown code.
std::optional<std::string_view> error_text(int code, Language language);

}  // namespace vexio::inline core
