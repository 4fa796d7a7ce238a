#pragma once

#include "core/language.h"

namespace vexio::inline conversion {

// The messages the window writes in its boxes.
inline constexpr Wording kEnterNumberText{"immetti numero", "Zahl eingeben", "introduce number"};
inline constexpr Wording kTooLargeText{"valore troppo elevato", "Wert zu groß", "value too large"};

}  // namespace vexio::inline conversion
