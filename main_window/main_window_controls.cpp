// The main window's controls, one row each: the control as designed, its
// caption where it follows the language, its tip, the keyboard keys that press
// it and what a click does (most keys are keys of the calculator's engine).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

using Row = ControlRow<MainWindow, KeyboardKey>;
using enum KeyCondition;

// The size applies to the number, the mantissa and the exponent alike, because all three are made
// by display_part and share one line of the strip.
constexpr FontSpec kDisplayFont{.size = 9.75, .bold = true};
// Sets the weight alone, so the size stays at the default of FontSpec; the same holds for
// kUnderlined, while the fonts between them fix a size as well.
constexpr FontSpec kBold{.bold = true};
constexpr FontSpec kBold12{.size = 12, .bold = true};
constexpr FontSpec kLarge{.size = 13.5};
constexpr FontSpec kLargeBold{.size = 13.5, .bold = true};
constexpr FontSpec kUnderlined{.underline = true};
constexpr Rgb kPaleYellow = rgb(0xFFFF80);

// A key's place in the frame; 495 × 280 twips unless it says otherwise.
struct Place {
    // These two have no default, so a place is written as {135, 195} for a key of the usual size,
    // or with four numbers, {3735, 600, 495, 375}, where the size differs.
    int left, top;
    int width = 495, height = 280;
};

// A key of the frame Frame1. Only ENT takes Tab: it holds the keyboard focus
// at all times, and typing on any other key would do nothing.
Control pad_key(std::string_view name, int index, std::string_view caption, Place p,
                FontSpec font = {}) {
    // The index is -1 for a key that stands alone and 0 or more for a member of the arrays
    // Command1 and command2, whose members share one name. The fields have to be named in the
    // order in which Control declares them, as the language demands of designated initialisers.
    return {.name = std::string(name),
            .index = index,
            .kind = ControlKind::Button,
            .container = "Frame1",
            .text = std::string(caption),
            .left = p.left,
            .top = p.top,
            .width = p.width,
            .height = p.height,
            .font = font,
            .tab_stop = name == "entra"};
}

// Takes its own copy and gives it back changed, so it can wrap a pad_key call inside a row;
// pad_key itself has no parameter for visibility.
Control hidden(Control c) {
    c.visible = false;
    return c;
}

// A value shown in the display strip, right-aligned in a box.
Control display_part(std::string name, int left, int width, bool visible) {
    // Top and height are fixed here so that the parts stay on one line, and the left edge and
    // width place them along it. The whole number runs from 105 to 3810. The split view fills the
    // same stretch: mantissa 105 to 2925, the letter E 2925 to 3165, exponent 3165 to 3780.
    // Changing one width means moving its neighbours.
    return {.name = std::move(name),
            .left = left,
            .top = 240,
            .width = width,
            .height = 375,
            .visible = visible,
            .font = kDisplayFont,
            .alignment = Alignment::Right,
            .border = true};
}

// A letter in the display strip on pale yellow.
Control flag(std::string name, std::string text, int left, Rgb fore, bool visible = true) {
    // The width of 255 lets flags stand edge to edge: the one at 75 ends at 330, where the next
    // begins.
    return {.name = std::move(name),
            .text = std::move(text),
            .left = left,
            .top = 0,
            .width = 255,
            .height = 225,
            .visible = visible,
            .back = kPaleYellow,
            .fore = fore,
            .alignment = Alignment::Centre};
}

// Matches a character, so case counts: "s" changes the sign while "S" is the arc sine, and "d" and
// "D" belong to different keys. No character is listed twice in the table, whatever its condition;
// a new one should be checked against the others first.
KeyboardKey typed(char32_t c, KeyCondition when = Always) {
    return {.character = c, .condition = when};
}

// Matches a key code instead of a character, for keys that produce none: F2 to F5 and Delete.
// Backspace does arrive as a character and is therefore listed through typed.
KeyboardKey going_down(int code) {
    return {.code = code};
}

using Click = std::function<void(MainWindow&, int)>;

