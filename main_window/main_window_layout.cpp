// The main window as designed: every control and menu as a row of data.
#include <array>
#include <string_view>

#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

// Shared by visualizzatore, mantissa and esponente, which take turns in the same place.
constexpr FontSpec kDisplayFont{.size = 9.75, .bold = true};
constexpr Rgb kPaleYellow = rgb(0xFFFF80);

// A key of the frame Frame1; 495 × 280 twips unless the row says otherwise.
struct KeyRow {
    // Name and index together identify a key. The handlers and the ctl calls use the same strings,
    // so a renamed row must be renamed there too.
    std::string_view name;
    // -1 marks a key that stands alone. Keys sharing a name count from 0, and their click handler
    // receives this number: command2 passes it to second_bank_key, so the index, not the place in
    // the table, decides what is computed.
    int index;
    // An & marks the access key. For Command1 the caption is also input: number_entry appends it
    // to the typed text, so changing it changes what the key enters.
    std::string_view caption;
    // Measured inside Frame1, which itself starts at left 10 and top 1000 in the window.
    int left, top;
    // Rows are filled by position, so one that sets the font or visible must also spell out width
    // and height, as the row of punti does.
    int width = 495, height = 280;
    FontSpec font = {};
    bool visible = true;
};

constexpr FontSpec kBold{.bold = true};
constexpr FontSpec kBold12{.size = 12, .bold = true};
constexpr FontSpec kLarge{.size = 13.5};
constexpr FontSpec kLargeBold{.size = 13.5, .bold = true};
constexpr FontSpec kUnderlined{.underline = true};

// Rows from the top of the frame, keys left to right.
const std::array kKeys = std::to_array<KeyRow>({
    {"numero_periodi", -1, "sen", 135, 195},
    {"interesse", -1, "cos", 735, 195},
    {"valore_attuale", -1, "tan", 1335, 195},
    {"command2", 8, "Cta", 1935, 180},
    {"command2", 12, "Sec", 2535, 180},
    {"command2", 16, "Csc", 3135, 180},
    {"triangoli", -1, "/&\\", 3735, 180, 470, 375, kUnderlined},

    {"command2", 0, "aSe", 135, 540},
    {"command2", 3, "aCo", 735, 540},
    {"movimenti_periodici", -1, "at", 1335, 540},
    {"command2", 9, "aCt", 1935, 540},
    {"command2", 13, "aSc", 2535, 540},
    {"command2", 17, "aCsc", 3135, 540},
    {"valore_futuro", -1, "rad", 3735, 600, 495, 375},

    {"command2", 1, "hSe", 135, 900},
    {"command2", 4, "hCo", 735, 900},
    {"command2", 6, "hTa", 1335, 900},
    {"command2", 10, "hCt", 1935, 900},
    {"command2", 14, "hSc", 2535, 900},
    {"command2", 18, "hCs", 3135, 900},
    {"finest_data", -1, "&CAL", 3735, 1020, 495, 375},

    {"command2", 2, "haS", 135, 1260},
    {"command2", 5, "haC", 735, 1260},
    {"command2", 7, "haT", 1335, 1260},
    {"command2", 11, "haCt", 1935, 1260},
    {"command2", 15, "haSc", 2535, 1260},
    {"command2", 19, "haCs", 3135, 1260},
    {"Misure", -1, "M&IS", 3735, 1440, 495, 375},

    {"potenza", -1, "&y^x", 135, 1680},
    {"epotenza", -1, "&e^x", 735, 1680},
    {"radice", -1, "/¯&x", 1335, 1680},
    {"logare", -1, "L&n", 1935, 1680},
    {"logar10", -1, "Lo&g", 2535, 1680},
    {"percentuale", -1, "%", 3135, 1680},

    {"off", -1, "OFF", 135, 2025, 495, 320},
    {"last", -1, "ULT", 735, 2025, 495, 320},
    {"inverso", -1, "1&/x", 1335, 2025},
    {"eex", -1, "SCI", 1935, 2025},
    {"perctot", -1, "%T", 2535, 2025},
    {"diffperc", -1, "D%", 3135, 2025},

    {"sto", -1, "Mem", 135, 2340, 495, 320},
    {"rcl", -1, "Ric", 735, 2340, 495, 320},
    {"giu", -1, "GIU", 1305, 2340, 555, 320},
    {"x_y", -1, "x-y", 1935, 2340, 495, 320},
    {"copia", -1, "copia", 2775, 2400, 735, 255},
    {"decimali", -1, "&dec", 3735, 2340, 495, 375},

    {"incolla", -1, "incolla", 2775, 2715, 735, 255},

    {"Command1", 7, "7", 135, 2820, 375, 375},
    {"Command1", 8, "8", 615, 2820, 375, 375},
    {"Command1", 9, "9", 1095, 2820, 375, 375},
    {"divisione", -1, "/", 1695, 2820, 375, 375, kBold},
    {"funzioni", -1, "E&q", 2175, 2820, 495, 375},
    {"esp", -1, "esp", 3735, 2820, 495, 375},

    {"clx", -1, "Can", 2775, 3060, 735, 400},

    {"Command1", 4, "4", 135, 3300, 375, 375},
    {"Command1", 5, "5", 615, 3300, 375, 375},
    {"Command1", 6, "6", 1095, 3300, 375, 375},
    {"moltiplicazione", -1, "X", 1695, 3300, 375, 375, kBold},
    {"complessi", -1, "C&V", 2175, 3300, 510, 375},
    {"memorie", -1, "&mem", 3735, 3300, 495, 375},

    {"entra", -1, "ENT", 2775, 3540, 615, 1065},

    {"Command1", 1, "1", 135, 3780, 375, 375},
    {"Command1", 2, "2", 615, 3780, 375, 375},
    {"Command1", 3, "3", 1095, 3780, 375, 375},
    {"addizione", -1, "+", 1695, 3780, 375, 375, kBold12},
    {"intero", -1, "int", 2175, 3780, 420, 375},
    {"regist", -1, "&reg", 3735, 3780, 495, 375},

    {"Command1", 0, "0", 135, 4260, 375, 375},
    {"Command1", 10, ",", 615, 4260, 375, 375, kLarge},
    {"CancUno", -1, "<---", 1095, 4260, 375, 375},
    {"sottrazione", -1, "-", 1695, 4260, 375, 375, kLarge},
    {"frazionario", -1, "fra", 2175, 4260, 420, 375},
    {"note", -1, "n&ote", 3735, 4260, 495, 375},

    {"Command1", 11, "00", 135, 4740, 495, 375},
    {"Command1", 12, "000", 735, 4740, 735, 375},
    {"chx", -1, "CaS", 1575, 4740, 495, 375},
    {"c_gra", -1, "c.gra", 2175, 4680, 510, 220},
    {"c_rad", -1, "c.rad", 2175, 4935, 510, 220},
    {"punti", -1, ":", 2175, 4740, 375, 375, kLargeBold, false},
    {"carica", -1, "apri", 2775, 4740, 615, 375},
    {"salva", -1, "salva", 3615, 4740, 615, 375},
});

}  // namespace

