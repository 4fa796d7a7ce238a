#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/effects.h"
#include "engine/key.h"
#include "engine/key_engine.h"
#include "forms/form.h"
#include "forms/window_frame.h"
#include "main_window/keyboard_map.h"
#include "session/session.h"

namespace vexio::inline main_window {

// The main window: the key pad with its display, as a form model. The controls
// keep their designed names; the calculator's keys are bound to the key engine,
// whose effects the window renders, and the keyboard reaches the same keys.
// Focus, sounds and the other windows are the window's own.
class MainWindow : public Form {
  public:
    explicit MainWindow(Session& s);

    void load() override;
    void activate() override;
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    // The main display formatter: X into visualizzatore; clears entry_overflow.
    void format_x();

    // 1 while a restored display text must not redraw the registers window.
    int display_restore = 0;
    // The help page that F1 opens for this program.
    std::string help_file = "vexio.hlp";

    // Heights of the window's client area in twips: the full key pad and the display only.
    static constexpr int kFullHeight = client_height(6915, true);
    static constexpr int kCompactHeight = client_height(1660, true);

    // The window described once: a row per control (place, look, captions,
    // tip, keyboard keys and what a click does) and a row per menu item; the
    // window's text, tip and keyboard tables are read from them.
    static const ControlTable<MainWindow, KeyboardKey>& control_table();
    static const MenuTable<MainWindow>& menu_table();

  private:
    static std::vector<ControlRow<MainWindow, KeyboardKey>> control_rows();
    void build_layout();
    void bind_handlers();

    // A key of the calculator: the focus to ENT, then the engine with the key's
    // inputs, then its effects rendered in order.
    void press(Key key, int index = -1);
    // The display and the captions the keys read, as the controls show them.
    Display display() const;
    void render(const Effects& effects);
    void render(const Effect& effect);

    // Display.
    void display_change();
    // A click on the mantissa label: the registers window shows the X being typed
    // in exponent entry, which the hidden display cannot pass on.
    void mantissa_label_click();
    void redraw_registers();

    // Keyboard.
    void enter_key_press(char32_t& ch);
    void enter_key_down(int& code);
    void compact_key();
    void toggle_keyboard_card_height();

    // Shutdown.
    void off_key();
    void exit_item();
    void enter_got_focus();

    // Calendar mode: the layout, today's date.
  public:
    // The calendar layout on, as the "&CAL" key switches it.
    void calendar_mode_on();

  private:
    void bind_calendar_handlers();
    // The controls of each layout once the record has switched.
    void show_calendar_layout();
    void show_normal_layout();
    void write_today();
    void today_timer();

    // The normal layout and the angle unit.
  public:
    // Sets up the normal key layout: function keys shown with their designed
    // captions and sizes, calendar labels hidden, state 11, help by language.
    void set_up_normal_layout();
    // Switches the normal layout on from calendar mode or a restored state;
    // the angle unit follows radians.
    void normal_layout_on();

  private:
    // Gives a lone key back its designed caption and width, which the layouts change.
    void show_as_designed(std::string_view key);
    // The angle factor and the unit key's caption from radians.
    void apply_angle_unit();

    // Start-up and shutdown work kept by the settings and snapshot files.
    void apply_language();
    void apply_colour();
    void restore_snapshot();
    void write_colour_setting();
    // false when the file could not be written.
    bool write_exit_snapshot();

    // Wiring: the menus and the restoring of the windows from a state just read.
  public:
    // Brings this window and its companions into line with a state just read
    // (start-up with a snapshot, the load dialog).
    void restore_windows();

  private:
    void follow_language_help();
    void choose_colour(int scheme);
    void show_designed_colours();
    void on_top_item();
    void save_on_exit_item();
    void choose_date_format(bool usa);
    void choose_language(Language language);
    void help_item();
    void take_display_texts();
    void show_companion(const char* name, bool shown, int dx, int dy);

    void key_sound();
    void focus_enter_key();

    Session& s_;
    CalcState& st_;
    KeyEngine engine_;
    // The controls the engine's display parts stand for, in the order of Part.
    std::array<Control*, kPartCount> parts_{};
    // The display and the exponent labels, as the snapshot keeps them.
    Control* visualizzatore_ = nullptr;
    Control* mantissa_ = nullptr;
    Control* esponente_ = nullptr;
    bool unloaded_ = false;
};

// Shuts the program down as "OFF" does: the main window (its unload writes the
// settings and the snapshot), then the companion windows that are open.
void close_program(Session& s);

}  // namespace vexio::inline main_window
