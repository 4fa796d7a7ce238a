#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "equations/equation_state.h"
#include "equations/polynomial_roots.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline equations {

// Registers Form30 with the desktop. The window's record is created the first
// time the window opens and then kept by the registered factory until the
// program ends, so reopening the window keeps the roots and the chosen row.
void register_equation_window(Session& s);
// What the main window's "E&q" key does after its own prologue: loads the
// window when needed (at its designed place) and shows it.
void open_equation_window(Session& s);

// Form30: solves 0 = a + bx + cx² + dx³ + ex⁴ and offers the roots for copying
// and for the complex memories A to D.
class EquationWindow : public Form {
  public:
    EquationWindow(Session& s, EquationState& record);

    void load() override;
    void activate() override;
    void unload() override;
    // root_re(k), root_im(k) and root_polar(k) for xk (k = 1 to 4),
    // selected_root, root_count and equation_compact.
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    const EquationState& record() const { return r_; }
    Session& session() { return s_; }

  private:
    // The window's controls, one row each (equation_controls.cpp).
    static std::vector<ControlRow<EquationWindow>> control_rows();
    static const ControlTable<EquationWindow>& control_table();
    static const MenuTable<EquationWindow>& menu_table();
    static void add_root_rows(std::vector<ControlRow<EquationWindow>>& out);

    void wire_handlers();
    void compact_menu();
    void solve();
    void show_rows(int degree);
    void show_roots(const PolynomialRoots& roots);
    void report_failure(Failure failure);
    // A coefficient beyond the double range: the error, and its box to correct.
    void refuse_coefficient(std::size_t box);
    // The error sound and the failure's numbered message.
    void show_failure(Failure failure);
    void paste_into(int box);
    void copy_part(int row, bool imaginary);
    void choose_row(int row);
    void store_into(int letter);
    // Every key ends here: the focus back in the first coefficient box.
    void back_to_entry() { set_focus("Text1"); }

    Session& s_;
    EquationState& r_;
};

}  // namespace vexio::inline equations
