// The complex window's frame as designed; its controls are rows of complex_controls.cpp.
#include "complex/complex_layout.h"

namespace vexio::inline complex {

void build_complex_frame(Form& f) {
    f.caption = "Calcolo con numeri complessi";
    f.width = complex_layout::window_width;
    f.height = complex_layout::full_height;
}

}  // namespace vexio::inline complex
