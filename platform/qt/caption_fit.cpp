/*
 * Picks a font size at which a control's caption fits the widget drawn for it, and finds which
 * captions stand together in a row. For the size, fitted_point_size works out the room the text
 * has, builds a fitting test for that kind of control and tries smaller and smaller fonts against
 * it. caption_runs is separate: it looks at boxes alone and joins those that touch, directly or
 * through others. Nothing is kept between calls, and the widget and the model are only read.
 */
#include "platform/qt/caption_fit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/form.h"
#include "platform/qt/control_widgets.h"

namespace vexio {

namespace {

// Points taken off at each try, and the least share of the designed size allowed: a caption of 8
// points is tried at 8, 7.75 and so on down to 6.
constexpr qreal kStep = 0.25;
constexpr qreal kSmallest = 0.75;
// Labels this close side by side (twips) read as one line.
constexpr int kTouching = 45;

// Where QLabel lays out its text: the contents less the indent on the sides it aligns to.
QRectF label_room(const QLabel& label) {
    QRectF r = label.contentsRect();
    const int m = label.indent();
    if (m <= 0) return r;
    const Qt::Alignment a = label.alignment();
    if (a & Qt::AlignLeft) r.setLeft(r.left() + m);
    if (a & Qt::AlignRight) r.setRight(r.right() - m);
    if (a & Qt::AlignTop) r.setTop(r.top() + m);
    if (a & Qt::AlignBottom) r.setBottom(r.bottom() - m);
    return r;
}

// A label wraps its text at word boundaries and clips what falls outside its room.
bool label_fits(const QFont& font, const QString& text, const QRectF& room, Qt::Alignment a) {
    const QFontMetricsF m(font);
    // The height of 1e6 lets the text wrap to as many lines as it needs, so its full height is
    // compared with the room. A single word wider than the room cannot wrap and fails on width.
    const QRectF need =
        m.boundingRect(QRectF(0, 0, room.width(), 1e6),
                       static_cast<int>(Qt::TextWordWrap | (a & Qt::AlignHorizontal_Mask)), text);
    return need.width() <= room.width() + 0.01 && need.height() <= room.height() + 0.01;
}

QStyle::SubElement contents_of(ControlKind kind) {
    switch (kind) {
        case ControlKind::OptionButton:
            return QStyle::SE_RadioButtonContents;
        case ControlKind::CheckBox:
            return QStyle::SE_CheckBoxContents;
        default:
            return QStyle::SE_PushButtonContents;
    }
}

// A button's one line is centred on its room. Its letters, and the line under an access
// letter, which sits below the letters' tails, must lie inside the room and clear of what
// covers the button.
bool button_line_fits(const QFont& font, const QString& text, bool access_letter,
                      const QRectF& room, qreal top_limit, qreal bottom_limit) {
    const QFontMetricsF m(font);
    if (m.horizontalAdvance(text) > room.width() + 0.5) return false;
    // In a room from 0 to 20, a line height of 14 and an ascent of 11 put the baseline at 3 + 11 =
    // 14. The ink is measured from the baseline, so it is shifted there before the comparison.
    const qreal baseline = room.top() + (room.height() - m.height()) / 2 + m.ascent();
    const QRectF ink = m.tightBoundingRect(text).translated(0, baseline);
    qreal bottom = ink.bottom();
    if (access_letter) bottom = std::max(bottom, baseline + m.descent() + m.lineWidth());
    return ink.top() >= std::max(room.top(), top_limit) - 0.5 &&
           bottom <= std::min(room.bottom(), bottom_limit) + 0.5;
}

}  // namespace

bool has_fitted_caption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button ||
           kind == ControlKind::OptionButton || kind == ControlKind::CheckBox;
}

qreal fitted_point_size(const QWidget* w, const Control& c, int hidden_top, int hidden_bottom) {
    const qreal designed = c.font.size;
    if (!w || c.text.empty() || !has_fitted_caption(c.kind)) return designed;
    QFont font = font_of(c.font);
    std::function<bool(const QFont&)> fits;
    if (const auto* label = qobject_cast<const QLabel*>(w); label && c.kind == ControlKind::Label) {
        const QString text = QString::fromStdString(c.text);
        const QRectF room = label_room(*label);
        const Qt::Alignment a = label->alignment();
        fits = [=](const QFont& f) { return label_fits(f, text, room, a); };
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = button->text();
        const QRectF room = button->style()->subElementRect(contents_of(c.kind), &opt, button);
        const QString text = QString::fromStdString(strip_mnemonic(c.text));
        const bool access_letter = mnemonic_of(c.text) != 0;
        const qreal top_limit = hidden_top;
        const qreal bottom_limit = button->height() - hidden_bottom;
        // Captured by value: the room, text and limits are locals of this branch, and the test
        // runs after it has ended.
        fits = [=](const QFont& f) {
            return button_line_fits(f, text, access_letter, room, top_limit, bottom_limit);
        };
    } else {
        return designed;
    }
    qreal size = designed;
    // The largest size that fits wins; when none does, the last and smallest one tried is
    // returned. The 1e-9 keeps rounding from skipping the lowest step.
    for (qreal next = designed; next >= designed * kSmallest - 1e-9; next -= kStep) {
        size = next;
        font.setPointSizeF(size);
        if (fits(font)) break;
    }
    return size;
}

std::vector<std::size_t> caption_runs(const std::vector<CaptionBox>& boxes) {
    std::vector<std::size_t> run(boxes.size());
    std::iota(run.begin(), run.end(), std::size_t{0});
    auto root = [&](std::size_t i) {
        while (run[i] != i)
            i = run[i];
        return i;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRect& a = boxes[i].place;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const QRect& b = boxes[j].place;
            // Heights must truly overlap, while a sideways gap may be up to kTouching: beside a
            // box from 0 to 300, one starting at 345 still touches, one at 346 does not.
            const bool side_by_side = a.top() < b.top() + b.height() &&
                                      b.top() < a.top() + a.height() &&
                                      b.left() <= a.left() + a.width() + kTouching &&
                                      a.left() <= b.left() + b.width() + kTouching;
            if (boxes[i].group != boxes[j].group || !side_by_side) continue;
            const std::size_t ri = root(i), rj = root(j);
            // The higher root is hung under the lower, so a run is always numbered by its first
            // box. If 0 touches 2 and 1 touches 2, box 2 goes under 0, then 1 does too, and all
            // three get 0.
            run[std::max(ri, rj)] = std::min(ri, rj);
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        run[i] = root(i);
    return run;
}

}  // namespace vexio
