#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/control.h"
#include "forms/control_table.h"
#include "forms/menu_table.h"
#include "forms/texts.h"
#include "forms/tips.h"

namespace vexio::inline forms {

class Desktop;

// Key codes of key-down events, as the Windows virtual-key numbers the
// handlers compare with.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
}  // namespace keys

// A key as the user presses it: a key code (0 when the key is only a
// character), the character it types (0 when none) and the Alt modifier.
struct KeyStroke {
    int code = 0;
    char32_t character = 0;
    bool alt = false;
};

// Handlers of one control (or of every element of a control array); each
// receives the array index (-1 outside an array).
struct ControlHandlers {
    std::function<void(int)> click;
    std::function<void(int)> dbl_click;
    std::function<void(int)> mouse_down;
    std::function<void(int, char32_t&)> key_press;  // set the character to 0 to swallow it
    std::function<void(int, int& code)> key_down;   // set the code to 0 to swallow it
    std::function<void(int)> change;                // text changed, by the user or the program
    std::function<void(int)> got_focus;
    std::function<void(int)> lost_focus;
    std::function<void(int)> timer;
};

// A window as a plain object: its controls and menus as data and one handler
// per control event. The Qt host and vexio-script both drive windows only
// through the public event entry points below.
class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    // Window properties (twips).
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
    bool resizable = false;
    bool close_box = true;
    bool minimize_box = true;
    bool topmost = false;
    std::optional<Rgb> back;
    std::string cancel_control;   // pressed by Escape
    std::string default_control;  // pressed by Enter when the focus is not on a button
    bool busy_cursor = false;
    // The window's tip tables, applied in order by apply_tips() (forms/tips.h).
    std::vector<std::span<const Tip>> tips;
    // The window's caption tables, applied in order by apply_texts() (forms/texts.h).
    std::vector<std::span<const Text>> text_tables;

    // Controls and menus.
    Control& add(Control c);
    Control& ctl(std::string_view control_name, int index = -1);
    const Control& ctl(std::string_view control_name, int index = -1) const;
    Control* find(std::string_view control_name, int index = -1);
    const std::deque<Control>& controls() const { return controls_; }
    std::vector<MenuItem>& menus() { return menus_; }
    const std::vector<MenuItem>& menus() const { return menus_; }
    MenuItem& menu(std::string_view item_name);
    MenuItem* find_menu(std::string_view item_name);

    // Sets a control's text and runs its change handler when the text differs.
    void set_text(std::string_view control_name, int index, std::string_view text);
    void set_text(std::string_view control_name, std::string_view text) {
        set_text(control_name, -1, text);
    }
    // The same for a control of this window already in hand.
    void set_text(Control& c, std::string_view text);

    // Keyboard focus inside this window; runs lost and got focus handlers when it moves.
    void set_focus(std::string_view control_name, int index = -1);
    const std::string& focus_name() const { return focus_name_; }
    int focus_index() const { return focus_index_; }

    // Event entry points for the hosts.
    void click(std::string_view control_name, int index = -1);
    void dbl_click(std::string_view control_name, int index = -1);
    void mouse_down(std::string_view control_name, int index = -1);
    // A key on the focused control: the window's own keys (Escape, Enter on a
    // list's chosen entry as its double click, Enter, Space, Alt+letter), then
    // key down, then the character as a key press.
    // Returns the character left after the handlers (0 when swallowed) so a
    // host can let a text box insert it.
    char32_t key(const KeyStroke& stroke);
    // As key(); code_kept tells whether the key code survived the window's own
    // keys and the key-down handler, so a host can let a widget act on keys
    // that type nothing (arrows, Delete, Tab).
    char32_t key(const KeyStroke& stroke, bool& code_kept);
    // The user replaced a text box's text (one change).
    void user_text(std::string_view control_name, int index, std::string text);
    // The user chose an entry of a list or combo box.
    void pick(std::string_view control_name, int index, int item);
    void menu_click(std::string_view item_name);
    // The key that Alt with this letter presses, if any: the keys' access
    // letters come before the menu titles' when both use one letter.
    const Control* mnemonic_control(char32_t letter) const;
    // Whether choosing the menu item runs a handler (a menu title may run one when it opens).
    bool has_menu_handler(std::string_view item_name) const;
    void tick(std::string_view control_name, int index = -1);

    // Window events, run by the Desktop.
    virtual void load() {}
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void resize() {}
    // Return false to refuse closing by the window's own close command.
    virtual bool query_unload() { return true; }
    virtual void unload() {}

    Desktop* desktop() const { return desktop_; }

    // A field of the window's own record by its field name, as vexio-script's
    // `state` prints it (a double as %.17g, an integer in decimal, a text as it
    // is); nothing when the window has no such field.
    virtual std::optional<std::string> state_field(std::string_view field, int index) const {
        (void)field;
        (void)index;
        return std::nullopt;
    }

  protected:
    ControlHandlers& on(std::string_view control_name);
    void on_menu(std::string_view item_name, std::function<void()> handler);
    // Adds the table's controls in order, binds each row's handlers and lists the
    // table's texts and tips first among the window's tables. W is the window's
    // own class; the rows of one control array all bind the same handlers.
    template <class W, class Key>
    void add_rows(const ControlTable<W, Key>& table);
    // Puts up the table's menu bar, binds each item's choice and lists the
    // table's texts and tips after the window's others. W is the window's own
    // class.
    template <class W>
    void add_menus(const MenuTable<W>& table);

  private:
    friend class Desktop;
    ControlHandlers* handlers(std::string_view control_name);
    bool press_mnemonic(char32_t letter);

    std::string name_;
    std::deque<Control> controls_;
    // Name lookups take a string_view without building a string: they run on
    // every key press, several times over.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    template <class T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    // Positions in controls_ by name, then by array index + 1 (slot 0 for a lone control).
    NameMap<std::vector<std::size_t>> control_index_;
    std::vector<MenuItem> menus_;
    NameMap<ControlHandlers> handlers_;
    NameMap<std::function<void()>> menu_handlers_;
    std::string focus_name_;
    int focus_index_ = -1;
    Desktop* desktop_ = nullptr;
};

