#include "complex/stack_value_names.h"

namespace vexio::inline complex {

std::string stack_value_name(int level, bool x_column, bool polar, Language language) {
    static constexpr Wording kLevel{"Livello", "Ebene", "Level"};
    // By form, then column: what the stack rows show (polar: modulus and angle).
    static constexpr Wording kColumns[2][2] = {
        {{"parte reale", "Realteil", "real part"},
         {"parte immaginaria", "Imaginärteil", "imaginary part"}},
        {{"modulo", "Betrag", "modulus"}, {"angolo", "Winkel", "angle"}},
    };
    return std::string(kLevel.in(language)) + " " + std::to_string(level) + ": " +
           std::string(kColumns[polar ? 1 : 0][x_column ? 0 : 1].in(language));
}

}  // namespace vexio::inline complex
