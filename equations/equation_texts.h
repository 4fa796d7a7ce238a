#pragma once

#include <string_view>

#include "forms/form.h"

namespace vexio {

// Sets the window's tips, and the title and the captions that follow the
// language ("it", "de", "en"); any other code leaves those as they are.
void apply_equation_texts(Form& f, std::string_view language);

}  // namespace vexio
