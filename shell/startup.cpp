// Placeholder until the main window lands: a bare form1 so the hosts can run.
#include "shell/startup.h"

namespace vexio {

namespace {

class PlaceholderMain : public Form {
  public:
    explicit PlaceholderMain(Session& s) : Form("form1"), s_(s) {
        caption = "Vexio";
        width = 4380;
        height = 6240;
        add({.name = "visualizzatore",
             .kind = ControlKind::Label,
             .left = 105,
             .top = 240,
             .width = 3705,
             .height = 375,
             .border = true});
        add({.name = "entra",
             .kind = ControlKind::Button,
             .text = "ENT",
             .left = 2775,
             .top = 3540,
             .width = 615,
             .height = 1065});
        add({.name = "off",
             .kind = ControlKind::Button,
             .text = "OFF",
             .left = 135,
             .top = 2025,
             .width = 495,
             .height = 320});
        cancel_control = "off";
        on("off").click = [this](int) { s_.desktop.unload(*this); };
        set_focus("entra");
    }

  private:
    Session& s_;
};

}  // namespace

void register_windows(Session& s) {
    s.desktop.register_form("form1", [&s] { return std::make_unique<PlaceholderMain>(s); });
}

bool start_up(Session& s) {
    s.state.language = "it";
    s.state.decimals = 2;
    Form& main = s.desktop.form("form1");
    main.left = 10;
    main.top = 10;
    s.desktop.show(main);
    return true;
}

}  // namespace vexio