template <class W, class Key>
void Form::add_rows(const ControlTable<W, Key>& table) {
    for (const ControlRow<W, Key>& row : table.rows) {
        add(row.control);
        const auto bind = [this](const std::function<void(W&, int)>& handler) {
            return [this, &handler](int index) { handler(static_cast<W&>(*this), index); };
        };
        if (row.click) on(row.control.name).click = bind(row.click);
        if (row.mouse_down) on(row.control.name).mouse_down = bind(row.mouse_down);
        if (row.dbl_click) on(row.control.name).dbl_click = bind(row.dbl_click);
        if (row.change) on(row.control.name).change = bind(row.change);
    }
    text_tables.insert(text_tables.begin(), table.texts);
    tips.insert(tips.begin(), table.tips);
}

template <class W>
void Form::add_menus(const MenuTable<W>& table) {
    menus_ = table.items();
    menu_rows::each<W>(table.rows, [this](const MenuRow<W>& row) {
        if (row.choose)
            on_menu(row.name, [this, &choose = row.choose] { choose(static_cast<W&>(*this)); });
    });
    text_tables.push_back(table.texts);
    tips.push_back(table.tips);
}

// A table row or binding that names no control or menu item of the window is a
// fault in the program: thrown as std::logic_error when the window is built or
// its texts applied, so that a test loading every window finds it.
[[noreturn]] void missing_name(const Form& form, std::string_view what, std::string_view name,
                               int index = -1);

// Centres w over the window `under`, kept off the screen's left and top edges.
void place_over(Form& w, const Form& under);

// The letter after a single "&" in a caption ("Lo&g" gives 'g'), lower-cased; 0 when none.
char32_t mnemonic_of(std::string_view caption);
// A caption without its "&" markers ("&&" stays one "&").
std::string strip_mnemonic(std::string_view caption);

}  // namespace vexio::inline forms
