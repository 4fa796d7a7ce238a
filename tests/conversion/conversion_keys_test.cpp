/*
 * Feeds one character and a KeyContext at a time to map_conversion_key and compares the control
 * name and array index it returns with a table. The contexts stand for the window's modes, so the
 * same character can appear in several rows with different answers. No window is opened, because
 * the mapping is tested as a plain function of its two arguments.
 */
#include "conversion/conversion_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace vexio {
namespace {

// The key a character presses, by its control name and array index.
struct KeyCase {
    const char* name;
    char32_t key;
    KeyContext ctx;
    bool matches;
    const char* control;
    int index;
};

// Flags not named here keep the defaults of KeyContext, and the RicKey and MemKey rows rely on
// those defaults leaving both keys visible.
constexpr KeyContext plain{};
constexpr KeyContext hex{.hex_source = true};
constexpr KeyContext binary{.binary_source = true};
constexpr KeyContext temperature{.temperature = true};
constexpr KeyContext recall{.recall_pending = true};
constexpr KeyContext store{.store_pending = true};
// The letters r and m are not hexadecimal digits, so with their two keys hidden nothing is left
// for them to press.
constexpr KeyContext hex_hidden{.hex_source = true, .ric_visible = false, .sto_visible = false};

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, PressesTheRightKey) {
    const KeyCase& c = GetParam();
    const auto m = map_conversion_key(c.key, c.ctx);
    ASSERT_EQ(m.has_value(), c.matches);
    // A row without a match ends here, since m is empty and must not be dereferenced; its control
    // and index are placeholders.
    if (!c.matches) return;
    EXPECT_EQ(m->name, c.control);
    EXPECT_EQ(m->index, c.index);
}

// Index 10 of Command1 is the point, so the hexadecimal letters start at 11: C is 13 and F is 16.
// Outside a hexadecimal source the same c means copy, and x means swap until a recall or store
// prefix turns it into a register.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyMap,
    testing::Values(KeyCase{"DigitSeven", U'7', plain, true, "Command1", 7},
                    KeyCase{"HexLowerC", U'c', hex, true, "Command1", 13},
                    KeyCase{"HexUpperF", U'F', hex, true, "Command1", 16},
                    KeyCase{"HexDigitNine", U'9', hex, true, "Command1", 9},
                    KeyCase{"CopyOutsideHex", U'c', plain, true, "copia", -1},
                    KeyCase{"BinaryOne", U'1', binary, true, "Command1", 1},
                    KeyCase{"BinaryTwoIgnored", U'2', binary, false, "", -1},
                    KeyCase{"Point", U'.', plain, true, "Command1", 10},
                    KeyCase{"Backspace", U'\b', plain, true, "CancUno", -1},
                    KeyCase{"SignForTemperatures", U'S', temperature, true, "chs", -1},
                    KeyCase{"SmallSBeforeRegisters", U's',
                            KeyContext{.temperature = true, .recall_pending = true}, true, "chs",
                            -1},
                    KeyCase{"SmallSOtherwiseNothing", U's', plain, false, "", -1},
                    KeyCase{"SwapWithoutPrefix", U'x', plain, true, "x_y", -1},
                    KeyCase{"RecallX", U'x', recall, true, "regx", -1},
                    KeyCase{"StoreX", U'x', store, true, "regx", -1},
                    KeyCase{"PasteP", U'p', plain, true, "incolla", -1},
                    KeyCase{"PasteI", U'i', plain, true, "incolla", -1},
                    KeyCase{"RecallRegisterR", U'r', recall, true, "regr", -1},
                    KeyCase{"RicKey", U'r', store, true, "ric", -1},
                    KeyCase{"RicHidden", U'r', hex_hidden, false, "", -1},
                    KeyCase{"MemKey", U'm', plain, true, "Sto", -1},
                    KeyCase{"MemHidden", U'm', hex_hidden, false, "", -1},
                    KeyCase{"UpperRegisterV", U'v', store, true, "regv", -1},
                    KeyCase{"UnknownLetter", U'q', plain, false, "", -1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
