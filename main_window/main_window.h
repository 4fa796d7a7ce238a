#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/error_table.h"
#include "core/number_pattern.h"
#include "forms/form.h"
#include "forms/window_frame.h"
#include "functions/calendar.h"
#include "functions/scientific.h"
#include "session/session.h"

namespace vexio::inline main_window {

// The main window: the key pad with its display, as a form model. The controls
// keep their designed names; each handler is named for the key or menu item it
// serves, and the keyboard reaches the same handlers.
class MainWindow : public Form {
  public:
    explicit MainWindow(Session& s);

    void load() override;
    void activate() override;
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    // The main display formatter: X into visualizzatore; clears entry_overflow.
    void format_x();
    // The error routine: the message of error_code in the display, the error
    // sound, and the next number starts afresh.
    void show_error();
    void show_error(ErrorCode code);
    // Redraws the display from entry_text while a number is typed.
    void show_entry();
    // Leaves the exponent labels and shows the display label again.
    void end_exponent_display();
    // A pending "Ric" started in calendar mode is abandoned.
    void calendar_prologue();

    // 1 while a restored display text must not redraw the registers window.
    int display_restore = 0;
    // The help page that F1 opens for this program.
    std::string help_file = "vexio.hlp";

    // Heights of the window's client area in twips: the full key pad and the display only.
    static constexpr int kFullHeight = client_height(6915, true);
    static constexpr int kCompactHeight = client_height(1660, true);

  private:
    void build_layout();
    void build_menus();
    void bind_handlers();

    // Number entry.
    void digit_key(int index);
    void number_entry(int index);
    // A digit key's first step in either layout: the stack lift and, for the first digit of
    // a number, an empty display and entry; true when a new number starts.
    bool begin_digit();
    void exponent_digit();
    void backspace_key();
    void change_sign_key();
    void exponent_key();
    void start_exponent_entry();
    void end_exponent_entry();
    // X = mantissa × 10^exponent; false (after the error routine) when beyond a double.
    bool apply_exponent();
    void show_exponent(int min_digits);
    double entry_value() const;

    // Arithmetic and stack keys.
  public:
    // What sets one two-operand key apart from the others.
    struct ArithmeticKey;

  private:
    void arithmetic_key(const ArithmeticKey& key);
    void add_key();
    void subtract_key();
    void multiply_key();
    void divide_key();
    // Y op X into X with the drop; false (after the error routine) when beyond a double.
    bool complete_binary(double result);
    // The end of a key that computed X: the display shows it and the next number lifts it.
    void show_result();
    void enter_key();
    void swap_key();
    void roll_down_key();
    void last_x_key();
    void clear_x_key();

    // Memories and display settings.
    void store_key();
    void recall_key();
    void complete_memory(int d);
    void complete_decimals(int d);
    void memories_key();
    void registers_key();
    void notation_key();
    void decimals_key();

    // Display.
    void display_change();
    // A click on the mantissa label: the registers window shows the X being typed
    // in exponent entry, which the hidden display cannot pass on.
    void mantissa_label_click();
    void redraw_registers();

    // Clipboard.
    void copy_key();
    void paste_key();

    // Keyboard.
    void enter_key_press(char32_t& ch);
    void enter_key_down(int& code);
    void compact_key();
    void toggle_keyboard_card_height();

    // Shutdown.
    void off_key();
    void exit_item();
    void enter_got_focus();

    // Calendar-mode work, filled in by the calendar.
    bool in_calendar_mode() const;
    void calendar_digit(int index);
    void calendar_enter();
    void calendar_swap();
    void calendar_last();
    void calendar_clear();
    void calendar_backspace();
    void calendar_change_sign();
    void calendar_show_recalled();
    void paste_date(const std::string& text);

    // Calendar mode: the "&CAL" and ":" keys, the date key, today's date.
  public:
    // The calendar layout on or off, as the "&CAL" key switches it.
    void calendar_mode_on();
    void calendar_mode_off();
    // The date key's work in calendar mode, after the key's own guard: the days
    // between the dates in X and Y, or the date some days after a date.
    void date_key();

