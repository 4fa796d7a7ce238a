#include "conversion/conversion_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace vexio {
namespace {

using A = KeyAction;

struct KeyCase {
    const char* name;
    char32_t key;
    KeyContext ctx;
    bool matches;
    A action;
    int index;  // Digit
    char reg;   // Register
};

constexpr KeyContext plain{};
constexpr KeyContext hex{.hex_source = true};
constexpr KeyContext binary{.binary_source = true};
constexpr KeyContext temperature{.temperature = true};
constexpr KeyContext recall{.recall_pending = true};
constexpr KeyContext store{.store_pending = true};
constexpr KeyContext hex_hidden{.hex_source = true, .ric_visible = false, .sto_visible = false};

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, PressesTheRightKey) {
    const KeyCase& c = GetParam();
    const auto m = map_conversion_key(c.key, c.ctx);
    ASSERT_EQ(m.has_value(), c.matches);
    if (!c.matches) return;
    EXPECT_EQ(m->action, c.action);
    if (c.action == A::Digit) {
        EXPECT_EQ(m->index, c.index);
    }
    if (c.action == A::Register) {
        EXPECT_EQ(m->register_letter, c.reg);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyMap,
    testing::Values(KeyCase{"DigitSeven", U'7', plain, true, A::Digit, 7, 0},
                    KeyCase{"HexLowerC", U'c', hex, true, A::Digit, 13, 0},
                    KeyCase{"HexUpperF", U'F', hex, true, A::Digit, 16, 0},
                    KeyCase{"HexDigitNine", U'9', hex, true, A::Digit, 9, 0},
                    KeyCase{"CopyOutsideHex", U'c', plain, true, A::Copy, 0, 0},
                    KeyCase{"BinaryOne", U'1', binary, true, A::Digit, 1, 0},
                    KeyCase{"BinaryTwoIgnored", U'2', binary, false, A::Digit, 0, 0},
                    KeyCase{"Point", U'.', plain, true, A::Point, 0, 0},
                    KeyCase{"Backspace", U'\b', plain, true, A::Backspace, 0, 0},
                    KeyCase{"SignForTemperatures", U'S', temperature, true, A::ChangeSign, 0, 0},
                    KeyCase{"SmallSBeforeRegisters", U's',
                            KeyContext{.temperature = true, .recall_pending = true}, true,
                            A::ChangeSign, 0, 0},
                    KeyCase{"SmallSOtherwiseNothing", U's', plain, false, A::Digit, 0, 0},
                    KeyCase{"SwapWithoutPrefix", U'x', plain, true, A::Swap, 0, 0},
                    KeyCase{"RecallX", U'x', recall, true, A::Register, 0, 'x'},
                    KeyCase{"StoreX", U'x', store, true, A::Register, 0, 'x'},
                    KeyCase{"PasteP", U'p', plain, true, A::Paste, 0, 0},
                    KeyCase{"PasteI", U'i', plain, true, A::Paste, 0, 0},
                    KeyCase{"RecallRegisterR", U'r', recall, true, A::Register, 0, 'r'},
                    KeyCase{"RicKey", U'r', store, true, A::Recall, 0, 0},
                    KeyCase{"RicHidden", U'r', hex_hidden, false, A::Digit, 0, 0},
                    KeyCase{"MemKey", U'm', plain, true, A::StorePrefix, 0, 0},
                    KeyCase{"MemHidden", U'm', hex_hidden, false, A::Digit, 0, 0},
                    KeyCase{"UpperRegisterV", U'v', store, true, A::Register, 0, 'v'},
                    KeyCase{"UnknownLetter", U'q', plain, false, A::Digit, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
