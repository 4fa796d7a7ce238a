#pragma once

#include <string_view>

#include "core/number_pattern.h"
#include "engine/key.h"
#include "engine/key_run.h"
#include "functions/calendar.h"

namespace vexio::inline engine {

// The display patterns both a number and a date or day count use while typed.
inline constexpr NumberPattern kEntrySci = parse_pattern("0.00E+0#");
inline constexpr NumberPattern kEntrySciNonPositive = parse_pattern("0.00E-0#");
inline constexpr NumberPattern kIntegerPart = parse_pattern("#,##0.");

// The work of each key after the window has put the focus on ENT, grouped as
// the files that hold them.

// Number entry.
void digit_key(KeyRun& r, int index, std::string_view caption);
void backspace_key(KeyRun& r);
void change_sign_key(KeyRun& r);
void exponent_key(KeyRun& r);

// Arithmetic and the stack.
void arithmetic_key(KeyRun& r, Key key);
void enter_key(KeyRun& r);
void swap_key(KeyRun& r);
void roll_down_key(KeyRun& r);
void last_x_key(KeyRun& r);
void clear_x_key(KeyRun& r);

// Memories and display settings.
void store_key(KeyRun& r);
void recall_key(KeyRun& r);
void complete_memory(KeyRun& r, int d);
void complete_decimals(KeyRun& r, int d);
void decimals_key(KeyRun& r);
void notation_key(KeyRun& r);

// One-key functions; nothing when the key is not one of them.
bool function_key(KeyRun& r, Key key);
void power_key(KeyRun& r);
void exp_key(KeyRun& r);

// Trigonometry and the angle unit.
void first_bank_key(KeyRun& r, Key key);
void sine_key(KeyRun& r);
void angle_unit_key(KeyRun& r);
void second_bank_key(KeyRun& r, int index);

// Calendar mode.
void calendar_key(KeyRun& r);
void date_separator_key(KeyRun& r);
void date_key(KeyRun& r);
void calendar_digit(KeyRun& r, std::string_view caption);
void calendar_enter(KeyRun& r);
void calendar_swap(KeyRun& r);
void calendar_last(KeyRun& r);
void calendar_clear(KeyRun& r);
void calendar_backspace(KeyRun& r);
void calendar_change_sign(KeyRun& r);
void calendar_show_recalled(KeyRun& r);
void paste_date(KeyRun& r, const std::string& text);
// Parses entry_text into index 2 and X; an invalid date shows its error.
DateParse parse_entry_date(KeyRun& r, bool typing);
// The date in X into the parts of index 0 and the display.
void show_x_date(KeyRun& r, YearStyle style);

// The clipboard.
void copy_key(KeyRun& r);
void paste_key(KeyRun& r, const std::optional<std::string>& text);

// Keys that open or toggle another window, and the menu.
void companion_key(KeyRun& r, Key key);

}  // namespace vexio::inline engine