  private:
    void bind_calendar_handlers();
    void calendar_key();
    void date_separator_key();
    // Appends key_text to a date or day count being typed; false after an error.
    bool calendar_entry_step();
    // The display while a date or day count is typed; a date shows `raw`.
    void show_calendar_entry(std::string_view raw);
    // X and the date parts of index 0 from entry_text as typed so far; false
    // after an error was shown (a day count beyond a double, an invalid date).
    bool read_calendar_entry();
    // Parses entry_text into index 2 and X; an invalid date shows its error.
    DateParse parse_entry_date(bool typing);
    // The date in X into the parts of index 0 and the display.
    void show_x_date(YearStyle style);
    // The error of a date computation that cannot be done.
    void date_fault();
    // Shows the error of a date that fails the checks of a typed one.
    bool refuse_wrong_date(const CalendarDate& d);
    void write_today();
    void today_timer();

    // Scientific functions and angle units.
  public:
    // Sets up the normal key layout: function keys shown with their designed
    // captions and sizes, calendar labels hidden, state 11, help by language.
    void set_up_normal_layout();
    // Switches the normal layout on from calendar mode or a restored state;
    // the angle unit follows radians.
    void normal_layout_on();
    // The steps of a one-key function, done in the key's own order, and the
    // row of such a key.
    enum class FnStep { CancelPrefix, SaveLastX, Check, Store };
    struct FnKey;

  private:
    void bind_function_handlers();
    void run_function_key(const FnKey& key);
    void power_key();
    void exp_key();
    void power_fault(const char* first_line, int number);
    void cancel_prefix();
    // A pending Mem or Ric sequence stops the first-bank keys; one started in
    // calendar mode returns to it. True when the key must do nothing more.
    bool sequence_guard();
    void first_bank_key(FunctionResult (*f)(double, double));
    void sine_key();
    void angle_unit_key();
    void second_bank_key(int index);
    // A trigonometric key's result into X, or its error.
    void show_trig_result(const FunctionResult& r);
    // The angle factor and the unit key's caption from radians.
    void apply_angle_unit();

    // Start-up and shutdown work kept by the settings and snapshot files.
    void apply_language();
    void apply_colour();
    void restore_snapshot();
    void write_colour_setting();
    // false when the file could not be written.
    bool write_exit_snapshot();

    // Wiring: the menus, the keys that open the companion windows and the
    // restoring of the windows from a state just read.
  public:
    // Brings this window and its companions into line with a state just read
    // (start-up with a snapshot, the load dialog).
    void restore_windows();

  private:
    void bind_wiring_handlers();
    void follow_language_help();
    void menu_prologue();
    void choose_colour(int scheme);
    void show_designed_colours();
    void choose_sound(SoundMode mode);
    void on_top_item();
    void save_on_exit_item();
    void choose_date_format(bool usa);
    void choose_language(Language language);
    void help_item();
    void bind_companion_keys();
    // The measures, complex, triangle and equation keys: each opens its window.
    void companion_key(void (*open)(Session&));
    void notepad_key();
    void save_key();
    void open_key();
    void take_display_texts();
    void cancel_memory_sequence();
    void show_companion(const char* name, bool shown, int dx, int dy);

    void key_sound();
    void focus_enter_key();
    // A key's usual first steps: the focus back to ENT, the calendar prologue, the key sound.
    void begin_key();
    std::optional<double> read_number(std::string_view text) const;
    std::string format(double v, const NumberPattern& pattern) const;

    Session& s_;
    CalcState& st_;
    // The display and the exponent labels, looked at by nearly every key.
    Control* visualizzatore_ = nullptr;
    Control* mantissa_ = nullptr;
    Control* esponente_ = nullptr;
    // A "CaS" during number entry: later digits keep the minus.
    bool entry_negative_ = false;
    bool unloaded_ = false;
};

// Shuts the program down as "OFF" does: the main window (its unload writes the
// settings and the snapshot), then the companion windows that are open.
void close_program(Session& s);

}  // namespace vexio::inline main_window
