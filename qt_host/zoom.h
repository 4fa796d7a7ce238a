#pragma once

#include <algorithm>
#include <cmath>

namespace vexio::inline qt_host {

// The user's zoom of every window: the designed layout, in twips, shown at this many percent.
// At 100 % fifteen twips make a pixel (Qt's high-DPI scaling comes on top).
struct Zoom {
    static constexpr int kLeast = 100;
    static constexpr int kMost = 300;
    static constexpr int kStep = 25;

    int percent = kLeast;

    int px(int twips) const { return static_cast<int>(std::lround(twips * percent / 1500.0)); }
    int twips(int px) const { return static_cast<int>(std::lround(px * 1500.0 / percent)); }
    double points(double designed) const { return designed * percent / 100.0; }

    Zoom larger() const { return {std::min(percent + kStep, kMost)}; }
    Zoom smaller() const { return {std::max(percent - kStep, kLeast)}; }
    // A stored percent read back: anything off the steps or out of range is the nearest step.
    static Zoom from_percent(int p) {
        const int step = (std::clamp(p, kLeast, kMost) - kLeast + kStep / 2) / kStep;
        return {kLeast + step * kStep};
    }

    bool operator==(const Zoom&) const = default;
};

}  // namespace vexio::inline qt_host
