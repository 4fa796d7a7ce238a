// The desktop shows the file dialogs' lists exactly as the model holds them:
// the entries come from the model's file service, never from a listing of the
// host's own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "forms/form.h"
#include "qt_host/qt_host.h"
#include "tests/qt_host/qt_test_app.h"

namespace vexio {
namespace {

using Names = std::vector<std::string>;

// Lists whose entries name nothing on this machine, at paths that exist on every machine.
class Elenchi : public Form {
  public:
    Elenchi() : Form("elenchi") {
        caption = "Elenchi";
        width = 5000;
        height = 3000;
        add({.name = "unita",
             .kind = ControlKind::DriveList,
             .text = "/",
             .left = 60,
             .top = 60,
             .width = 2000,
             .height = 315})
            .items = {"/", "/unita-del-modello"};
        add({.name = "cartelle",
             .kind = ControlKind::DirList,
             .text = "/",
             .left = 60,
             .top = 500,
             .width = 2000,
             .height = 2000})
            .items = {"cartella-del-modello"};
        add({.name = "file",
             .kind = ControlKind::FileList,
             .text = "/",
             .left = 2200,
             .top = 500,
             .width = 2000,
             .height = 2000,
             .pattern = "*"})
            .items = {"nota-del-modello.txt"};
    }
};

Names combo_items(QWidget* w) {
    Names out;
    auto* combo = qobject_cast<QComboBox*>(w);
    for (int i = 0; combo && i < combo->count(); ++i)
        out.push_back(combo->itemText(i).toStdString());
    return out;
}

Names list_items(QWidget* w) {
    Names out;
    auto* list = qobject_cast<QListWidget*>(w);
    for (int i = 0; list && i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

TEST(FileListsShown, TheDesktopShowsTheModelsEntries) {
    test_app();
    Desktop desktop;
    desktop.register_form("elenchi", [] { return std::make_unique<Elenchi>(); });
    Form& f = desktop.form("elenchi");
    desktop.show(f);
    QtHost host(desktop, QString());
    EXPECT_EQ(combo_items(host.widget("elenchi", "unita")), (Names{"/", "/unita-del-modello"}));
    EXPECT_EQ(list_items(host.widget("elenchi", "cartelle")), Names{"cartella-del-modello"});
    EXPECT_EQ(list_items(host.widget("elenchi", "file")), Names{"nota-del-modello.txt"});

    // The model shows another folder: the desktop follows its entries, and only its entries.
    Control& files = f.ctl("file");
    files.text = "/tmp";
    files.items = {"altra-nota.txt", "terza.txt"};
    f.ctl("cartelle").text = "/tmp";
    host.sync();
    EXPECT_EQ(list_items(host.widget("elenchi", "file")), (Names{"altra-nota.txt", "terza.txt"}));
    EXPECT_EQ(list_items(host.widget("elenchi", "cartelle")), Names{"cartella-del-modello"})
        << "a folder's text alone lists nothing of the machine's";
    EXPECT_EQ(f.ctl("cartelle").items, Names{"cartella-del-modello"})
        << "the host leaves the model be";
}

}  // namespace
}  // namespace vexio
