/*
 * Mirrors a form's menu tree in a Qt menu bar. Each sync flattens the tree into a list of strings
 * and compares it with the list from the last build; a difference throws the old actions away and
 * builds new ones. Captions, tips and states are then set in a second walk, which runs after a
 * rebuild too. Both walks visit the items in the same depth-first order, so a running counter is
 * enough to pair an item with its action.
 */
#include "qt_host/form_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vexio::inline qt_host {

namespace {

// Names, depths and kinds in walking order: equal when the actions can be reused.
void describe(const std::vector<MenuItem>& items, int depth, std::vector<std::string>& out) {
    for (const MenuItem& m : items) {
        // A menu "file" holding "open" gives "0>file" and "1.open". Captions and states are left
        // out, so changing them never causes a rebuild.
        out.push_back(std::to_string(depth) +
                      (m.separator()     ? "-"
                       : m.items.empty() ? "."
                                         : ">") +
                      m.name);
        describe(m.items, depth + 1, out);
    }
}

}  // namespace

FormMenus::FormMenus(QMenuBar* bar, Handler on_choose, Handler on_open)
    : bar_(bar), on_choose_(std::move(on_choose)), on_open_(std::move(on_open)) {}

QAction* FormMenus::action(const std::string& item_name) const {
    // Where several items share a name, the first in walking order is returned.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == item_name) return actions_[i];
    }
    return nullptr;
}

void FormMenus::sync(const std::vector<MenuItem>& menus) {
    std::vector<std::string> structure;
    describe(menus, 0, structure);
    if (structure != structure_) {
        structure_ = std::move(structure);
        rebuild(menus);
    }
    std::size_t next = 0;
    update(menus, next);
}

void FormMenus::rebuild(const std::vector<MenuItem>& menus) {
    // A rebuild may run from inside an action's own signal: delete the old ones later.
    for (QAction* a : bar_->actions())
        bar_->removeAction(a);
    // Only top-level objects are listed here; deeper menus and actions are children of their menu
    // and go with it.
    for (QObject* o : owned_)
        o->deleteLater();
    owned_.clear();
    // These pointers are about to dangle, and update indexes the list from zero.
    actions_.clear();
    names_.clear();
    add_items(bar_, menus);
}

void FormMenus::add_items(QObject* parent, const std::vector<MenuItem>& items) {
    auto* parent_widget = static_cast<QWidget*>(parent);
    auto* menu = qobject_cast<QMenu*>(parent);
    for (const MenuItem& m : items) {
        QAction* a = nullptr;
        const QString caption = QString::fromStdString(m.caption);
        if (m.separator()) {
            a = new QAction(parent);
            a->setSeparator(true);
            parent_widget->addAction(a);
        } else if (!m.items.empty()) {
            auto* sub = new QMenu(caption, parent_widget);
            sub->setToolTipsVisible(true);
            a = sub->menuAction();
            parent_widget->addAction(a);
            const std::string name = m.name;
            // The handlers get a copy of the name, since the item they were built from may be gone
            // when the signal comes.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [this, name] { on_open_(name); });
            if (!menu) owned_.push_back(sub);
            // The title is recorded before its items, matching the order in which update counts.
            names_.push_back(m.name);
            actions_.push_back(a);
            add_items(sub, m.items);
            continue;
        } else {
            a = new QAction(caption, parent);
            parent_widget->addAction(a);
            const std::string name = m.name;
            QObject::connect(a, &QAction::triggered, a, [this, name] { on_choose_(name); });
        }
        if (!menu) owned_.push_back(a);
        names_.push_back(m.name);
        actions_.push_back(a);
    }
}

void FormMenus::update(const std::vector<MenuItem>& items, std::size_t& next) {
    for (const MenuItem& m : items) {
        // Relies on the structure being the one last built: an item more or less would shift every
        // later pairing.
        QAction* a = actions_[next++];
        if (!m.separator()) {
            const QString caption = QString::fromStdString(m.caption);
            if (a->text() != caption) a->setText(caption);
            // Without a tip of its own an action reports its text as its tip.
            const QString tip = QString::fromStdString(m.tip);
            if (!tip.isEmpty() && a->toolTip() != tip) a->setToolTip(tip);
            // Only a checked item is checkable, so unchecked ones show no empty box.
            if (a->isCheckable() != m.checked) a->setCheckable(m.checked);
            if (a->isChecked() != m.checked) a->setChecked(m.checked);
            if (a->isEnabled() != m.enabled) a->setEnabled(m.enabled);
        }
        if (a->isVisible() != m.visible) a->setVisible(m.visible);
        update(m.items, next);
    }
}

}  // namespace vexio::inline qt_host
