#pragma once

#include <optional>
#include <string>

namespace vexio::inline engine {

// The keys of the main calculator, each named for what it does whatever its
// control is called.
enum class Key {
    Digit,  // a key of the digit array: 0-9, the decimal point, 00, 000
    Backspace,
    ChangeSign,
    Exponent,  // "esp": starts and ends exponent entry
    Add,
    Subtract,
    Multiply,
    Divide,
    Enter,
    Swap,
    RollDown,
    LastX,
    ClearX,
    Store,
    Recall,
    Decimals,
    Notation,  // "SCI" / "NOR"
    Memories,
    Registers,
    Notepad,
    Conversion,
    Complex,
    Triangles,
    Equations,
    Save,
    Load,
    Copy,
    Paste,
    SquareRoot,
    NaturalLog,
    DecimalLog,
    Reciprocal,
    Percent,
    PercentOfTotal,
    PercentDifference,
    IntegerPart,
    FractionalPart,
    ToRadians,
    ToDegrees,
    Power,
    Exp,
    Sine,  // the date key in calendar mode
    Cosine,
    Tangent,
    ArcTangent,
    AngleUnit,
    SecondBank,  // one of the twenty hyperbolic and inverse keys, by index
    Calendar,    // "&CAL": the calendar layout on or off
    DateSeparator,
    Menu,  // opening the menu counts as a key of its own
};

// A key with what it needs from outside the calculator's record.
struct KeyPress {
    Key key;
    // The element of a key array: the digit key or the second-bank key.
    int index = -1;
    // The caption of the digit key pressed: what it types (the decimal key
    // shows "," or "." as the date format was last chosen).
    std::string caption;
    // The clipboard's text for the paste key; nothing when it holds no text.
    std::optional<std::string> clipboard;
};

}  // namespace vexio::inline engine
