#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language.h"

namespace vexio::inline core {

// Which key sequence of the main window is in progress; the numbers are
// what the snapshot stores.
enum class EntryState : std::int16_t {
    Plain = 0,
    StorePending = 1,
    StoreAddPending = 2,
    StoreSubtractPending = 3,
    StoreMultiplyPending = 4,
    StoreDividePending = 5,
    RecallPending = 6,
    DecimalsPending = 7,
    CalendarIdle = 10,
    ScientificIdle = 11,
};

enum class MeasuresWindowState : std::int16_t { Closed = 0, Open = 1, XWritten = 2 };

enum class SoundMode : std::int16_t { None = 0, OwnFiles = 1, SystemBeep = 2 };

// The stack levels, in the order of CalcState::stack.
enum class StackRegister { X, Y, Z, T, R, S, U, V };

// A complex number as a signed modulus and an angle in degrees.
struct PolarValue {
    double modulus = 0;
    double angle = 0;
    friend bool operator==(const PolarValue&, const PolarValue&) = default;
};

// The one record of the main calculator. Field names follow the snapshot
// layout; the snapshot and settings files turn flags and the language into
// their 16-bit integers and codes.
struct CalcState {
    // The eight stack levels, X first, as lift, drop and roll move them; the
    // named levels below are views of the same array.
    std::array<double, 8> stack{};
    double& level(StackRegister r) { return stack[static_cast<std::size_t>(r)]; }
    double level(StackRegister r) const { return stack[static_cast<std::size_t>(r)]; }
    double& stack_x() { return stack[0]; }
    double stack_x() const { return stack[0]; }
    double& stack_y() { return stack[1]; }
    double stack_y() const { return stack[1]; }
    double& stack_z() { return stack[2]; }
    double stack_z() const { return stack[2]; }
    double& stack_t() { return stack[3]; }
    double stack_t() const { return stack[3]; }
    double& stack_r() { return stack[4]; }
    double stack_r() const { return stack[4]; }
    double& stack_s() { return stack[5]; }
    double stack_s() const { return stack[5]; }
    double& stack_u() { return stack[6]; }
    double stack_u() const { return stack[6]; }
    double& stack_v() { return stack[7]; }
    double stack_v() const { return stack[7]; }

    // Last x.
    double last_x = 0;
    double stack_spill = 0;

    // Entry.
    EntryState entry_state = EntryState::Plain;
    bool new_entry = false;
    bool lift_disabled = false;
    std::string entry_text;
    std::string key_text;
    bool exponent_entry = false;
    double entry_mantissa = 0;
    double entry_exponent = 0;
    bool exponent_used = false;
    bool entry_overflow = false;
    bool x_from_keyboard = false;
    std::int16_t error_code = 0;

    // Display and memories.
    std::int16_t decimals = 0;
    bool sci_display = false;
    std::array<std::string, 9> display_texts;
    std::array<double, 11> memory{};  // register d is element d + 1
    double fin_n = 0, fin_i = 0, fin_att = 0, fin_per = 0, fin_fut = 0;
    bool ca_shown = false;
    std::int16_t ca_value = 0;
    std::array<PolarValue, 4> complex_memory{};  // A to D
    double format_value = 0;
    std::string format_text;

    // Modes and calendar working fields.
    bool calendar_mode = false;
    bool calendar_return = false;
    bool scientific_layout = false;
    double angle_factor = 0;
    bool radians = false;
    std::array<std::int16_t, 4> date_day{};
    std::array<double, 4> date_month{};
    std::array<double, 4> date_year{};
    std::array<double, 4> date_correction{};
    std::array<double, 4> date_adjusted_year{};
    std::array<double, 4> date_day_number{};
    std::int16_t date_index = 0;
    double day_count = 0;
    bool date_invalid = false;

    // Companion windows and settings.
    bool registers_shown = false;
    bool memories_shown = false;
    bool notepad_shown = false;
    bool hidden_rows_shown = false;
    MeasuresWindowState measures_window_state = MeasuresWindowState::Closed;
    Language language = Language::Italian;
    bool usa_dates = false;
    bool save_on_exit = false;  // the files hold -1 for set
    std::int16_t colour = 0;
    SoundMode sound_mode = SoundMode::None;
    bool always_on_top = false;  // the snapshot holds -1 for set

    // Carried only by the snapshot.
    double reserved_d0 = 0, reserved_d1 = 0, reserved_d2 = 0;
    std::int16_t reserved_i1 = 0, reserved_i2 = 0, reserved_i3 = 0, reserved_i4 = 0,
                 reserved_i5 = 0;

    friend bool operator==(const CalcState&, const CalcState&) = default;
};

}  // namespace vexio::inline core
