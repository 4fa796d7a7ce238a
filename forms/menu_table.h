#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/control_table.h"
#include "forms/texts.h"
#include "forms/tips.h"

namespace vexio::inline forms {

// One menu item of a window in one row: its name and caption as designed, its
// caption where that follows the language, its tip, and what choosing it does
// where the window binds that. W is the window's class.
template <class W>
struct MenuRow {
    std::string_view name;
    std::string_view caption;  // as designed; "-" for a separator
    Wording text;              // left empty when the caption reads the same in every language
    Wording tip;               // left empty for a separator
    bool checked = false;
    std::function<void(W& window)> choose;
    std::vector<MenuRow> items;
};

namespace menu_rows {

template <class W>
std::vector<MenuItem> items_of(std::span<const MenuRow<W>> rows) {
    std::vector<MenuItem> out;
    for (const MenuRow<W>& r : rows) {
        out.push_back({.name = std::string(r.name),
                       .caption = std::string(r.caption),
                       .checked = r.checked,
                       .items = items_of<W>(r.items)});
    }
    return out;
}

// Visits the rows depth first, each item before its sub-items.
template <class W, class F>
void each(std::span<const MenuRow<W>> rows, const F& visit) {
    for (const MenuRow<W>& r : rows) {
        visit(r);
        each<W>(r.items, visit);
    }
}

}  // namespace menu_rows

// A window's menu bar, left to right, with the text and tip tables read from
// it, built once and kept where it was built (the tables point into the rows).
template <class W>
struct MenuTable {
    explicit MenuTable(std::vector<MenuRow<W>> all) : rows(std::move(all)) {
        menu_rows::each<W>(rows, [this](const MenuRow<W>& r) {
            if (!control_rows::empty(r.text)) texts.push_back({TextKind::Menu, r.name, -1, r.text});
            if (!control_rows::empty(r.tip)) tips.push_back({r.name, menu_item, r.tip});
        });
    }
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;

    // The menu bar as designed.
    std::vector<MenuItem> items() const { return menu_rows::items_of<W>(rows); }

    std::vector<MenuRow<W>> rows;
    std::vector<Text> texts;
    std::vector<Tip> tips;
};

}  // namespace vexio::inline forms
