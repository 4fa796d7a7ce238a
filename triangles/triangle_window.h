#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "session/session.h"
#include "triangles/triangle_record.h"

namespace vexio::inline triangles {

// Form29: solves a plane triangle from three known values in one of five
// combinations, with its own angle unit; inputs come typed or pasted, results
// can be copied.
class TriangleWindow : public Form {
  public:
    explicit TriangleWindow(Session& s);

    void load() override;
    void activate() override;
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    const TriangleRecord& record() const { return rec_; }
    Session& session() { return s_; }

  private:
    // The window's controls, one row each (triangle_controls.cpp).
    static std::vector<ControlRow<TriangleWindow>> control_rows();
    static const ControlTable<TriangleWindow>& control_table();
    static const MenuTable<TriangleWindow>& menu_table();

    void wire_handlers();
    void compact_menu();
    void apply_texts();
    void lay_out_combination();
    void choose_combination(int combination);
    void toggle_unit();
    void compute();
    void mark_inputs(const InputMarks& marks);
    void show_results(const TriangleSolution& s);
    void paste_into(int input);
    void copy_result(int result);

    Session& s_;
    TriangleRecord rec_;
};

// Makes Form29 known to the session's desktop.
void register_triangle_window(Session& s);
// What the main window's triangle key does after its own prologue: loads the
// window when needed, places it beside the main window and shows it.
void open_triangle_window(Session& s);

}  // namespace vexio::inline triangles
