#include "forms/form.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "forms/texts.h"
#include "forms/tips.h"

namespace vexio {
namespace {

// A small window with a button array, a cancel key and a text box.
class Pad : public Form {
  public:
    Pad() : Form("Pad") {
        add({.name = "key", .index = 0, .kind = ControlKind::Button, .text = "&dec"});
        add({.name = "key", .index = 1, .kind = ControlKind::Button, .text = "Lo&g"});
        add({.name = "off", .kind = ControlKind::Button, .text = "OFF"});
        add({.name = "box", .kind = ControlKind::TextBox});
        cancel_control = "off";
        on("key").click = [this](int i) { log += "click" + std::to_string(i) + ";"; };
        on("off").click = [this](int) { log += "off;"; };
        on("box").key_press = [this](int, char32_t& c) {
            log += "press;";
            if (c == U'x') c = 0;
        };
        on("box").key_down = [this](int, int& code) { log += "down" + std::to_string(code) + ";"; };
        on("box").change = [this](int) { log += "change;"; };
        on("box").got_focus = [this](int) { log += "focus;"; };
    }
    void activate() override { log += "activate;"; }
    void watch(std::string_view name, std::function<void()> f) {
        on(name).change = [f](int) { f(); };
    }
    void on_item(std::string_view item) {
        on_menu(item, [this] { log += "item;"; });
    }
    std::string log;
};

TEST(Form, EscapePressesTheCancelKey) {
    Pad p;
    p.set_focus("box");
    p.log.clear();
    p.key({.code = keys::Escape});
    EXPECT_EQ(p.log, "off;");
}

TEST(Form, AltLetterPressesTheKeyWithThatMnemonic) {
    Pad p;
    p.key({.character = U'G', .alt = true});
    p.key({.character = U'd', .alt = true});
    EXPECT_EQ(p.log, "click1;click0;");
}

TEST(Form, AltWithoutALetterPressesNoKeyWithoutMnemonic) {
    Pad p;
    p.key({.alt = true});
    p.key({.code = keys::F2, .alt = true});
    EXPECT_EQ(p.log, "");
    EXPECT_EQ(p.mnemonic_control(0), nullptr);
}

TEST(Form, EnterAndSpacePressTheFocusedButton) {
    Pad p;
    p.set_focus("key", 1);
    p.key({.code = keys::Enter});
    p.key({.code = keys::Space, .character = U' '});
    EXPECT_EQ(p.log, "click1;click1;");
}

TEST(Form, KeyDownThenKeyPressAndSwallowing) {
    Pad p;
    p.set_focus("box");
    p.log.clear();
    EXPECT_EQ(p.key({.character = U'a'}), U'a');
    EXPECT_EQ(p.key({.character = U'x'}), 0u);
    p.key({.code = keys::Delete});
    p.key({.code = keys::Backspace});
    EXPECT_EQ(p.log, "press;press;down46;down8;press;");
}

TEST(Form, SetTextRunsChangeOnlyWhenTheTextDiffers) {
    Pad p;
    p.set_text("box", "1");
    p.set_text("box", "1");
    p.set_text("box", "2");
    EXPECT_EQ(p.log, "change;change;");
}

TEST(Form, HandlersReachControlsAddedBeforeOrAfterThem) {
    Pad p;
    // An element added to an array whose handlers exist, and a control whose handlers
    // come later, both take part in events on a control in hand.
    p.add({.name = "key", .index = 2, .kind = ControlKind::Button});
    p.click("key", 2);
    Control& late = p.add({.name = "late", .kind = ControlKind::Label});
    p.set_text(late, "a");
    int changes = 0;
    p.watch("late", [&] { ++changes; });
    p.set_text(late, "b");
    EXPECT_EQ(p.log, "click2;");
    EXPECT_EQ(changes, 1);
}

// A misspelt name in a binding or a text or tip table would leave a key dead or
// a caption unset without a word; the window refuses it when it is built.
TEST(Form, BindingsAndRowsThatNameNoControlOrItemAreRefused) {
    Pad p;
    p.menus() = {{.name = "file", .caption = "&File"}};
    const std::array<Text, 1> texts[] = {
        {{{TextKind::Caption, "kye", 0, {"a", "b", "c"}}}},
        {{{TextKind::Caption, "key", 7, {"a", "b", "c"}}}},
        {{{TextKind::Menu, "fiel", -1, {"a", "b", "c"}}}},
    };
    for (const auto& rows : texts)
        EXPECT_THROW(apply_texts(p, rows, Language::English), std::logic_error) << rows[0].name;
    const std::array<Tip, 1> tips[] = {
        {{{"of", -1, {"a", "b", "c"}}}},
        {{{"key", -1, {"a", "b", "c"}}}},
        {{{"fiel", menu_item, {"a", "b", "c"}}}},
    };
    for (const auto& rows : tips)
        EXPECT_THROW(apply_tips(p, rows, Language::English), std::logic_error) << rows[0].name;
    EXPECT_THROW(p.watch("bx", [] {}), std::logic_error);
    EXPECT_THROW(p.on_item("fiel"), std::logic_error);

    // The names spelt right are taken.
    apply_texts(p, std::array<Text, 1>{{{TextKind::Caption, "key", 1, {"a", "b", "c"}}}},
                Language::English);
    apply_tips(p, std::array<Tip, 1>{{{"file", menu_item, {"a", "b", "c"}}}}, Language::German);
    p.on_item("file");
    p.menu_click("file");
    EXPECT_EQ(p.ctl("key", 1).text, "c");
    EXPECT_EQ(p.menu("file").tip, "b");
    EXPECT_EQ(p.log, "item;");
}

// A window whose controls are rows of one table: each row gives the control,
// its caption and tip in the languages, its handlers and the characters that
// type it; the window's text, tip and key tables are read from the rows.
struct TypedKey {
    std::u32string_view chars;
};

class RowPad : public Form {
  public:
    RowPad() : Form("RowPad") { add_rows(table()); }

