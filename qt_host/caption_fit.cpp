#include "qt_host/caption_fit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "forms/form.h"
#include "qt_host/control_widgets.h"

namespace vexio::inline qt_host {

namespace {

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

// How much of the text's need the room holds: 1 or more when the text fits, else about the
// scale at which it would. A label wraps its text at word boundaries and clips the rest.
qreal label_room_ratio(const QFont& font, const QString& text, const QRectF& room,
                       Qt::Alignment a) {
    const QFontMetricsF m(font);
    const QRectF need =
        m.boundingRect(QRectF(0, 0, room.width(), 1e6),
                       static_cast<int>(Qt::TextWordWrap | (a & Qt::AlignHorizontal_Mask)), text);
    return std::min((room.width() + 0.01) / std::max<qreal>(need.width(), 1),
                    (room.height() + 0.01) / std::max<qreal>(need.height(), 1));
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
// covers the button. Returns as label_room_ratio does.
qreal button_room_ratio(const QFont& font, const QString& text, bool access_letter,
                        const QRectF& room, qreal top_limit, qreal bottom_limit) {
    const QFontMetricsF m(font);
    const qreal across = (room.width() + 0.5) / std::max<qreal>(m.horizontalAdvance(text), 1);
    const qreal top = std::max(room.top(), top_limit) - 0.5;
    const qreal bottom = std::min(room.bottom(), bottom_limit) + 0.5;
    const qreal centre = room.top() + room.height() / 2;
    const qreal baseline = centre - m.height() / 2 + m.ascent();
    const qreal line_below = access_letter ? baseline + m.descent() + m.lineWidth() : 0;
    // The whole line fits, or else the letters themselves must.
    QRectF ink(0, baseline - m.ascent(), 1, m.height());
    if (ink.top() < top || std::max(ink.bottom(), line_below) > bottom)
        ink = m.tightBoundingRect(text).translated(0, baseline);
    const qreal up = centre - ink.top(), down = std::max(ink.bottom(), line_below) - centre;
    const qreal upright = std::min((centre - top) / std::max<qreal>(up, 1),
                                   (bottom - centre) / std::max<qreal>(down, 1));
    return std::min(across, upright);
}

// Most captions fit their boxes with room to spare. That shows on the regular face at the
// designed default size, which the first captions load anyway, scaled to the caption's size
// and widened for bold: the caption's own font then is not loaded before the first frame.
bool fits_with_room_to_spare(const FontSpec& spec, qreal size, const QString& text,
                             bool access_letter, qreal width, qreal height) {
    const FontSpec regular{.family = spec.family};
    const QFontMetricsF m(font_of(regular, Zoom{}));
    const qreal scale = size / regular.size;
    const qreal widening = spec.bold ? 1.15 : 1.0;
    const qreal line = m.height() + (access_letter ? m.lineWidth() : 0);
    // Heights scale with the size; widths of another weight only roughly.
    return !text.contains(QLatin1Char('\n')) &&
           m.horizontalAdvance(text) * scale * widening <= 0.9 * width &&
           line * scale <= 0.98 * height;
}

}  // namespace

bool has_fitted_caption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button ||
           kind == ControlKind::OptionButton || kind == ControlKind::CheckBox;
}

qreal fitted_point_size(const QWidget* w, const Control& c, Zoom zoom, int hidden_top,
                        int hidden_bottom) {
    const qreal designed = zoom.points(c.font.size);
    if (!w || c.text.empty() || !has_fitted_caption(c.kind)) return designed;
    std::function<qreal(const QFont&)> room_ratio;
    QString text;
    bool access_letter = false;
    qreal width = 0, height = 0;  // room for a line, centred as the widget draws it
    if (const auto* label = qobject_cast<const QLabel*>(w); label && c.kind == ControlKind::Label) {
        text = QString::fromStdString(c.text);
        const QRectF room = label_room(*label);
        width = room.width();
        height = room.height();
        const Qt::Alignment a = label->alignment();
        room_ratio = [=](const QFont& f) { return label_room_ratio(f, text, room, a); };
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = button->text();
        const QRectF room = button->style()->subElementRect(contents_of(c.kind), &opt, button);
        text = QString::fromStdString(strip_mnemonic(c.text));
        access_letter = mnemonic_of(c.text) != 0;
        const qreal top_limit = hidden_top;
        const qreal bottom_limit = button->height() - hidden_bottom;
        const qreal centre = room.top() + room.height() / 2;
        width = room.width();
        height = 2 * std::min(centre - std::max(room.top(), top_limit),
                              std::min(room.bottom(), bottom_limit) - centre);
        room_ratio = [=](const QFont& f) {
            return button_room_ratio(f, text, access_letter, room, top_limit, bottom_limit);
        };
    } else {
        return designed;
    }
    if (fits_with_room_to_spare(c.font, designed, text, access_letter, width, height))
        return designed;
    // Each size tried loads a font of its own: the first guess comes from how much is missing.
    QFont font = font_of(c.font, zoom);
    auto fits = [&](qreal size) {
        font.setPointSizeF(size);
        return room_ratio(font) >= 1;
    };
    const int steps = static_cast<int>((designed - designed * kSmallest) / kStep + 1e-9);
    font.setPointSizeF(designed);
    const qreal ratio = room_ratio(font);
    if (ratio >= 1) return designed;
    int step =
        std::clamp(static_cast<int>(std::ceil((designed - designed * ratio) / kStep)), 1, steps);
    if (fits(designed - step * kStep)) {
        while (step > 1 && fits(designed - (step - 1) * kStep))
            --step;
    } else {
        while (step < steps && !fits(designed - (step + 1) * kStep))
            ++step;
        step = std::min(step + 1, steps);
    }
    return designed - step * kStep;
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
            const bool side_by_side = a.top() < b.top() + b.height() &&
                                      b.top() < a.top() + a.height() &&
                                      b.left() <= a.left() + a.width() + kTouching &&
                                      a.left() <= b.left() + b.width() + kTouching;
            if (boxes[i].group != boxes[j].group || !side_by_side) continue;
            const std::size_t ri = root(i), rj = root(j);
            run[std::max(ri, rj)] = std::min(ri, rj);
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        run[i] = root(i);
    return run;
}

}  // namespace vexio::inline qt_host
