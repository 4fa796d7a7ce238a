// render-icon: draws the application icon's PNG sizes from its SVG at build time.
//   render-icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]
// A broken SVG, or a picture that reads back blank or of another size, fails the build instead
// of shipping.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

namespace {

bool fail(const std::string& message) {
    std::fprintf(stderr, "render-icon: %s\n", message.c_str());
    return false;
}

bool has_visible_pixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

bool render(QSvgRenderer& svg, int size, const QString& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
    }
    const std::string name = path.toStdString();
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
        return fail("cannot write " + name);

    // A bad picture is removed, so that the next build draws it again rather than trusting it.
    const QImage written(path, "PNG");
    std::string fault;
    if (written.width() != size || written.height() != size)
        fault = " is not " + std::to_string(size) + " pixels square";
    else if (!has_visible_pixel(written))
        fault = " is blank";
    if (fault.empty()) return true;
    QFile::remove(path);
    return fail(name + fault);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: render-icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n", stderr);
        return 2;
    }
    // The SVG's text needs the font database, which needs an application; no window is shown,
    // so the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        fail(std::string("cannot read ") + argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; i += 2) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            fail(std::string("bad size ") + argv[i]);
            return 1;
        }
        if (!render(svg, size, QString::fromLocal8Bit(argv[i + 1]))) return 1;
    }
    return 0;
}
