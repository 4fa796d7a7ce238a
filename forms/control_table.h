#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/texts.h"
#include "forms/tips.h"

namespace vexio::inline forms {

// For a window without a keyboard map of its own.
struct NoKeys {};

// Everything about one control of a window, in one row: the control as
// designed (name, array index, kind, place in twips, look and designed
// caption), its caption and tip in the three languages, and what a click on it
// (or a press of the mouse, a double click, a change of a list) does. A
// window's table of rows is the one place a control is described; its text and
// tip tables, its bindings and its keyboard map are read from it. W is the
// window's class; Key, where the window has a keyboard map, says which typed
// characters press the control and when.
template <class W, class Key = NoKeys>
struct ControlRow {
    Control control;
    Wording caption;  // left empty when the caption does not follow the language
    Wording tip;      // left empty for a control that needs none (a frame, a label)
    std::function<void(W& window, int index)> click;
    // For a key that acts as the mouse goes down rather than on the click.
    std::function<void(W& window, int index)> mouse_down;
    std::vector<Key> keys;
    // What a typed key does, when it is not what a click does.
    std::function<void(W& window, int index)> typed;
    // For lists: a double click, and a change of the path or drive shown.
    std::function<void(W& window, int index)> dbl_click;
    std::function<void(W& window, int index)> change;
};

// One entry of a keyboard map: characters and the row of the control they press.
template <class Key>
struct KeyedControl {
    Key key;
    std::string_view name;
    int index;
    std::size_t row;  // in the table's rows
};

namespace control_rows {

inline bool empty(const Wording& w) {
    return w.it.empty() && w.de.empty() && w.en.empty();
}

}  // namespace control_rows

// The rows' captions as a text table.
template <class W, class Key>
std::vector<Text> texts_of(std::span<const ControlRow<W, Key>> rows) {
    std::vector<Text> out;
    for (const ControlRow<W, Key>& r : rows) {
        if (!control_rows::empty(r.caption))
            out.push_back({TextKind::Caption, r.control.name, r.control.index, r.caption});
    }
    return out;
}

// The rows' tips as a tip table.
template <class W, class Key>
std::vector<Tip> tips_of(std::span<const ControlRow<W, Key>> rows) {
    std::vector<Tip> out;
    for (const ControlRow<W, Key>& r : rows) {
        if (!control_rows::empty(r.tip)) out.push_back({r.control.name, r.control.index, r.tip});
    }
    return out;
}

// The keyboard map of the rows: every row's keys in the rows' order.
template <class W, class Key>
std::vector<KeyedControl<Key>> keys_of(std::span<const ControlRow<W, Key>> rows) {
    std::vector<KeyedControl<Key>> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const Key& k : rows[i].keys)
            out.push_back({k, rows[i].control.name, rows[i].control.index, i});
    }
    return out;
}

// A window's rows with the text, tip and key tables read from them, built once
// and kept where it was built (the tables point into the rows).
template <class W, class Key = NoKeys>
struct ControlTable {
    using Row = ControlRow<W, Key>;

    ControlTable(Wording title, std::vector<Row> all)
        : rows(std::move(all)),
          texts(texts_of<W, Key>(rows)),
          tips(tips_of<W, Key>(rows)),
          keys(keys_of<W, Key>(rows)) {
        if (!control_rows::empty(title))
            texts.insert(texts.begin(), {TextKind::Title, {}, -1, title});
    }
    ControlTable(const ControlTable&) = delete;
    ControlTable& operator=(const ControlTable&) = delete;

    // What the key of a map entry does when typed.
    void press(W& window, const KeyedControl<Key>& entry) const {
        const Row& r = rows[entry.row];
        (r.typed ? r.typed : r.click)(window, entry.index);
    }

    std::vector<Row> rows;
    std::vector<Text> texts;
    std::vector<Tip> tips;
    std::vector<KeyedControl<Key>> keys;
};

}  // namespace vexio::inline forms