    static const ControlTable<RowPad, TypedKey>& table() {
        static const ControlTable<RowPad, TypedKey> rows(
            {"Conti", "Rechnen", "Sums"},
            {
                {.control = {.name = "label", .kind = ControlKind::Label, .text = "fixed"}},
                {.control = {.name = "digit", .index = 0, .kind = ControlKind::Button, .text = "0"},
                 .tip = {"Cifra 0", "Ziffer 0", "Digit 0"},
                 .click = [](RowPad& p, int i) { p.log += "digit" + std::to_string(i) + ";"; },
                 .keys = {{U"0"}}},
                {.control = {.name = "digit", .index = 1, .kind = ControlKind::Button, .text = "1"},
                 .click = [](RowPad& p, int i) { p.log += "digit" + std::to_string(i) + ";"; },
                 .keys = {{U"1"}}},
                {.control = {.name = "store", .kind = ControlKind::Button, .text = "Mem"},
                 .caption = {"Mem", "Sto", "Sto"},
                 .mouse_down = [](RowPad& p, int) { p.log += "down;"; },
                 .keys = {{U"m"}},
                 .typed = [](RowPad& p, int) { p.log += "typed;"; }},
            });
        return rows;
    }
    std::string log;
};

TEST(Form, AWindowBuiltFromRowsTakesEverythingFromThem) {
    RowPad p;
    ASSERT_EQ(p.controls().size(), 4u);
    EXPECT_EQ(p.controls()[2].name, "digit");
    EXPECT_EQ(p.controls()[2].index, 1);

    apply_texts(p, Language::German);
    apply_tips(p, Language::English);
    EXPECT_EQ(p.caption, "Rechnen");
    EXPECT_EQ(p.ctl("store").text, "Sto");
    EXPECT_EQ(p.ctl("label").text, "fixed");
    EXPECT_EQ(p.ctl("digit", 0).tip, "Digit 0");
    EXPECT_EQ(p.ctl("digit", 1).tip, "");

    p.click("digit", 1);
    p.mouse_down("store");
    p.click("store");
    EXPECT_EQ(p.log, "digit1;down;");

    p.log.clear();
    const auto& keys = RowPad::table().keys;
    ASSERT_EQ(keys.size(), 3u);
    for (const auto& k : keys)
        RowPad::table().press(p, k);
    EXPECT_EQ(p.log, "digit0;digit1;typed;");
    EXPECT_EQ(keys[2].name, "store");
}

// A list's row binds its double click and its change as well: a dialog opens a
// folder on the one and follows a path set by the user on the other.
class ListPad : public Form {
  public:
    ListPad() : Form("ListPad") {
        static const ControlTable<ListPad> rows(
            {},
            {
                {.control = {.name = "folders", .kind = ControlKind::DirList},
                 .click = [](ListPad& p, int) { p.log += "click;"; },
                 .dbl_click = [](ListPad& p, int) { p.log += "open;"; },
                 .change = [](ListPad& p, int) { p.log += "path " + p.ctl("folders").text + ";"; }},
            });
        add_rows(rows);
    }
    std::string log;
};

TEST(Form, AListRowBindsItsDoubleClickAndChange) {
    ListPad p;
    p.click("folders");
    p.dbl_click("folders");
    p.user_text("folders", -1, "/tmp");
    p.set_text("folders", "/tmp");  // unchanged: no second change
    EXPECT_EQ(p.log, "click;open;path /tmp;");
}

// A menu bar from rows: items nest as the rows do, a caption follows the
// language only where the row gives one, and each row that says what choosing
// it does is bound, also below the top level.
class MenuPad : public Form {
  public:
    MenuPad() : Form("MenuPad") { add_menus(table()); }

