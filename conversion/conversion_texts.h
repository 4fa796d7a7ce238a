#pragma once

#include <span>

#include "forms/texts.h"

namespace vexio::inline conversion {

// The title and the captions of the conversion window that follow the language.
std::span<const Text> conversion_texts();

// The messages the window writes in its boxes.
inline constexpr Wording kEnterNumberText{"immetti numero", "Zahl eingeben", "introduce number"};
inline constexpr Wording kTooLargeText{"valore troppo elevato", "Wert zu groß", "value too large"};

}  // namespace vexio::inline conversion
