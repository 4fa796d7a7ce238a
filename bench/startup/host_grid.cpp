// The same window as minimal_qt.cpp, as a form model shown by the Qt host on
// the Qt platform: what the host costs at start-up over plain Qt.
#include <QApplication>

#include "forms/desktop.h"
#include "key_grid.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_host.h"
#include "qt_host/qt_platform.h"

namespace {

// The whole form is built in the constructor. Its keys share the name "tasto" and are told apart
// by index alone.
class KeyGrid : public vexio::Form {
  public:
    KeyGrid() : Form("griglia") {
        using namespace vexio::bench;
        caption = "Griglia";
        // The form's measures are 15 times those in key_grid.h: 292 by 416 becomes 4380 by 6240.
        // The label's numbers below are already in form units.
        width = kWindowWidth * 15;
        height = kWindowHeight * 15;
        for (const char* title : {"Menu", "Colore", "Suono", "Tastiera"}) {
            menus().push_back(
                {.name = title,
                 .caption = title,
                 .items = {{.name = std::string(title) + "_voce", .caption = "Voce"}}});
        }
        add({.name = "schermo",
             .kind = vexio::ControlKind::Label,
             .left = 105,
             .top = 240,
             .width = 3705,
             .height = 375,
             .border = true});
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Counts along the rows, from 0 to 90. Row 2, column 3 is key 17, at left (6 + 3 *
                // 40) * 15 = 1890 and top (70 + 2 * 26) * 15 = 1830.
                const int i = row * kColumns + column;
                add({.name = "tasto",
                     .index = i,
                     .kind = vexio::ControlKind::Button,
                     .text = std::to_string(i),
                     .left = key_left(column) * 15,
                     .top = key_top(row) * 15,
                     .width = kKeyWidth * 15,
                     .height = kKeyHeight * 15});
            }
        }
        // One handler serves all the keys; the index it receives is the number it shows.
        on("tasto").click = [this](int i) { set_text("schermo", std::to_string(i)); };
        set_focus("tasto", 0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexio"));
    vexio::QtPlatform platform(vexio::program_data_directory());
    vexio::Desktop desktop;
    // Registered before desktop.form() asks for the form by the same name.
    desktop.register_form("griglia", [] { return std::make_unique<KeyGrid>(); });
    vexio::Form& grid = desktop.form("griglia");
    grid.left = 15;
    grid.top = 15;
    desktop.show(grid);
    // Declared after the desktop it refers to, so it is destroyed first.
    vexio::QtHost host(desktop, vexio::program_data_directory());
    return QApplication::exec();
}
