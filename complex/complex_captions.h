#pragma once

#include <string_view>

#include "forms/form.h"

namespace vexio {

// Sets the window's tips and the captions of the complex window that change
// with the language ("it", "de" or "en"); any other code leaves the captions
// as they are.
void apply_complex_captions(Form& f, std::string_view language);

}  // namespace vexio
