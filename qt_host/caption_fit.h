#pragma once

#include <QRect>
#include <vector>

#include "forms/control.h"
#include "qt_host/zoom.h"

class QWidget;

namespace vexio::inline qt_host {

// The layouts were drawn for a narrower Windows face than the desktop's sans-serif. Where a
// caption would be cut at the designed size, its control keeps its place and the text is set
// a little smaller instead, down to three quarters of the designed size.

// The point size at which the caption of w (a label, a push button, an option button or a
// check box showing c) reads whole: the designed size at the zoom when it fits, else the
// largest size that does, else the smallest allowed. hidden_top and hidden_bottom are the
// pixels of w's height that controls lying over it hide.
qreal fitted_point_size(const QWidget* w, const Control& c, Zoom zoom, int hidden_top = 0,
                        int hidden_bottom = 0);

// Whether fitted_point_size applies to controls of this kind.
bool has_fitted_caption(ControlKind kind);

// A label's box, for grouping labels into runs of text.
struct CaptionBox {
    QRect place;     // twips, in its container
    int group = -1;  // container and font: only boxes with the same group join
};

// Labels that touch or overlap side by side and share a container and a font read as one line
// of text ("0 = a + bx +", "cx", the raised "2", "+ dx"...): they are set at one size, the
// smallest any of them needs. Returns for each box the index of the first box of its run.
std::vector<std::size_t> caption_runs(const std::vector<CaptionBox>& boxes);

}  // namespace vexio::inline qt_host