    static const MenuTable<MenuPad>& table() {
        static const MenuTable<MenuPad> rows({
            {.name = "file",
             .caption = "&File",
             .tip = {"Archivio", "Datei", "File"},
             .items = {{.name = "open",
                        .caption = "&Apri",
                        .text = {"&Apri", "Ö&ffnen", "&Open"},
                        .choose = [](MenuPad& p) { p.log += "open;"; }},
                       {.name = "sep", .caption = "-"},
                       {.name = "wrap",
                        .caption = "A &capo",
                        .tip = {"A capo", "Umbruch", "Wrap"},
                        .checked = true,
                        .choose = [](MenuPad& p) { p.log += "wrap;"; }}}},
            {.name = "about", .caption = "&?", .choose = [](MenuPad& p) { p.log += "about;"; }},
        });
        return rows;
    }
    std::string log;
};

TEST(Form, AMenuBarBuiltFromRowsTakesEverythingFromThem) {
    MenuPad p;
    ASSERT_EQ(p.menus().size(), 2u);
    ASSERT_EQ(p.menus()[0].items.size(), 3u);
    EXPECT_TRUE(p.menus()[0].items[1].separator());
    EXPECT_TRUE(p.menu("wrap").checked);
    EXPECT_FALSE(p.menu("open").checked);

    apply_texts(p, Language::English);
    apply_tips(p, Language::German);
    EXPECT_EQ(p.menu("open").caption, "&Open");
    EXPECT_EQ(p.menu("file").caption, "&File");
    EXPECT_EQ(p.menu("wrap").caption, "A &capo");
    EXPECT_EQ(p.menu("wrap").tip, "Umbruch");
    EXPECT_EQ(p.menu("open").tip, "");

    for (const char* item : {"file", "sep", "open", "wrap", "about"})
        p.menu_click(item);
    EXPECT_EQ(p.log, "open;wrap;about;");
    EXPECT_FALSE(p.has_menu_handler("file"));
    EXPECT_TRUE(p.has_menu_handler("wrap"));
}

TEST(Form, MnemonicHelpers) {
    EXPECT_EQ(mnemonic_of("Lo&g"), U'g');
    EXPECT_EQ(mnemonic_of("&CAL"), U'c');
    EXPECT_EQ(mnemonic_of("a&&b"), 0u);
    EXPECT_EQ(strip_mnemonic("/&\\"), "/\\");
    EXPECT_EQ(strip_mnemonic("a&&b"), "a&b");
}

TEST(Desktop, ActivationRunsOnceAndGivesFocusBack) {
    Desktop d;
    d.register_form("Pad", [] { return std::make_unique<Pad>(); });
    auto& p = d.form_as<Pad>("Pad");
    p.set_focus("box");
    p.log.clear();
    d.show(p);
    d.activate(p);
    EXPECT_EQ(p.log, "activate;focus;");
}

TEST(Desktop, ModalContinuationRunsWhenTheDialogCloses) {
    Desktop d;
    d.register_form("Pad", [] { return std::make_unique<Pad>(); });
    int closed = 0;
    d.show_modal(d.form("Pad"), [&] { ++closed; });
    EXPECT_EQ(d.modal(), d.loaded("Pad"));
    EXPECT_TRUE(d.unload(d.form("Pad")));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(d.modal(), nullptr);
    EXPECT_TRUE(d.finished());
}

// A second window under a taken name would be ignored, and whoever registered it would drive
// the first one believing it theirs.
TEST(Desktop, ANameIsRegisteredOnlyOnce) {
    Desktop d;
    d.register_form("Pad", [] { return std::make_unique<Pad>(); });
    EXPECT_THROW(d.register_form("Pad", [] { return std::make_unique<Form>("Pad"); }),
                 std::logic_error);
    EXPECT_EQ(d.registered(), std::vector<std::string>{"Pad"});
    EXPECT_NE(dynamic_cast<Pad*>(&d.form("Pad")), nullptr);
}

// Which window each belongs to, for the window manager to keep it with that one: a dialog its
// opener (the main window when nothing was active), every other window the main window.
TEST(Desktop, WindowsBelongToTheirOpenerOrTheMainWindow) {
    Desktop d;
    for (const char* name : {"main", "side", "dialog", "box"}) {
        d.register_form(name, [name] { return std::make_unique<Form>(name); });
    }
    Form& main = d.form("main");
    Form& side = d.form("side");
    d.show(main);
    d.show(side);
    EXPECT_EQ(d.owner(main), nullptr);
    EXPECT_EQ(d.owner(side), &main);

    Form& dialog = d.form("dialog");
    d.show_modal(dialog, [] {});
    Form& box = d.form("box");
    d.show_modal(box, [] {});
    EXPECT_EQ(d.owner(dialog), &side);
    EXPECT_EQ(d.owner(box), &dialog);

    // A dialog whose opener has gone stays with the main window.
    d.unload(box);
    d.unload(side);
    EXPECT_EQ(d.owner(dialog), &main);
}

TEST(Form, PlacedOverAnotherWindowCentredOnItAndOnTheScreen) {
    Form under("under"), w("w");
    under.left = 1000, under.top = 2000, under.width = 3000, under.height = 4000;
    w.width = 1000, w.height = 1000;
    place_over(w, under);
    EXPECT_EQ(w.left, 2000);
    EXPECT_EQ(w.top, 3500);
    w.width = 6000;
    place_over(w, under);
    EXPECT_EQ(w.left, 0);
}

}  // namespace
}  // namespace vexio