// The display strip at the top: the yellow band, the flags, the display and
// its parts, and the button that folds the key pad away.
void add_display(std::vector<Row>& out, Click compact, Click mantissa) {
    // Label1 lies behind the others.
    out.push_back({.control = {.name = "Label1",
                               .left = 0,
                               .top = 0,
                               .width = 4380,
                               .height = 1100,
                               .back = rgb(0xFFFF00)}});
    // Visible from the start, unlike the flag after it, which passes false and waits to be
    // switched on.
    out.push_back({.control = flag("indica", "E", 75, rgb(0x800000))});
    out.push_back({.control = flag("slv", "S", 330, rgb(0x008000), false)});
    // The handler is moved out of the parameter, so no later row may use it again. Taking the
    // button out of the Tab order keeps ENT as the one control of the window's rows that asks for
    // Tab.
    out.push_back({.control = {.name = "piccolo",
                               .kind = ControlKind::Button,
                               .left = 3585,
                               .top = 15,
                               .width = 160,
                               .height = 195,
                               .tab_stop = false},
                   .tip = {"Mostra solo il display o tutta la tastiera (q)",
                           "Nur die Anzeige oder das ganze Tastenfeld zeigen (q)",
                           "Show only the display, or the whole key pad (q)"},
                   .click = std::move(compact),
                   .keys = {typed(U'q')}});
    // The values shown are named for a screen reader.
    out.push_back({.control = display_part("visualizzatore", 105, 3705, true),
                   .tip = {"Display", "Anzeige", "Display"}});
    // Shares its left edge with the whole-number display and overlaps it, so it starts hidden; the
    // two are alternative views of one value. It is also the one part of the number that answers a
    // click.
    out.push_back({.control = display_part("mantissa", 105, 2820, false),
                   .tip = {"Mantissa", "Mantisse", "Mantissa"},
                   .click = std::move(mantissa)});
    // Fills the gap between the two halves of the split view: 105 + 2820 = 2925 on its left, 2925
    // + 240 = 3165 on its right. Like both halves it starts hidden.
    out.push_back({.control = {.name = "indicatore",
                               .text = "E",
                               .left = 2925,
                               .top = 345,
                               .width = 240,
                               .height = 255,
                               .visible = false,
                               .back = kPaleYellow,
                               .alignment = Alignment::Centre}});
    out.push_back({.control = display_part("esponente", 3165, 615, false),
                   .tip = {"Esponente", "Exponent", "Exponent"}});
    out.push_back({.control = {.name = "finestra1",
                               .left = 165,
                               .top = 240,
                               .width = 735,
                               .height = 255,
                               .visible = false,
                               .back = rgb(0xC00000)}});
    // Starts hidden, and the switch to either layout hides it again. The switch to the calendar
    // also empties its text, so that an old weekday cannot reappear there.
    out.push_back({.control = {.name = "nom_giorno",
                               .left = 3840,
                               .top = 345,
                               .width = 465,
                               .height = 255,
                               .visible = false,
                               .border = true},
                   .tip = {"Giorno della settimana", "Wochentag", "Day of the week"}});
    // Sits directly under the weekday box, which ends at 345 + 255 = 600, so the two can be
    // visible together.
    out.push_back({.control = {.name = "Picture1",
                               .kind = ControlKind::Picture,
                               .left = 3840,
                               .top = 600,
                               .width = 480,
                               .height = 480,
                               .picture = kProgramIcon}});
    out.push_back({.control = {.name = "an",
                               .text = "P",
                               .left = 120,
                               .top = 720,
                               .width = 255,
                               .height = 255,
                               .font = kBold,
                               .back = kPaleYellow,
                               .fore = rgb(0x0000FF)}});
}

}  // namespace

