#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_display.h"
#include "conversion/conversion_keys.h"
#include "conversion/conversion_state.h"
#include "conversion/number_base.h"
#include "conversion/units.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline conversion {

// The measures window "Form28": converts one number between two units of a
// category, with its own small number entry, and exchanges numbers with the
// main calculator's registers and memories and with the clipboard.
class ConversionWindow : public Form {
  public:
    explicit ConversionWindow(Session& s);

    void load() override;
    void activate() override;
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    const ConversionState& record() const { return st_; }
    Session& session() { return s_; }

  private:
    // The window's controls, one row each, with the characters that type them
    // (conversion_controls.cpp).
    static std::vector<ControlRow<ConversionWindow, ConversionKey>> control_rows();
    static const ControlTable<ConversionWindow, ConversionKey>& control_table();
    static const MenuTable<ConversionWindow>& menu_table();
    void compact_menu();
    friend std::span<const ConversionKeyEntry> conversion_key_map();

    // Categories and unit lists.
    void choose_category();
    void empty_unit_choices();
    void fill_lists();
    void choose_source();
    void choose_target();
    void select_row(std::string_view list, int row);
    void exchange_rows();

    // Entry.
    void digit(int index);
    void backspace();
    // The number typed so far into the input, or its refusal when it lies
    // beyond the double range.
    void take_typed_number();
    bool typed_beyond_range() const;
    void refuse_typed_number();
    void change_sign();
    void clear(bool sound);
    void toggle_decimals();

    // Compute and exchange.
    void compute();
    // The compute's conversion into both fields, before its entry ends.
    void convert();
    void convert_bases();
    void copy();
    void paste();
    void swap();
    void swap_bases();
    void recall_prefix();
    void store_prefix(bool sound);
    void register_key(int reg);

    // Window.
    void close_window(bool by_key);
    void apply_language();
    void key_press(char32_t& c);
    void key_down(int& code);
    void list_key_down(std::string_view list, int& code);

    // Helpers.
    Category category() const;
    // The unit a row of the lists shows, as they were last filled.
    std::optional<int> unit_in_row(int row) const;
    // The notation a chosen unit stands for in the numbers category.
    std::optional<NumberBase> base_of(const std::optional<int>& unit) const;
    bool base_source() const;  // a hexadecimal or binary source
    bool base_target() const;
    ConversionDisplay display() const;
    void show_input();
    void show_result();
    void show_echo();
    void clear_prefixes();
    void show(std::string_view name, int index, bool visible);

    Session& s_;
    ConversionState st_;
};

// Registers the window with the session's desktop.
void register_conversion_window(Session& s);

// What the main window's key does after its own prologue: loads the window
// when needed and shows it.
void open_conversion_window(Session& s);

// Closes the window without a sound (the main window's language switch).
void close_conversion_window(Session& s);

// The main window's side of the hand-shake after this window wrote X: call it
// when the main window's ENT key gets the focus, after redrawing the display.
// When X was written it sets measures_window_state back to Open and gives the
// focus back to this window; returns whether it did.
bool conversion_take_focus_back(Session& s);

}  // namespace vexio::inline conversion