// Creates the controls that the other methods look up by name, so it has to run before any of
// them. Sizes are in twips, and the keys come from kKeys.
void MainWindow::build_layout() {
    caption = "Vexio";
    width = 4380;
    // The window opens at full height; compact_key switches between this and kCompactHeight.
    height = kFullHeight;
    resizable = false;
    // Refers to a row of kKeys by its name.
    cancel_control = "off";

    // The yellow strip at the top; Label1 lies behind the others.
    add({.name = "Label1",
         .left = 0,
         .top = 0,
         .width = 4380,
         .height = 1100,
         .back = rgb(0xFFFF00)});
    add({.name = "indica",
         .text = "E",
         .left = 75,
         .top = 0,
         .width = 255,
         .height = 225,
         .back = kPaleYellow,
         .fore = rgb(0x800000),
         .alignment = Alignment::Centre});
    // Adjoins indica: 75 + 255 = 330. It starts hidden.
    add({.name = "slv",
         .text = "S",
         .left = 330,
         .top = 0,
         .width = 255,
         .height = 225,
         .visible = false,
         .back = kPaleYellow,
         .fore = rgb(0x008000),
         .alignment = Alignment::Centre});
    // ENT holds the keyboard focus at all times, so Tab must not carry it to another key,
    // where typing would do nothing.
    add({.name = "piccolo",
         .kind = ControlKind::Button,
         .left = 3585,
         .top = 15,
         .width = 160,
         .height = 195,
         .tab_stop = false});
    // The main display covers 105 to 3810. The exponent entry labels lie over the same strip, so
    // start_exponent_entry hides this one when it shows them.
    add({.name = "visualizzatore",
         .left = 105,
         .top = 240,
         .width = 3705,
         .height = 375,
         .font = kDisplayFont,
         .alignment = Alignment::Right,
         .border = true});
    // The three exponent labels join edge to edge: 105 + 2820 = 2925 is the left of indicatore,
    // and 2925 + 240 = 3165 is the left of esponente, which ends at 3780. A change of one width
    // means moving its neighbours.
    add({.name = "mantissa",
         .left = 105,
         .top = 240,
         .width = 2820,
         .height = 375,
         .visible = false,
         .font = kDisplayFont,
         .alignment = Alignment::Right,
         .border = true});
    // Its text stays fixed; exponent entry only switches its visibility.
    add({.name = "indicatore",
         .text = "E",
         .left = 2925,
         .top = 345,
         .width = 240,
         .height = 255,
         .visible = false,
         .back = kPaleYellow,
         .alignment = Alignment::Centre});
    // Starts without text; start_exponent_entry writes "000" into it, and the exponent digits are
    // then built on what it holds.
    add({.name = "esponente",
         .left = 3165,
         .top = 240,
         .width = 615,
         .height = 375,
         .visible = false,
         .font = kDisplayFont,
         .alignment = Alignment::Right,
         .border = true});
    // Lies over the left end of the display, so it starts hidden, and end_exponent_entry hides it
    // again along with the exponent labels.
    add({.name = "finestra1",
         .left = 165,
         .top = 240,
         .width = 735,
         .height = 255,
         .visible = false,
         .back = rgb(0xC00000)});
    // Fills the gap right of the display, from 3840 to 4305 in a window 4380 wide. The normal
    // layout hides it.
    add({.name = "nom_giorno",
         .left = 3840,
         .top = 345,
         .width = 465,
         .height = 255,
         .visible = false,
         .border = true});
    // Sits directly under nom_giorno, whose lower edge is 345 + 255 = 600, and ends at 1080, still
    // within the strip of 1100.
    add({.name = "Picture1",
         .kind = ControlKind::Picture,
         .left = 3840,
         .top = 600,
         .width = 480,
         .height = 480,
         .picture = kProgramIcon});
    add({.name = "an",
         .text = "P",
         .left = 120,
         .top = 720,
         .width = 255,
         .height = 255,
         .font = kBold,
         .back = kPaleYellow,
         .fore = rgb(0x0000FF)});

    // Starts 100 twips above the lower edge of the yellow strip and covers that part of it. The
    // keys, calend and Timer1 name it as their container.
    add({.name = "Frame1",
         .kind = ControlKind::Frame,
         .left = 10,
         .top = 1000,
         .width = 4335,
         .height = 5220});
    // One button per row, in table order. Keys of an array are added under the same name and
    // differ only by index.
    for (const KeyRow& k : kKeys) {
        // Only entra is a tab stop, which keeps Tab from moving the focus to another key.
        add({.name = std::string(k.name),
             .index = k.index,
             .kind = ControlKind::Button,
             .container = "Frame1",
             .text = std::string(k.caption),
             .left = k.left,
             .top = k.top,
             .width = k.width,
             .height = k.height,
             .visible = k.visible,
             .font = k.font,
             .tab_stop = k.name == "entra"});
    }
    // Covers 1815 to 3630 across and 300 to 675 down, where keys such as command2 8 and 9 lie. It
    // therefore starts hidden, and set_up_normal_layout hides it whenever it shows those keys.
    add({.name = "calend",
         .container = "Frame1",
         .left = 1815,
         .top = 300,
         .width = 1815,
         .height = 375,
         .visible = false,
         .back = rgb(0xC0C0C0),
         .fore = rgb(0x404040)});
    // Created switched off; set_up_normal_layout also switches it off when the calendar is left.
    add({.name = "Timer1", .kind = ControlKind::Timer, .container = "Frame1", .enabled = false});

    // Has to follow the loop, because the ENT key must exist before it can take the focus.
    focus_enter_key();
}