// Builds the rows in stacking order: the display strip with its background first, then the frame,
// then the controls that name the frame as their container. The handlers receive the window as a
// parameter and capture no window, which lets one table serve whichever window is clicked. They
// outlive this call, so they may capture by value only, as pressing does with its key.
std::vector<ControlRow<MainWindow, KeyboardKey>> MainWindow::control_rows() {
    using W = MainWindow;
    // A click that is a key of the calculator.
    const auto pressing = [](Key k) { return [k](W& w, int index) { w.press(k, index); }; };
    // Command1(0) to Command1(10) are named as in the conversion window.
    const auto digit_tip = [](int i) { return digit_key_tips()[static_cast<std::size_t>(i)].text; };
    // The handler does not carry the digit itself: the index of the clicked control travels
    // through press. A click on "7" arrives as press(Key::Digit, 7). The index therefore has to
    // agree with the caption and the typed character. Capturing by reference is fine here because
    // this helper is used up before the function returns.
    const auto digit = [&](int i, std::string_view caption, Place p, char32_t c,
                           FontSpec font = {}) {
        return Row{.control = pad_key("Command1", i, caption, p, font),
                   .tip = digit_tip(i),
                   .click = pressing(Key::Digit),
                   .keys = {typed(c)}};
    };
    // The second bank: the inverse, hyperbolic and reciprocal functions.
    const auto second = [&](int i, std::string_view caption, Place p, Wording tip,
                            std::vector<KeyboardKey> keys = {}) {
        // All these keys press the same Key::SecondBank, and the index alone tells them apart. It
        // must stay tied to its function even if a key moves to another place in the frame. The
        // indices run from 0 to 19 without a gap, which matches the twenty keys the calendar
        // layout hides and shows in a loop.
        return Row{.control = pad_key("command2", i, caption, p),
                   .tip = tip,
                   .click = pressing(Key::SecondBank),
                   .keys = std::move(keys)};
    };

    std::vector<Row> out;
    // Goes first so that its background label lies behind whatever is added later. The two
    // handlers become std::function objects and are handed over to the rows.
    add_display(
        out, [](W& w, int) { w.compact_key(); }, [](W& w, int) { w.mantissa_label_click(); });
    // The keys are placed relative to this frame, so a key at top 195 lies at 1195 in the window.
    // The lowest edge inside is that of "c.rad", 4935 + 220 = 5155, which still fits the height of
    // 5220; a further row would need a taller frame and window.
    out.push_back({.control = {.name = "Frame1",
                               .kind = ControlKind::Frame,
                               .left = 10,
                               .top = 1000,
                               .width = 4335,
                               .height = 5220}});

    // The keys, rows from the top of the frame, left to right.
    out.push_back({.control = pad_key("numero_periodi", -1, "sen", {135, 195}),
                   .tip = {"Seno", "Sinus", "Sine"},
                   .click = pressing(Key::Sine),
                   .keys = {typed(U'd', CalendarIdle), typed(U'n', FunctionStates)}});
    // The control's name does not follow its caption: this one is the cosine, "valore_attuale" the
    // tangent, "movimenti_periodici" the arc tangent and "valore_futuro" the angle unit. The
    // calendar code finds them by these names, so a rename here has to be made in its list too.
    // The letter acts only under the condition given with it.
    out.push_back({.control = pad_key("interesse", -1, "cos", {735, 195}),
                   .tip = {"Coseno", "Kosinus", "Cosine"},
                   .click = pressing(Key::Cosine),
                   .keys = {typed(U'i', FunctionStates)}});
    out.push_back({.control = pad_key("valore_attuale", -1, "tan", {1335, 195}),
                   .tip = {"Tangente", "Tangens", "Tangent"},
                   .click = pressing(Key::Tangent),
                   .keys = {typed(U'a', FunctionStates)}});
    // Indices go by function family and not by position. The sine has 0 to 2, the cosine 3 to 5,
    // the tangent 6 and 7, the cotangent 8 to 11, the secant 12 to 15 and the cosecant 16 to 19.
    // Within the last three the order is plain, arc, hyperbolic, inverse hyperbolic, so this top
    // row takes 8, 12 and 16.
    out.push_back(second(8, "Cta", {1935, 180}, {"Cotangente", "Kotangens", "Cotangent"}));
    out.push_back(second(12, "Sec", {2535, 180}, {"Secante", "Sekans", "Secant"}));
    out.push_back(second(16, "Csc", {3135, 180}, {"Cosecante", "Kosekans", "Cosecant"}));
    // This control, like "Misure", "complessi" and "funzioni", is also given a click handler by
    // bind_companion_keys. Whoever changes what one of these four does should look at both places.
    out.push_back({.control = pad_key("triangoli", -1, "/&\\", {3735, 180, 470, 375}, kUnderlined),
                   .tip = {"Apri la risoluzione dei triangoli", "Dreiecksberechnung öffnen",
                           "Open the triangle solver"},
                   .click = pressing(Key::Triangles)});

    // The capital letter works in the ScientificIdle condition only, whereas the small "s" for the
    // change of sign is listed without a restriction. The sine family starts at 0 with the arc
    // function, since the plain sine is a key of the first bank.
    out.push_back(second(0, "aSe", {135, 540}, {"Arcoseno (S)", "Arkussinus (S)", "Arc sine (S)"},
                         {typed(U'S', ScientificIdle)}));
    out.push_back(second(3, "aCo", {735, 540},
                         {"Arcocoseno (C)", "Arkuskosinus (C)", "Arc cosine (C)"},
                         {typed(U'C', ScientificIdle)}));
    // Stands among the second bank but is a single key with its own engine key, so the loop over
    // "command2" does not reach it. The calendar layout hides it by name instead.
    out.push_back({.control = pad_key("movimenti_periodici", -1, "at", {1335, 540}),
                   .tip = {"Arcotangente", "Arkustangens", "Arc tangent"},
                   .click = pressing(Key::ArcTangent),
                   .keys = {typed(U'p', FunctionStates)}});
    out.push_back(
        second(9, "aCt", {1935, 540}, {"Arcocotangente", "Arkuskotangens", "Arc cotangent"}));
    out.push_back(second(13, "aSc", {2535, 540}, {"Arcosecante", "Arkussekans", "Arc secant"}));
    out.push_back(
        second(17, "aCsc", {3135, 540}, {"Arcocosecante", "Arkuskosekans", "Arc cosecant"}));
    // The right-hand column has its own spacing: its upper keys step by 420 with a height of 375,
    // at 180, 600, 1020 and 1440, while the function rows beside it step by 360. The two do not
    // line up, so moving a row does not mean moving the key at its end.
    out.push_back({.control = pad_key("valore_futuro", -1, "rad", {3735, 600, 495, 375}),
                   .tip = {"Unità degli angoli: gradi o radianti",
                           "Winkeleinheit: Grad oder Bogenmaß", "Angle unit: degrees or radians"},
                   .click = pressing(Key::AngleUnit),
                   .keys = {typed(U'f', FunctionStates)}});

    out.push_back(
        second(1, "hSe", {135, 900}, {"Seno iperbolico", "Sinus hyperbolicus", "Hyperbolic sine"}));
    out.push_back(second(4, "hCo", {735, 900},
                         {"Coseno iperbolico", "Kosinus hyperbolicus", "Hyperbolic cosine"}));
    // The tangent family has just two members in this bank, 6 and 7, because both the tangent and
    // the arc tangent are single keys.
    out.push_back(second(6, "hTa", {1335, 900},
                         {"Tangente iperbolica", "Tangens hyperbolicus", "Hyperbolic tangent"}));
    out.push_back(
        second(10, "hCt", {1935, 900},
               {"Cotangente iperbolica", "Kotangens hyperbolicus", "Hyperbolic cotangent"}));
    out.push_back(second(14, "hSc", {2535, 900},
                         {"Secante iperbolica", "Sekans hyperbolicus", "Hyperbolic secant"}));
    out.push_back(second(18, "hCs", {3135, 900},
                         {"Cosecante iperbolica", "Kosekans hyperbolicus", "Hyperbolic cosecant"}));
    // Left out of the keys that the calendar layout hides, since the same key has to switch the
    // mode off again.
    out.push_back({.control = pad_key("finest_data", -1, "&CAL", {3735, 1020, 495, 375}),
                   .tip = {"Attiva o disattiva la modalità calendario",
                           "Kalendermodus ein- oder ausschalten", "Switch calendar mode on or off"},
                   .click = pressing(Key::Calendar)});

    out.push_back(
        second(2, "haS", {135, 1260},
               {"Arcoseno iperbolico", "Areasinus hyperbolicus", "Inverse hyperbolic sine"}));
    out.push_back(
        second(5, "haC", {735, 1260},
               {"Arcocoseno iperbolico", "Areakosinus hyperbolicus", "Inverse hyperbolic cosine"}));
    out.push_back(second(
        7, "haT", {1335, 1260},
        {"Arcotangente iperbolica", "Areatangens hyperbolicus", "Inverse hyperbolic tangent"}));
    out.push_back(second(11, "haCt", {1935, 1260},
                         {"Arcocotangente iperbolica", "Areakotangens hyperbolicus",
                          "Inverse hyperbolic cotangent"}));
    out.push_back(
        second(15, "haSc", {2535, 1260},
               {"Arcosecante iperbolica", "Areasekans hyperbolicus", "Inverse hyperbolic secant"}));
    out.push_back(second(
        19, "haCs", {3135, 1260},
        {"Arcocosecante iperbolica", "Areakosekans hyperbolicus", "Inverse hyperbolic cosecant"}));
    out.push_back({.control = pad_key("Misure", -1, "M&IS", {3735, 1440, 495, 375}),
                   .tip = {"Apri la conversione delle unità di misura",
                           "Umrechnung der Maßeinheiten öffnen", "Open the unit converter"},
                   .click = pressing(Key::Conversion)});

    // The "&" marks the access letter and is not shown. Across the table these letters do not
    // repeat: C, I, Y, E, X, N, G, D (Z in German), Q, V, M, R and O, besides the backslash and
    // the slash. A new caption should take a free one, or two keys would answer to the same
    // letter.
    out.push_back({.control = pad_key("potenza", -1, "&y^x", {135, 1680}),
                   .tip = {"Potenza: Y elevato a X", "Potenz: Y hoch X", "Power: Y to the power X"},
                   .click = pressing(Key::Power)});
    out.push_back({.control = pad_key("epotenza", -1, "&e^x", {735, 1680}),
                   .tip = {"Esponenziale: e elevato a X", "Exponentialfunktion: e hoch X",
                           "Exponential: e to the power X"},
                   .click = pressing(Key::Exp)});
    out.push_back({.control = pad_key("radice", -1, "/¯&x", {1335, 1680}),
                   .tip = {"Radice quadrata", "Quadratwurzel", "Square root"},
                   .click = pressing(Key::SquareRoot)});
    out.push_back({.control = pad_key("logare", -1, "L&n", {1935, 1680}),
                   .tip = {"Logaritmo naturale", "Natürlicher Logarithmus", "Natural logarithm"},
                   .click = pressing(Key::NaturalLog)});
    out.push_back(
        {.control = pad_key("logar10", -1, "Lo&g", {2535, 1680}),
         .tip = {"Logaritmo decimale", "Dekadischer Logarithmus", "Common logarithm (base 10)"},
         .click = pressing(Key::DecimalLog)});
    out.push_back({.control = pad_key("percentuale", -1, "%", {3135, 1680}),
                   .tip = {"X per cento di Y (%)", "X Prozent von Y (%)", "X percent of Y (%)"},
                   .click = pressing(Key::Percent),
                   .keys = {typed(U'%')}});

    // Calls the window directly instead of going through press. The tip names Esc although no
    // keyboard key is listed: build_layout makes this button the cancel control, and Esc reaches
    // it that way.
    out.push_back({.control = pad_key("off", -1, "OFF", {135, 2025, 495, 320}),
                   .tip = {"Spegni la calcolatrice (Esc)", "Rechner ausschalten (Esc)",
                           "Switch the calculator off (Esc)"},
                   .click = [](W& w, int) { w.off_key(); }});
    // The wordings run Italian, German, English. The second letter is listed for the other
    // languages only, and the Italian tip accordingly names just "U"; a change to the letters has
    // to be carried into all three tips.
    out.push_back({.control = pad_key("last", -1, "ULT", {735, 2025, 495, 320}),
                   .caption = {"ULT", "Letzt", "Last"},
                   .tip = {"Ultimo x: richiama X com'era prima dell'ultima operazione (U)",
                           "Letztes x: X wie vor der letzten Operation zurückholen (U oder l)",
                           "Last x: bring back X as it was before the last operation (U or l)"},
                   .click = pressing(Key::LastX),
                   .keys = {typed(U'U'), typed(U'l', NotItalian)}});
    // The access mark stands before the slash because "x" already belongs to the square root.
    out.push_back({.control = pad_key("inverso", -1, "1&/x", {1335, 2025}),
                   .tip = {"Reciproco: 1/X", "Kehrwert: 1/X", "Reciprocal: 1/X"},
                   .click = pressing(Key::Reciprocal)});
    // Easily confused with "esp" further down: this key switches how a number is written, while
    // that one starts or ends the typing of an exponent.
    out.push_back(
        {.control = pad_key("eex", -1, "SCI", {1935, 2025}),
         .tip = {"Notazione scientifica o normale", "Wissenschaftliche oder normale Schreibweise",
                 "Scientific or normal notation"},
         .click = pressing(Key::Notation)});
    out.push_back({.control = pad_key("perctot", -1, "%T", {2535, 2025}),
                   .tip = {"X in percentuale del totale Y (T)", "X in Prozent der Summe Y (T)",
                           "X as a percentage of the total Y (T)"},
                   .click = pressing(Key::PercentOfTotal),
                   .keys = {typed(U'T')}});
    out.push_back(
        {.control = pad_key("diffperc", -1, "D%", {3135, 2025}),
         .tip = {"Variazione percentuale da Y a X (D)", "Prozentuale Änderung von Y nach X (D)",
                 "Percentage change from Y to X (D)"},
         .click = pressing(Key::PercentDifference),
         .keys = {typed(U'D')}});

    // One press only begins a sequence that the following keys complete, for example Mem, +, 3.
    // Opening the save dialog drops a sequence left half done, by way of cancel_memory_sequence.
    out.push_back({.control = pad_key("sto", -1, "Mem", {135, 2340, 495, 320}),
                   .tip = {"Memorizza X: poi una cifra 0-9, o + - X / e una cifra (m)",
                           "X speichern: dann eine Ziffer 0-9, oder + - X / und eine Ziffer (m)",
                           "Store X: then a digit 0-9, or + - X / and a digit (m)"},
                   .click = pressing(Key::Store),
                   .keys = {typed(U'm')}});
    out.push_back({.control = pad_key("rcl", -1, "Ric", {735, 2340, 495, 320}),
                   .caption = {"Ric", "Rcl", "Rcl"},
                   .tip = {"Richiama una memoria in X: poi una cifra 0-9 (r)",
                           "Speicher nach X zurückholen: dann eine Ziffer 0-9 (r)",
                           "Recall a memory into X: then a digit 0-9 (r)"},
                   .click = pressing(Key::Recall),
                   .keys = {typed(U'r')}});
    // Wider than its neighbours by 60 twips and moved 30 to the left, so that it stays centred on
    // its column: 1305 to 1860 around 1335 to 1830.
    out.push_back({.control = pad_key("giu", -1, "GIU", {1305, 2340, 555, 320}),
                   .caption = {"GIU", "Down", "Down"},
                   .tip = {"Ruota la pila verso il basso (G)",
                           "Stapel nach unten rollen (G oder w)", "Roll the stack down (G or w)"},
                   .click = pressing(Key::RollDown),
                   .keys = {typed(U'G'), typed(U'w', NotItalian)}});
    // The caption means an exchange and no subtraction. The typed "x" belongs to this key, so the
    // multiplication, whose caption is "X", is typed as "*".
    out.push_back({.control = pad_key("x_y", -1, "x-y", {1935, 2340, 495, 320}),
                   .tip = {"Scambia X e Y (x)", "X und Y vertauschen (x)", "Exchange X and Y (x)"},
                   .click = pressing(Key::Swap),
                   .keys = {typed(U'x')}});
    out.push_back({.control = pad_key("copia", -1, "copia", {2775, 2400, 735, 255}),
                   .caption = {"copia", "Copy", "copy"},
                   .tip = {"Copia X negli appunti (F4)", "X in die Zwischenablage kopieren (F4)",
                           "Copy X to the clipboard (F4)"},
                   .click = pressing(Key::Copy),
                   .keys = {going_down(keys::F4)}});
    // The German caption moves the access letter from D to Z. The press waits for a digit, as Mem
    // does, but cancel_memory_sequence leaves this wait alone.
    out.push_back({.control = pad_key("decimali", -1, "&dec", {3735, 2340, 495, 375}),
                   .caption = {"&dec", "de&z", "&dec"},
                   .tip = {"Numero di decimali: poi una cifra 0-9",
                           "Anzahl der Dezimalstellen: dann eine Ziffer 0-9",
                           "Number of decimals: then a digit 0-9"},
                   .click = pressing(Key::Decimals)});

    // Takes a date as well as a number, and paste_key decides which from the position of a slash.
    // A text that is neither brings an error and leaves the stack as it was.
    out.push_back({.control = pad_key("incolla", -1, "incolla", {2775, 2715, 735, 255}),
                   .caption = {"incolla", "Paste", "paste"},
                   .tip = {"Incolla in X un numero o una data dagli appunti (F5)",
                           "Zahl oder Datum aus der Zwischenablage nach X einfügen (F5)",
                           "Paste a number or a date from the clipboard into X (F5)"},
                   .click = pressing(Key::Paste),
                   .keys = {going_down(keys::F5)}});

    // The digit block is a grid with a step of 480 both ways, columns at 135, 615 and 1095 and
    // rows from 2820 to 4260. With keys of 375 this leaves 105 twips between them.
    out.push_back(digit(7, "7", {135, 2820, 375, 375}, U'7'));
    out.push_back(digit(8, "8", {615, 2820, 375, 375}, U'8'));
    out.push_back(digit(9, "9", {1095, 2820, 375, 375}, U'9'));
    out.push_back({.control = pad_key("divisione", -1, "/", {1695, 2820, 375, 375}, kBold),
                   .tip = {"Divisione: Y ÷ X (/)", "Division: Y ÷ X (/)", "Divide: Y ÷ X (/)"},
                   .click = pressing(Key::Divide),
                   .keys = {typed(U'/')}});
    out.push_back({.control = pad_key("funzioni", -1, "E&q", {2175, 2820, 495, 375}),
                   .tip = {"Apri la risoluzione delle equazioni", "Gleichungslöser öffnen",
                           "Open the equation solver"},
                   .click = pressing(Key::Equations)});
    out.push_back(
        {.control = pad_key("esp", -1, "esp", {3735, 2820, 495, 375}),
         .tip = {"Esponente di dieci: inizia o termina", "Zehnerexponent: eingeben oder beenden",
                 "Power of ten: start or end the exponent"},
         .click = pressing(Key::Exponent)});

    // Delete clears the whole of X and is matched by its code; Backspace, listed further down,
    // takes away a single digit and is matched as a character.
    out.push_back({.control = pad_key("clx", -1, "Can", {2775, 3060, 735, 400}),
                   .tip = {"Cancella X (Canc)", "X löschen (Entf)", "Clear X (Delete)"},
                   .click = pressing(Key::ClearX),
                   .keys = {going_down(keys::Delete)}});

    out.push_back(digit(4, "4", {135, 3300, 375, 375}, U'4'));
    out.push_back(digit(5, "5", {615, 3300, 375, 375}, U'5'));
    out.push_back(digit(6, "6", {1095, 3300, 375, 375}, U'6'));
    out.push_back(
        {.control = pad_key("moltiplicazione", -1, "X", {1695, 3300, 375, 375}, kBold),
         .tip = {"Moltiplicazione: Y × X (*)", "Multiplikation: Y × X (*)", "Multiply: Y × X (*)"},
         .click = pressing(Key::Multiply),
         .keys = {typed(U'*')}});
    out.push_back(
        {.control = pad_key("complessi", -1, "C&V", {2175, 3300, 510, 375}),
         .tip = {"Apri la calcolatrice dei numeri complessi", "Rechner für komplexe Zahlen öffnen",
                 "Open the complex number calculator"},
         .click = pressing(Key::Complex)});
    out.push_back({.control = pad_key("memorie", -1, "&mem", {3735, 3300, 495, 375}),
                   .tip = {"Mostra o nascondi le memorie", "Speicher zeigen oder ausblenden",
                           "Show or hide the memories"},
                   .click = pressing(Key::Memories)});

    // Lists no keyboard key although its tip names Enter: it holds the focus, and Enter presses
    // the focused button. That is why the key handlers call focus_enter_key before they do their
    // work; without it, Enter would go to the key clicked last.
    out.push_back({.control = pad_key("entra", -1, "ENT", {2775, 3540, 615, 1065}),
                   .tip = {"Invio: copia X in Y e alza la pila (Invio)",
                           "Eingabe: X nach Y kopieren und den Stapel anheben (Eingabe)",
                           "Enter: copy X into Y and lift the stack (Enter)"},
                   .click = pressing(Key::Enter)});

    out.push_back(digit(1, "1", {135, 3780, 375, 375}, U'1'));
    out.push_back(digit(2, "2", {615, 3780, 375, 375}, U'2'));
    out.push_back(digit(3, "3", {1095, 3780, 375, 375}, U'3'));
    out.push_back({.control = pad_key("addizione", -1, "+", {1695, 3780, 375, 375}, kBold12),
                   .tip = {"Somma: Y + X (+)", "Addition: Y + X (+)", "Add: Y + X (+)"},
                   .click = pressing(Key::Add),
                   .keys = {typed(U'+')}});
    out.push_back({.control = pad_key("intero", -1, "int", {2175, 3780, 420, 375}),
                   .tip = {"Parte intera", "Ganzzahliger Anteil", "Integer part"},
                   .click = pressing(Key::IntegerPart)});
    out.push_back(
        {.control = pad_key("regist", -1, "&reg", {3735, 3780, 495, 375}),
         .tip = {"Mostra o nascondi i registri della pila", "Stapelregister zeigen oder ausblenden",
                 "Show or hide the stack registers"},
         .click = pressing(Key::Registers)});

    out.push_back(digit(0, "0", {135, 4260, 375, 375}, U'0'));
    // Index 10 is the decimal mark and not a digit. The key shows a comma but is typed as a full
    // stop, so caption and character differ here, unlike on the ten digit keys. It is also the
    // last index for which digit_tip is used.
    out.push_back(digit(10, ",", {615, 4260, 375, 375}, U'.', kLarge));
    out.push_back({.control = pad_key("CancUno", -1, "<---", {1095, 4260, 375, 375}),
                   .tip = {"Cancella l'ultima cifra scritta (Backspace)",
                           "Letzte getippte Ziffer löschen (Rücktaste)",
                           "Delete the last digit typed (Backspace)"},
                   .click = pressing(Key::Backspace),
                   .keys = {typed(U'\b')}});
    out.push_back(
        {.control = pad_key("sottrazione", -1, "-", {1695, 4260, 375, 375}, kLarge),
         .tip = {"Sottrazione: Y − X (-)", "Subtraktion: Y − X (-)", "Subtract: Y − X (-)"},
         .click = pressing(Key::Subtract),
         .keys = {typed(U'-')}});
    out.push_back({.control = pad_key("frazionario", -1, "fra", {2175, 4260, 420, 375}),
                   .tip = {"Parte frazionaria", "Nachkommaanteil", "Fractional part"},
                   .click = pressing(Key::FractionalPart)});
    out.push_back({.control = pad_key("note", -1, "n&ote", {3735, 4260, 495, 375}),
                   .tip = {"Mostra o nascondi il blocco note", "Notizblock zeigen oder ausblenden",
                           "Show or hide the notepad"},
                   .click = pressing(Key::Notepad)});

    // Shares the array and the engine key with the digits, but the row is written out: digit()
    // would look up a tip for index 11 and demand a typed character, and this key has neither. The
    // same goes for index 12 below.
    out.push_back({.control = pad_key("Command1", 11, "00", {135, 4740, 495, 375}),
                   .tip = {"Due zeri", "Zwei Nullen", "Two zeros"},
                   .click = pressing(Key::Digit)});
    out.push_back({.control = pad_key("Command1", 12, "000", {735, 4740, 735, 375}),
                   .tip = {"Tre zeri", "Drei Nullen", "Three zeros"},
                   .click = pressing(Key::Digit)});
    out.push_back({.control = pad_key("chx", -1, "CaS", {1575, 4740, 495, 375}),
                   .tip = {"Cambia segno (s)", "Vorzeichenwechsel (s)", "Change sign (s)"},
                   .click = pressing(Key::ChangeSign),
                   .keys = {typed(U's')}});
    // This key and the one below it are low enough to share one row of the frame, 4680 to 4900 and
    // 4935 to 5155. The date separator takes the same spot in calendar mode, so the pair and the
    // separator must not be visible together; the two layout methods switch them in opposite
    // directions.
    out.push_back({.control = pad_key("c_gra", -1, "c.gra", {2175, 4680, 510, 220}),
                   .tip = {"Da radianti a gradi", "Bogenmaß in Grad", "Radians to degrees"},
                   .click = pressing(Key::ToDegrees)});
    out.push_back({.control = pad_key("c_rad", -1, "c.rad", {2175, 4935, 510, 220}),
                   .tip = {"Da gradi a radianti", "Grad in Bogenmaß", "Degrees to radians"},
                   .click = pressing(Key::ToRadians)});
    // Starts hidden because the window opens with the normal keys in this place. The colon is
    // bound to the CalendarIdle condition, while "/" remains the division key.
    out.push_back(
        {.control = hidden(pad_key("punti", -1, ":", {2175, 4740, 375, 375}, kLargeBold)),
         .tip = {"Separatore della data / (:)", "Datumstrenner / (:)", "Date separator / (:)"},
         .click = pressing(Key::DateSeparator),
         .keys = {typed(U':', CalendarIdle)}});
    // The text given to pad_key is the Italian word, and the caption repeats it along with the
    // other languages. Both have to be changed together.
    out.push_back(
        {.control = pad_key("carica", -1, "apri", {2775, 4740, 615, 375}),
         .caption = {"apri", "load", "load"},
         .tip = {"Carica uno stato salvato della calcolatrice (F3)",
                 "Gespeicherten Rechnerzustand laden (F3)", "Load a saved calculator state (F3)"},
         .click = pressing(Key::Load),
         .keys = {going_down(keys::F3)}});
    out.push_back({.control = pad_key("salva", -1, "salva", {3615, 4740, 615, 375}),
                   .caption = {"salva", "save", "save"},
                   .tip = {"Salva lo stato della calcolatrice in un file (F2)",
                           "Rechnerzustand in einer Datei speichern (F2)",
                           "Save the calculator state to a file (F2)"},
                   .click = pressing(Key::Save),
                   .keys = {going_down(keys::F2)}});

    // Today's date, shown in calendar mode, and the timer that keeps it current.
    out.push_back({.control = {.name = "calend",
                               .container = "Frame1",
                               .left = 1815,
                               .top = 300,
                               .width = 1815,
                               .height = 375,
                               .visible = false,
                               .back = rgb(0xC0C0C0),
                               .fore = rgb(0x404040)},
                   .tip = {"Data di oggi", "Heutiges Datum", "Today's date"}});
    // Starts disabled. The calendar layout first lets write_today set the interval and then
    // enables the timer, so it does not run with an unset one. Each tick sets the next interval:
    // at noon the wait is capped at 60000 ms, and at 23:59:30 it is 30 seconds, 30000 ms. The
    // normal layout disables it again.
    out.push_back({.control = {.name = "Timer1",
                               .kind = ControlKind::Timer,
                               .container = "Frame1",
                               .enabled = false}});
    return out;
}

