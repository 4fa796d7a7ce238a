#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

class QAction;
class QMenuBar;
class QObject;

namespace vexio::inline qt_host {

// The menu bar of one window as Qt actions, built from the form's menus and
// kept in line with them. A top-level entry without items is a clickable title.
class FormMenus {
  public:
    using Handler = std::function<void(const std::string& item_name)>;

    // on_choose runs when the user chooses an item (or clicks a title without
    // items); on_open when a menu opens, with the name of its title.
    FormMenus(QMenuBar* bar, Handler on_choose, Handler on_open);

    // Rebuilds the actions when the menus' structure changed; otherwise brings
    // captions, check marks, enabled and visible in line.
    void sync(const std::vector<MenuItem>& menus);

    // The action of a menu item, for tests; nullptr when none.
    QAction* action(const std::string& item_name) const;

  private:
    void rebuild(const std::vector<MenuItem>& menus);
    void add_items(QObject* parent, const std::vector<MenuItem>& items);
    void update(const std::vector<MenuItem>& items, std::size_t& next);

    QMenuBar* bar_;
    Handler on_choose_;
    Handler on_open_;
    std::vector<std::string> structure_;
    std::vector<std::string> names_;
    std::vector<QAction*> actions_;  // in the order of a depth-first walk of the menus
    std::vector<QObject*> owned_;
};

}  // namespace vexio::inline qt_host
