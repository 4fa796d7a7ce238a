#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/calc_state.h"

namespace vexio::inline complex {

enum class EntryForm { Polar, Rectangular };

enum class MemoryMode { NoMode, StoreMode, RecallMode };

// What the error routine is handed; 1 to 3 show a message, 15 only the sound.
enum class ComplexErrorCode : std::int16_t {
    None = 0,
    DivisionByZero = 1,
    LogarithmOfZero = 2,
    ZeroBase = 3,
    FunctionFailure = 15,
};

// The complex calculator's record. It is created the first time the window
// opens and kept until the program ends; reopening the window keeps it.
struct ComplexCalcState {
    std::array<PolarValue, 8> complex_stack{};  // level 0 is X, level 1 is Y
    PolarValue complex_last_x;
    std::string modulus_text, angle_text, real_text, imaginary_text;
    EntryForm entry_form = EntryForm::Polar;
    bool complex_lift_pending = false;
    bool self_update = false;
    MemoryMode memory_mode = MemoryMode::NoMode;
    bool small_layout = false;
    bool compact = false;
    bool alternate_keys = false;
    ComplexErrorCode complex_error = ComplexErrorCode::None;
};

}  // namespace vexio::inline complex