// The table is built at the first call and kept until the program ends; the language guarantees
// that this happens once. It is constant and shared, so it holds the design of the controls, and
// what changes while the program runs belongs in the window's own controls.
const ControlTable<MainWindow, KeyboardKey>& MainWindow::control_table() {
    static const ControlTable<MainWindow, KeyboardKey> table({}, control_rows());
    return table;
}

// Undoes what the calendar layout does to the key "numero_periodi": the text goes from the date
// wording back to "sen" and the width from 1000 to 495. The other keys may be shown again only
// along with this, as the wide key reaches to 135 + 1000 = 1135 and covers the cosine at 735.
void MainWindow::show_as_designed(std::string_view key) {
    for (const ControlRow<MainWindow, KeyboardKey>& row : control_table().rows) {
        // Compares the name alone and not the index, so for an array such as "Command1" the first
        // row listed would be taken. A name that is in no row ends the loop without any change.
        if (row.control.name != key) continue;
        Control& c = ctl(key);
        // Copies the designed text and not the caption for the current language. That suits a key
        // without a caption wording, such as the sine; a key that has one would come back in
        // Italian. Position, font and visibility are left as they are.
        c.text = row.control.text;
        c.width = row.control.width;
        return;
    }
}

void MainWindow::build_layout() {
    caption = "Vexio";
    // Equal to the width of the background label, so the yellow band spans the window. Whoever
    // widens one should widen the other.
    width = 4380;
    height = kFullHeight;
    resizable = false;
    // Names a control that the table adds below, so the name has to match its row; Esc then works
    // like a click on OFF.
    cancel_control = "off";
    add_rows(control_table());
    // Comes after the rows because the ENT key has to exist before it can take the focus.
    focus_enter_key();
}

}  // namespace vexio::inline main_window