// Builds the whole menu tree in one assignment, replacing whatever menus() held. The names
// identify the items, while the captions are only what is shown.
void MainWindow::build_menus() {
    // Without a third argument the item is a leaf; with one it opens a submenu, as Ling and
    // formato do.
    auto item = [](std::string name, std::string text, std::vector<MenuItem> items = {}) {
        return MenuItem{
            .name = std::move(name), .caption = std::move(text), .items = std::move(items)};
    };
    MenuItem ita = item("ita", "&Italiano");
    // The helper has no argument for the check mark, so it is set on a named item. That must
    // happen before the tree is built, since the list takes a copy and a later change to ita would
    // not reach the menu.
    ita.checked = true;
    // The order of the items is the order on screen, and the caption "-" of sep1 stands for a
    // separator line.
    menus() = {
        item("guida", "Menu",
             {item("Ling", "&Lingua", {ita, item("deu", "&Deutsch"), item("eng", "&English")}),
              item("gui", "Guida"),
              item("formato", "&Formato data",
                   {item("eur", "&Europa (31/08/1869)"), item("usa", "&USA (08/31/1869)")}),
              item("uscita", "&Salva in uscita"), item("piano", "Sempre in &primo piano"),
              item("sep1", "-"), item("fine", "E&xit")}),
        item("colore", "Colore",
             {item("ver", "Verde"), item("ver1", "Verde scuro"), item("ros", "Rosso"),
              item("ros1", "Rosso scuro"), item("azz", "Azzurro"), item("blu", "Blu"),
              item("blu1", "Blu scuro"), item("ner", "Nero"), item("gri", "Argento")}),
        item("suono", "Suono",
             {item("suo1", "Suono &proprio"), item("suo", "Suono predefinito di &Windows"),
              item("suo2", "&Nessun suono")}),
        item("Tastiera", "Tastiera", {item("tasti", "&Comandi da tastiera")}),
        item("info", "&Vexio!"),
    };
}

}  // namespace vexio::inline main_window
