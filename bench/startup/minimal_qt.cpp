// The yardstick: a plain Qt Widgets window with a menu bar, a display and the
// key pad of key_grid.h, written directly against Qt.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "key_grid.h"

int main(int argc, char** argv) {
    using namespace vexio::bench;
    // The application object has to exist before the first widget. Being declared first, it is
    // also destroyed last, after the window.
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"Menu", "Colore", "Suono", "Tastiera"}) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Voce"));
    }
    layout->setMenuBar(bar);
    auto* content = new QWidget(&window);
    // The fixed size holds the whole layout to these measures, because the display and keys inside
    // are placed by geometry and have no layout of their own.
    content->setFixedSize(kWindowWidth, kWindowHeight);
    layout->addWidget(content);
    auto* display = new QLabel(content);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setGeometry(7, 16, 247, 25);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* key = new QPushButton(QString::number(row * kColumns + column), content);
            key->setGeometry(key_left(column), key_top(row), kKeyWidth, kKeyHeight);
            // Keys are numbered row by row, so the first key of row 1 shows kColumns. Passing
            // display as context ends the connection when the label is destroyed.
            QObject::connect(key, &QPushButton::clicked, display,
                             [display, key] { display->setText(key->text()); });
        }
    }
    window.move(1, 1);
    window.show();
    return QApplication::exec();
}
