/*
 * Lets the base style draw a caption without its mnemonic line, then paints that line as a filled
 * rectangle. The access letter's position counts shown characters, so it indexes the caption only
 * once the markers are stripped: access_letter_position and shown_caption must read "&" alike.
 */
#include "qt_host/caption_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vexio::inline qt_host {

CaptionStyle::CaptionStyle(QStyle* base) : QProxyStyle(base) {}

// A last "&" with nothing after it counts as a shown character. In "A&&B&C" the shown text is
// "A&BC" and the result is 3.
qsizetype access_letter_position(const QString& caption) {
    qsizetype shown = 0;
    for (qsizetype i = 0; i < caption.size(); ++i, ++shown) {
        if (caption[i] != QLatin1Char('&') || i + 1 == caption.size()) continue;
        if (caption[i + 1] != QLatin1Char('&')) return shown;
        ++i;  // "&&" shows as one "&"
    }
    return -1;
}

namespace {

// The characters a caption shows: its "&" markers dropped, "&&" shown as one "&".
QString shown_caption(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

}  // namespace

void CaptionStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& pal, bool enabled, const QString& text,
                                QPalette::ColorRole text_role) const {
    const qsizetype at = access_letter_position(text);
    // The line's place is worked out for a single row of text, so captions with line breaks stay
    // with the base style.
    if (!(flags & Qt::TextShowMnemonic) || at < 0 || text.contains(QLatin1Char('\n'))) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, text_role);
        return;
    }
    // With neither mnemonic flag set, the "&" itself would be drawn.
    QProxyStyle::drawItemText(painter, rect, (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic,
                              pal, enabled, text, text_role);
    const QString shown = shown_caption(text);
    const QFontMetricsF m(painter->font());
    // The text's own rectangle after alignment, so the line follows centred captions too.
    const QRect block = itemTextRect(painter->fontMetrics(), rect, flags, enabled, text);
    const qreal left = block.left() + m.horizontalAdvance(shown.left(at));
    const qreal width = m.horizontalAdvance(shown.mid(at, 1));
    const qreal below_tails = block.top() + m.ascent() + m.descent();
    const QColor colour =
        text_role == QPalette::NoRole ? painter->pen().color() : pal.color(text_role);
    // Whole pixels keep the line sharp, and at least one keeps a thin one visible.
    painter->fillRect(QRectF(std::round(left), std::round(below_tails), std::round(width),
                             std::max<qreal>(1, std::round(m.lineWidth()))),
                      colour);
}

}  // namespace vexio::inline qt_host
