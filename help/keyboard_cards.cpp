/*
 * Holds the keyboard reference cards as constant tables and turns them into plain text. An
 * accessor hands out a view of a table, card_text walks it, and card_line_text formats one row
 * according to which of its two fields are empty. The texts are UTF-8, so the padding counts
 * characters and not bytes. Nothing here changes at run time.
 */
#include "help/keyboard_cards.h"

#include <array>

namespace vexio::inline help {

namespace {

// Both fields are empty, so card_line_text returns an empty string and the card shows a gap
// between groups.
constexpr CardLine kBlank{};

// Fixed texts, kept apart from the real keyboard map on purpose: the card is
// a reference sheet, not a listing generated from the keys.
constexpr std::array kItalian{
    CardLine{"RIDIMENSIONA", ""},
    CardLine{"q", "calcolatrice"},
    CardLine{"Q", "tastiera"},
    kBlank,
    CardLine{"Punto", "Virgola"},
    CardLine{"m", "Mem"},
    CardLine{"r", "Ric"},
    CardLine{"Del", "Can"},
    CardLine{"s", "CaS"},
    CardLine{"Invio", "Ent"},
    CardLine{"Alt+t", "TRI"},
    CardLine{"Alt+c", "CAL"},
    CardLine{"Alt+i", "MIS"},
    CardLine{"Alt+q", "Equazioni"},
    CardLine{"Alt+V", "N.ri "},
    CardLine{"", "complessi."},
    CardLine{"Alt+d", "dec"},
    CardLine{"Alt+m", "mem"},
    CardLine{"Alt+r", "reg"},
    CardLine{"Alt+o", "note"},
    CardLine{"U", "ULT"},
    CardLine{"G", "GIU"},
    CardLine{"x", "x-y"},
    CardLine{"Alt+y", "x^y"},
    CardLine{"Alt+e", "e^x"},
    CardLine{"Alt+x", "/¯x"},
    CardLine{"Alt+n", "Ln"},
    CardLine{"Alt+g", "Log"},
    CardLine{"Alt+/", "1/x"},
    CardLine{"%", "%"},
    CardLine{"D", "D%"},
    CardLine{"T", "%T"},
    CardLine{"F1", "Guida"},
    CardLine{"F2", "Salva"},
    CardLine{"F3", "Apri"},
    CardLine{"F4", "Copia"},
    CardLine{"F5", "Incolla"},
    kBlank,
    CardLine{"CALENDARIO", ""},
    CardLine{"d", "D/gg"},
    kBlank,
    CardLine{"TRIGONOMETRICA", ""},
    CardLine{"e", "seno"},
    CardLine{"c", "coseno"},
    CardLine{"t", "tangente"},
    CardLine{"S", "arcoseno"},
    CardLine{"C", "arcocoseno"},
    CardLine{"a", "arcotangente"},
    CardLine{"°", "gradi/radianti"},
    CardLine{"Alt+\\", "Triangoli"},
    kBlank,
    CardLine{"Nr. COMPLESSI", ""},
    CardLine{"Alt+q", "minimizza"},
};

// This card does not match the Italian one row for row: it has no decimal point row, puts the
// complex numbers entry on one line instead of two, and places the trigonometric group before the
// calendar. An index into one card therefore means nothing in the other.
constexpr std::array kEnglish{
    CardLine{"MINIMIZE", ""},
    CardLine{"q", "calculator"},
    CardLine{"Q", "keyboard"},
    kBlank,
    CardLine{"m", "Mem"},
    CardLine{"r", "Rcl"},
    CardLine{"Del", "Can"},
    CardLine{"s", "CaS"},
    CardLine{"Invio", "Ent"},
    CardLine{"Alt+t", "TRI"},
    CardLine{"Alt+c", "CAL"},
    CardLine{"Alt+i", "MIS"},
    CardLine{"Alt+q", "Equations"},
    CardLine{"Alt+V", "Complex n."},
    CardLine{"Alt+d", "dec"},
    CardLine{"Alt+m", "mem"},
    CardLine{"Alt+r", "reg"},
    CardLine{"Alt+o", "note"},
    CardLine{"l", "Last"},
    CardLine{"w", "Down"},
    CardLine{"x", "x-y"},
    CardLine{"Alt+y", "y^x"},
    CardLine{"Alt+e", "e^x"},
    CardLine{"Alt+x", "/¯x"},
    CardLine{"Alt+n", "Ln"},
    CardLine{"Alt+g", "Log"},
    CardLine{"Alt+/", "1/x"},
    CardLine{"%", "%"},
    CardLine{"D", "D%"},
    CardLine{"T", "%T"},
    CardLine{"F1", "Help"},
    CardLine{"F2", "Save"},
    CardLine{"F3", "Load"},
    CardLine{"F4", "Copy"},
    CardLine{"F5", "Paste"},
    kBlank,
    CardLine{"TRIGONOMETRICA", ""},
    CardLine{"e", "sine"},
    CardLine{"c", "cosine"},
    CardLine{"t", "tangent"},
    CardLine{"S", "arc-sine"},
    CardLine{"C", "arc-cosine"},
    CardLine{"a", "arc-tangent"},
    CardLine{"°", "° or RAD"},
    CardLine{"Alt+\\", "Triangles"},
    kBlank,
    CardLine{"CALENDAR", ""},
    CardLine{"d", "D/days"},
    kBlank,
    CardLine{"COMPLEX Nr.", ""},
    CardLine{"Alt+q", "minimize"},
};

// Adding or removing a row means changing the count here too, or the build stops.
static_assert(kItalian.size() == 53);
static_assert(kEnglish.size() == 51);

// Keys and their dots fill this many characters, so short keys line up.
constexpr std::size_t kKeyColumn = 8;
// Keeps a key apart from its function even when the key fills the column.
constexpr std::size_t kMinDots = 2;

}  // namespace

// The view refers to a table with static storage, so it stays valid for the whole run.
std::span<const CardLine> italian_card() {
    return kItalian;
}
std::span<const CardLine> english_card() {
    return kEnglish;
}

std::string card_line_text(const CardLine& line) {
    // This test must come first: an empty line has no key either, and the next test would turn it
    // into eight spaces.
    if (line.function.empty()) return std::string(line.key);
    // The spaces stand in for key and dots, so the continuation starts under the function of the
    // line above.
    if (line.key.empty()) return std::string(kKeyColumn, ' ') + std::string(line.function);
    // "°" is two bytes but one character wide.
    std::size_t width = 0;
    for (char c : line.key) {
        // UTF-8 continuation bytes have 10 as their top two bits; skipping them counts each
        // character once, at its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    // "q" is 1 wide and gets 7 dots, "Alt+t" is 5 wide and gets 3, so both functions start after 8
    // characters. A key of 7 or more characters gets 2 dots and pushes its function to the right.
    // Comparing before subtracting also keeps the unsigned difference from wrapping.
    const std::size_t dots = width + kMinDots >= kKeyColumn ? kMinDots : kKeyColumn - width;
    return std::string(line.key) + std::string(dots, '.') + std::string(line.function);
}

std::string card_text(std::span<const CardLine> card) {
    std::string out;
    for (std::size_t i = 0; i < card.size(); ++i) {
        // The break goes before every line but the first, so the text does not end in one and an
        // empty card gives an empty string.
        if (i > 0) out += '\n';
        out += card_line_text(card[i]);
    }
    return out;
}

}  // namespace vexio::inline help
