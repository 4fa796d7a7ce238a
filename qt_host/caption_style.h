#pragma once

#include <QProxyStyle>

namespace vexio::inline qt_host {

// The desktop's style, with one change: the line under an access letter ("E&q") is drawn below
// the letters' tails. Where the font puts it, it meets the tail of a "q" or a "p" in a small key
// and the letter reads as another one ("Eg").
class CaptionStyle : public QProxyStyle {
  public:
    // base: the style to draw everything else with (owned); nullptr for the default one.
    explicit CaptionStyle(QStyle* base = nullptr);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                      bool enabled, const QString& text,
                      QPalette::ColorRole text_role = QPalette::NoRole) const override;
};

// The position of the access letter among the characters a caption shows ("&&" shows one
// "&"), or -1 when the caption has none.
qsizetype access_letter_position(const QString& caption);

}  // namespace vexio::inline qt_host
