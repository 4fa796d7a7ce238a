#pragma once

#include <cmath>

namespace vexio {

// Places and sizes of the models are in twips; 15 twips make a pixel (Qt's
// high-DPI scaling comes on top).
inline int twips_to_px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}
inline int px_to_twips(int px) {
    return px * 15;
}

}  // namespace vexio
