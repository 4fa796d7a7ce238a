#pragma once

#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline help {

// Form15, "Vexio!": the about box, shown modally over the main window.
class AboutWindow : public Form {
  public:
    explicit AboutWindow(Session& s);

    // The box and the main window share the topmost band as always_on_top says.
    void activate() override;

  private:
    Session& s_;
};

// The main window's "&Vexio!" (info) menu title: focus to ENT, the main window
// leaves the topmost band while the box is up, the box is shown modally, and
// afterwards the main window goes back on top when always_on_top is on.
void open_about_window(Session& s);

}  // namespace vexio::inline help
