#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "complex/complex_functions.h"
#include "complex/complex_state.h"
#include "complex/entry_texts.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline complex {

// Registers Form31 with the desktop. The window's record is created the first
// time the window opens and then kept by the registered factory until the
// program ends, so reopening the window keeps its stack and entry texts.
void register_complex_window(Session& s);
// Loads, places and shows the complex window (what the main window's key does
// after its own prologue).
void open_complex_window(Session& s);

// Form31, the complex-number stack calculator.
class ComplexWindow : public Form {
  public:
    ComplexWindow(Session& s, ComplexCalcState& record);

    void load() override;
    void activate() override;
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    const ComplexCalcState& record() const { return r_; }
    Session& session() { return s_; }

  private:
    // Shared procedures of the keys.
    PolarValue& x() { return r_.complex_stack[0]; }
    EntryTexts texts() const;
    void set_texts(const EntryTexts& t);
    void complete_entry();
    void show_entry();
    void show_texts();
    void show_entry_form();
    void refresh_stack();
    void name_stack_values();
    void lift_stack();
    void drop_stack();
    void return_to_entry();
    void raise_complex_error(ComplexErrorCode code);
    void write(std::string_view control, std::string text);
    std::string formatted(double v) const;
    // Whether the box may take the text: neither it nor the modulus it gives
    // lies beyond the double range.
    bool takes_text(std::string_view box, const std::string& text) const;
    const char* first_box() const;

    // Handlers.
    // The window's controls, one row each (complex_controls.cpp).
    static std::vector<ControlRow<ComplexWindow>> control_rows();
    static const ControlTable<ComplexWindow>& control_table();
    static const MenuTable<ComplexWindow>& menu_table();

    void wire_handlers();
    void box_changed(std::string_view box);
    void box_focused(std::string_view box);
    void operation_key(Operation op);
    void function_key(int index);
    void enter_key();
    void swap_key();
    void roll_down_key();
    void last_x_key();
    void clear_display_key();
    void entry_form_key(EntryForm form);
    void memory_letter(int letter);
    void copy_key(int which);
    void paste_key(int which);
    void small_layout_key();
    void alternate_keys_key();
    void compact_menu();

    Session& s_;
    ComplexCalcState& r_;
};

}  // namespace vexio::inline complex
