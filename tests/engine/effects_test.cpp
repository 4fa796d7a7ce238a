// What a key asks of its window besides the display: sounds, the other
// windows, the clipboard, a message box, a layout.
#include <string>
#include <type_traits>
#include <vector>

#include "engine_fixture.h"

namespace vexio::engine_test {
namespace {

// The enumerator's value is the index, so the names must stand in the order of Companion, and a
// new enumerator needs its name at the matching place.
const char* companion_name(Companion c) {
    constexpr const char* kNames[] = {"registers", "memories",  "notepad", "conversion", "complex",
                                      "triangles", "equations", "save",    "load"};
    return kNames[static_cast<int>(c)];
}

// An effect other than a display text or label, as a row writes it; empty for those.
std::string describe(const Effect& effect) {
    // The lambda names its return type because std::visit needs the same type from each
    // alternative, and some branches return plain literals.
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PlaySound>) {
                // Indexed by the sound's enumerator value, so this order too must match the enum.
                constexpr const char* kSounds[] = {"key sound", "digit sound", "error sound"};
                return kSounds[static_cast<int>(e.sound)];
            } else if constexpr (std::is_same_v<E, Redraw>) {
                return std::string("redraw ") + companion_name(e.window);
            } else if constexpr (std::is_same_v<E, Toggle>) {
                return std::string("toggle ") + companion_name(e.window);
            } else if constexpr (std::is_same_v<E, Open>) {
                return std::string("open ") + companion_name(e.window);
            } else if constexpr (std::is_same_v<E, Message>) {
                return "message " + e.text + " | " + e.title;
            } else if constexpr (std::is_same_v<E, CopyText>) {
                return "copy " + e.text;
            } else if constexpr (std::is_same_v<E, SwitchLayout>) {
                // Any layout other than Calendar is described as normal.
                return e.layout == Layout::Calendar ? "calendar layout" : "normal layout";
            } else {
                // Effects that change the display end up here. The empty string tells the test to
                // leave them out of the comparison.
                return "";
            }
        },
        effect);
}

// One row: the state and keys that lead up to a key, and the effects that key alone must ask for,
// in order.
struct EffectRow {
    const char* name;
    const char* before;  // keys pressed first
    const char* key;     // the key whose effects are looked at
    std::vector<std::string> effects;
    bool registers_shown = false;
};

// GoogleTest finds this by argument lookup and prints the key sequence when a row fails, in place
// of the raw bytes of the struct.
void PrintTo(const EffectRow& row, std::ostream* os) {
    *os << row.before << " | " << row.key;
}

class EffectTest : public EngineTest, public ::testing::WithParamInterface<EffectRow> {};

TEST_P(EffectTest, InTheOrderAsked) {
    const EffectRow& row = GetParam();
    // Set before the first key, because whether a redraw is asked for depends on the register
    // window being open when the key is pressed.
    st.registers_shown = row.registers_shown;
    press(row.before);
    // Each press replaces the stored effects, so after this call they are those of the row's key
    // and the earlier keys leave no trace. The key column must therefore name a single key.
    press(row.key);
    std::vector<std::string> seen;
    for (const Effect& e : last) {
        // Display effects are dropped here, and the order of the others is kept for the exact
        // comparison below.
        if (std::string d = describe(e); !d.empty()) seen.push_back(d);
    }
    EXPECT_EQ(seen, row.effects);
}

// Sounds come first, before the window or clipboard effect they go with. After Mem, + makes no
// sound because the sequence is still waiting for a register, while - sounds at once. The two ENT
// rows differ only in the last field, which opens the register window and so adds the redraw. An
// error adds its own sound after the key's, and the overflowing power, 10 to the 400th, adds a
// message after both.
INSTANTIATE_TEST_SUITE_P(
    Keys, EffectTest,
    ::testing::Values(
        EffectRow{"DigitSoundsAsADigit", "", "5", {"digit sound"}},
        EffectRow{"AddAfterMemIsSilent", "Mem", "+", {}},
        EffectRow{"SubtractAfterMemSoundsAtOnce", "Mem", "-", {"key sound"}},
        EffectRow{"DivisionByZeroPlaysTheErrorSound", "5 ENT 0", "/", {"key sound", "error sound"}},
        EffectRow{"EnterLeavesClosedRegistersAlone", "5", "ENT", {"key sound"}},
        EffectRow{"EnterRedrawsOpenRegisters", "5", "ENT", {"key sound", "redraw registers"}, true},
        EffectRow{"StoreRedrawsTheMemories", "5 Mem", "1", {"digit sound", "redraw memories"}},
        EffectRow{"RegistersKeyToggles", "", "reg", {"key sound", "toggle registers"}},
        EffectRow{"MemoriesKeyToggles", "", "mem", {"key sound", "toggle memories"}},
        EffectRow{"NotepadKeyToggles", "", "note", {"key sound", "toggle notepad"}},
        EffectRow{"ConversionKeyOpens", "", "Misure", {"key sound", "open conversion"}},
        EffectRow{"SaveKeyOpensItsDialog", "", "salva", {"key sound", "open save"}},
        EffectRow{"LoadKeyOpensItsDialog", "", "carica", {"key sound", "open load"}},
        // Plain text keeps a blank where a minus would stand.
        EffectRow{"CopyKeyCopiesX", "1 . 5", "copia", {"key sound", "copy  1.5"}},
        EffectRow{"CalendarKeyShowsItsLayout", "", "CAL", {"key sound", "calendar layout"}},
        EffectRow{"CalendarKeyTwiceIsNormal", "CAL", "CAL", {"key sound", "normal layout"}},
        EffectRow{
            "PowerBeyondADoubleIsAMessage",
            "1 0 ENT 4 0 0",
            "y^x",
            {"key sound", "error sound", "message Numeri troppo grandi.\nErrore Nr.: 6 | Vexio"}},
        EffectRow{"OpeningTheMenuIsAKey", "", "Menu", {"key sound"}}),
    RowName());

}  // namespace
}  // namespace vexio::engine_test
