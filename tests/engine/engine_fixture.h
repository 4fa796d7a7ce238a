#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "core/calc_state.h"
#include "core/number_format.h"
#include "engine/effects.h"
#include "engine/key.h"
#include "engine/key_engine.h"

namespace vexio::engine_test {

// Key names as a user writes them, and the key each is, with its index.
inline KeyPress key_of(const std::string& name) {
    static const std::map<std::string, std::pair<Key, int>> kKeys = {
        {".", {Key::Digit, 10}},           {"00", {Key::Digit, 11}},
        {"000", {Key::Digit, 12}},         {"+", {Key::Add, -1}},
        {"-", {Key::Subtract, -1}},        {"X", {Key::Multiply, -1}},
        {"/", {Key::Divide, -1}},          {"ENT", {Key::Enter, -1}},
        {"x-y", {Key::Swap, -1}},          {"GIU", {Key::RollDown, -1}},
        {"ULT", {Key::LastX, -1}},         {"Can", {Key::ClearX, -1}},
        {"CaS", {Key::ChangeSign, -1}},    {"esp", {Key::Exponent, -1}},
        {"<---", {Key::Backspace, -1}},    {"Mem", {Key::Store, -1}},
        {"Ric", {Key::Recall, -1}},        {"dec", {Key::Decimals, -1}},
        {"SCI", {Key::Notation, -1}},      {"copia", {Key::Copy, -1}},
        {"incolla", {Key::Paste, -1}},     {"reg", {Key::Registers, -1}},
        {"mem", {Key::Memories, -1}},      {"note", {Key::Notepad, -1}},
        {"Misure", {Key::Conversion, -1}}, {"salva", {Key::Save, -1}},
        {"carica", {Key::Load, -1}},       {"Menu", {Key::Menu, -1}},
        {"CAL", {Key::Calendar, -1}},      {":", {Key::DateSeparator, -1}},
        {"sen", {Key::Sine, -1}},          {"cos", {Key::Cosine, -1}},
        {"rad", {Key::AngleUnit, -1}},     {"y^x", {Key::Power, -1}},
        {"e^x", {Key::Exp, -1}},           {"sqrt", {Key::SquareRoot, -1}},
        {"ln", {Key::NaturalLog, -1}},     {"1/x", {Key::Reciprocal, -1}},
        {"%", {Key::Percent, -1}},         {"int", {Key::IntegerPart, -1}},
        {"sinh", {Key::SecondBank, 0}},
    };
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return {.key = Key::Digit, .index = name[0] - '0', .caption = name};
    const auto [key, index] = kKeys.at(name);
    KeyPress k{.key = key, .index = index};
    // The digit array's last keys type what their captions show.
    if (key == Key::Digit) k.caption = index == 10 ? "," : index == 11 ? "00" : "000";
    return k;
}

// The calculator as start-up leaves it, in the normal layout, with the display
// shown and the exponent labels put away, and no window around it.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        st.entry_state = EntryState::ScientificIdle;
        st.scientific_layout = 1;
        st.language = Language::Italian;
        st.decimals = 2;
        apply_angle_factor(st);
        shown.shown[static_cast<std::size_t>(Part::Display)] = true;
    }

    // Presses the keys of a blank-separated sequence ("5 ENT 3 +"); the effects
    // of the last key are kept.
    void press(const std::string& sequence) {
        std::istringstream words(sequence);
        for (std::string w; words >> w;) {
            KeyPress k = key_of(w);
            if (k.key == Key::Paste) k.clipboard = clipboard;
            last = engine.press(k, shown, nf);
        }
    }
    // What the display shows: the display label, or during exponent entry the
    // mantissa, the "E" and the exponent.
    std::string display() const {
        if (shown.is_shown(Part::Display)) return shown.text(Part::Display);
        return shown.text(Part::Mantissa) + " E " + shown.text(Part::Exponent);
    }

    CalcState st;
    KeyEngine engine{st};
    Display shown;
    NumberFormat nf;
    std::optional<std::string> clipboard;
    Effects last;
};

// Names parameterised cases after their row.
struct RowName {
    template <class Info>
    std::string operator()(const Info& i) const {
        return i.param.name;
    }
};

}  // namespace vexio::engine_test
