/*
 * Keeps one Qt window in line with a form. Controls become views held in the form's order, and
 * each view remembers the values its widget shows; the window's own properties are remembered the
 * same way, so applying them again touches only what changed. Caption fitting runs over the views
 * as a whole, because keys may cover each other and neighbouring labels share a size. A change of
 * zoom resets fonts and places, then marks the remembered values as stale so that later calls
 * apply them again.
 */
#include "qt_host/form_window.h"

#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "qt_host/accessibility.h"
#include "qt_host/caption_fit.h"
#include "qt_host/control_widgets.h"
#include "qt_host/zoom.h"

namespace vexio::inline qt_host {

FormWindow::FormWindow(Form& f)
    : form(&f), name(f.name()), window(new QWidget(nullptr, Qt::Window)) {
    // The destructor disposes of the window, so closing it must not delete it as well.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    mark_form_window(window);
    layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content = new QWidget(window);
    layout->addWidget(content);
}

FormWindow::~FormWindow() {
    // Set before hide(), which can deliver events at once; the event handlers check this flag and
    // stay out.
    destroying = true;
    if (!window) return;
    window->hide();
    window->deleteLater();
}

bool FormWindow::matches_controls() const {
    const auto& controls = form->controls();
    // Having fewer views than controls is still a match: three views fit a form of five controls
    // if the first three agree, and add_missing_controls makes the other two.
    if (views.size() > controls.size()) return false;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Control& c = controls[i];
        if (views[i].name != c.name || views[i].index != c.index || views[i].kind != c.kind)
            return false;
    }
    return true;
}

void FormWindow::add_missing_controls() {
    const auto& controls = form->controls();
    // View i stands for control i, so the number of views is also the index of the first control
    // without one.
    const std::size_t first_new = views.size();
    for (std::size_t i = first_new; i < controls.size(); ++i) {
        const Control& c = controls[i];
        ControlView v;
        v.name = c.name;
        v.index = c.index;
        v.kind = c.kind;
        v.shown.kind = c.kind;
        if (c.kind == ControlKind::Timer) {
            v.timer = new QTimer(content);
        } else {
            QWidget* parent = content;
            // The container is looked up among the views made so far, so it has to come before its
            // contents in the form's order; otherwise the content area becomes the parent.
            if (!c.container.empty()) {
                for (const ControlView& other : views) {
                    if (other.name == c.container && other.widget &&
                        (other.kind == ControlKind::Frame || other.kind == ControlKind::Picture)) {
                        parent = other.widget;
                        break;
                    }
                }
            }
            v.widget = create_control_widget(c, parent);
        }
        views.push_back(std::move(v));
    }
    // Labels are drawn under the other controls of their container, in their own order.
    for (std::size_t i = first_new; i < views.size(); ++i) {
        // Each raise() puts a widget on top of its siblings, so going through them in order leaves
        // later controls over earlier ones.
        if (views[i].widget && views[i].kind != ControlKind::Label) views[i].widget->raise();
    }
}

void FormWindow::clear_controls() {
    for (ControlView& v : views) {
        if (v.widget) {
            // Deletion waits for the event loop; until then the old widget must not show, nor the
            // old timer fire.
            v.widget->hide();
            v.widget->deleteLater();
        }
        if (v.timer) {
            v.timer->stop();
            v.timer->deleteLater();
        }
    }
    views.clear();
}

ControlView* FormWindow::view(std::string_view control_name, int index) {
    for (ControlView& v : views) {
        // The pointer leads into the vector and is good only until views are added or cleared.
        if (v.name == control_name && v.index == index) return &v;
    }
    return nullptr;
}

namespace {

bool is_key(const ControlView& v) {
    // A key here is any visible widget that is not a label, frame or picture; timers drop out
    // because they have no widget.
    return v.widget && v.shown.visible && v.kind != ControlKind::Label &&
           v.kind != ControlKind::Frame && v.kind != ControlKind::Picture;
}

// Of two keys that overlap by a thin band, the upper lies over the lower: the band then hides
// the lower key's top margin rather than the upper key's letters.
bool thinly_over(const Control& upper, const Control& lower) {
    // An upper key at top 100 with height 50 ends at 150. Over a lower key at top 140 with height
    // 40 the band is 10, less than half of 40, so it counts as thin; a band of 20 would not.
    const int band = upper.top + upper.height - lower.top;
    return upper.container == lower.container && upper.top < lower.top && band > 0 &&
           band < lower.height / 2 && upper.left < lower.left + lower.width &&
           lower.left < upper.left + upper.width;
}

// Whether the key of view j lies over the key of view i: later keys lie over earlier ones,
// but for the thin bands above.
bool lies_over(const std::vector<ControlView>& views, std::size_t j, std::size_t i) {
    const Control& a = views[j].shown;
    const Control& b = views[i].shown;
    // The thin-band rule is tried in both directions before the order of the views decides.
    if (thinly_over(a, b)) return true;
    if (thinly_over(b, a)) return false;
    return j > i;
}

// Pixels of a key's height at its top and bottom that other keys of its container lie over,
// across the middle where its caption is.
std::pair<int, int> hidden_bands(const std::vector<ControlView>& views, std::size_t i, Zoom zoom) {
    const Control& c = views[i].shown;
    // For a key from 0 to 100, a key over it from 80 to 180 hides 20 at the bottom, and one from
    // -30 to 10 hides 10 at the top. A key that starts at or above this one and reaches its lower
    // edge or beyond adds to neither. The sums are in the form's units and become pixels only at
    // the end.
    int top = 0, bottom = 0;
    for (std::size_t j = 0; j < views.size(); ++j) {
        const Control& o = views[j].shown;
        if (j == i || !is_key(views[j]) || o.container != c.container || !lies_over(views, j, i))
            continue;
        const int middle = c.left + c.width / 2;
        const bool across = o.left <= middle && middle < o.left + o.width;
        const bool within = o.top < c.top + c.height && c.top < o.top + o.height;
        if (!across || !within) continue;
        if (o.top > c.top) {
            // Everything from the covering key's top downwards counts as hidden, even if that key
            // ends before this one does.
            bottom = std::max(bottom, c.top + c.height - o.top);
        } else if (o.top + o.height < c.top + c.height) {
            top = std::max(top, o.top + o.height - c.top);
        }
    }
    return {zoom.px(top), zoom.px(bottom)};
}

// Raises the keys that lie thinly over a key below them, the lowest first, so that each ends
// over its lower neighbour.
void restack_thin_overlaps(std::vector<ControlView>& views) {
    std::vector<std::size_t> upper;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!is_key(views[i])) continue;
        for (std::size_t j = 0; j < views.size(); ++j) {
            if (j != i && is_key(views[j]) && thinly_over(views[i].shown, views[j].shown)) {
                upper.push_back(i);
                break;
            }
        }
    }
    std::sort(upper.begin(), upper.end(), [&](std::size_t a, std::size_t b) {
        // With keys A, B and C from top to bottom, each thinly over the next, B is raised over C
        // first and A over B after it. The other order would leave B covering A.
        return views[a].shown.top > views[b].shown.top;
    });
    for (std::size_t i : upper)
        views[i].widget->raise();
}

}  // namespace

void FormWindow::fit_captions(bool layout_changed) {
    // Brings the real stacking in line with the order that hidden_bands assumes when it measures.
    if (layout_changed) restack_thin_overlaps(views);
    for (std::size_t i = 0; i < views.size(); ++i) {
        ControlView& v = views[i];
        if (!v.widget || !has_fitted_caption(v.kind) || !v.shown.visible) continue;
        // A moved key may cover or uncover its neighbours, so all visible keys are measured again.
        // Labels are measured without hidden bands and need it only when marked themselves.
        if (layout_changed && v.kind != ControlKind::Label) v.refit = true;
        if (!v.refit) continue;
        const auto [top, bottom] =
            v.kind == ControlKind::Label ? std::pair{0, 0} : hidden_bands(views, i, zoom);
        // The widget's own size is kept apart from the size finally shown. Labels measured at 12,
        // 10 and 11 in one run all show 10; if the second later fits at 12, the others can grow
        // back to 11.
        v.fitted = fitted_point_size(v.widget, v.shown, zoom, top, bottom);
        v.refit = false;
    }
    // Labels side by side with one container and font form runs of one size.
    std::vector<std::size_t> labels;
    // Entry k of the boxes belongs to the view labels[k].
    std::vector<CaptionBox> boxes;
    // One representative for each pair of container and font; its position is the group number.
    // The pointers into the views hold because no view is added or removed in this function.
    std::vector<const Control*> groups;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Control& c = views[i].shown;
        if (!views[i].widget || c.kind != ControlKind::Label || !c.visible || c.text.empty())
            continue;
        auto same = std::find_if(groups.begin(), groups.end(), [&](const Control* g) {
            return g->container == c.container && same_font(g->font, c.font);
        });
        // Searching again from the returned iterator is not needed: insert gives the new entry's
        // place even if the vector has moved.
        if (same == groups.end()) same = groups.insert(groups.end(), &c);
        labels.push_back(i);
        boxes.push_back(
            {QRect(c.left, c.top, c.width, c.height), static_cast<int>(same - groups.begin())});
    }
    const std::vector<std::size_t> runs = caption_runs(boxes);
    std::vector<qreal> run_size(boxes.size(), 0);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const qreal size = views[labels[k]].fitted;
        // Zero stands for a run without a size yet, so the first label sets it and smaller ones
        // lower it.
        if (run_size[runs[k]] == 0 || size < run_size[runs[k]]) run_size[runs[k]] = size;
    }
    std::vector<qreal> size(views.size(), 0);
    for (std::size_t i = 0; i < views.size(); ++i)
        size[i] = views[i].fitted;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        size[labels[k]] = run_size[runs[k]];
    for (std::size_t i = 0; i < views.size(); ++i) {
        ControlView& v = views[i];
        // A size of zero or less means there is nothing to apply, and an equal size is skipped to
        // spare the widget a needless font change.
        if (!v.widget || !has_fitted_caption(v.kind) || !v.shown.visible || size[i] <= 0 ||
            v.widget->font().pointSizeF() == size[i])
            continue;
        // Starts from the control's own font, so that only the size differs from what the form
        // asks for.
        QFont f = font_of(v.shown.font, zoom);
        f.setPointSizeF(size[i]);
        v.widget->setFont(f);
    }
}

void FormWindow::rezoom(Zoom z, const QString& picture_dir) {
    zoom = z;
    for (ControlView& v : views) {
        if (!v.widget) continue;
        place_control(v.widget, v.shown, zoom);
        // Puts back the unfitted font at the new zoom; fit_captions replaces it below where the
        // caption needs another size.
        v.widget->setFont(font_of(v.shown.font, zoom));
        show_picture(v.widget, v.shown, picture_dir, zoom);
        v.refit = true;
    }
    // The window takes its new size and place at the next bringing in line.
    shown.width = -1;
    shown.placed = false;
    fit_captions(true);
}

unsigned FormWindow::wanted_flags() const {
    Qt::WindowFlags flags =
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (form->close_box) flags |= Qt::WindowCloseButtonHint;
    if (form->minimize_box) flags |= Qt::WindowMinimizeButtonHint;
    if (form->resizable) flags |= Qt::WindowMaximizeButtonHint;
    if (form->topmost) flags |= Qt::WindowStaysOnTopHint;
    return static_cast<unsigned>(flags.toInt());
}

void FormWindow::keep_with(FormWindow* owner) {
    QWindow* parent = nullptr;
    if (owner) {
        // windowHandle() is null until a native window exists; asking for winId() creates it, here
        // for the owner and below for this window.
        owner->window->winId();
        parent = owner->window->windowHandle();
    }
    window->winId();
    if (window->windowHandle()->transientParent() != parent)
        window->windowHandle()->setTransientParent(parent);
}

void FormWindow::apply_window_properties() {
    Form& f = *form;
    // The remembered values start as defaults that a form may really have, such as an empty
    // caption or no colour, so the first run applies these properties without trusting the
    // comparison.
    const bool first = !shown.initialised;
    shown.initialised = true;
    if (first || f.caption != shown.caption) {
        window->setWindowTitle(QString::fromStdString(f.caption));
        shown.caption = f.caption;
    }
    const unsigned flags = wanted_flags();
    if (flags != shown.flags) {
        const auto wanted = Qt::WindowFlags::fromInt(static_cast<int>(flags));
        QWindow* handle = window->windowHandle();
        if (handle &&
            (wanted & Qt::WindowType_Mask) == (window->windowFlags() & Qt::WindowType_Mask)) {
            // QWidget::setWindowFlags would destroy the native window and make another, which
            // loses the keyboard and the window manager's state; the handle changes in place.
            window->overrideWindowFlags(wanted);
            handle->setFlags(wanted);
        } else {
            // Before its native window exists, or for another type: a hidden window comes back
            // at the same place and size.
            const bool was_visible = window->isVisible();
            // setWindowFlags hides a visible window, hence the show() afterwards, and clearing
            // placed makes the move below happen again.
            window->setWindowFlags(wanted);
            shown.placed = false;
            if (was_visible) window->show();
        }
        shown.flags = flags;
    }
    const bool fixed = layout->sizeConstraint() == QLayout::SetFixedSize;
    // The last test is true when the layout's mode contradicts the form: resizable while the size
    // is fixed, or not resizable while it is free.
    if (first || f.width != shown.width || f.height != shown.height || f.resizable == fixed) {
        const QSize size(zoom.px(f.width), zoom.px(f.height));
        if (f.resizable) {
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
            // Lifts the limits that an earlier setFixedSize left on the content.
            content->setMinimumSize(0, 0);
            content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            content->resize(size);
            // The form's size covers the content alone, so the bar's height is added to the
            // window. heightForWidth can return -1, which counts as no height.
            const int bar = menu_bar ? menu_bar->heightForWidth(size.width()) : 0;
            window->resize(size.width(), size.height() + std::max(bar, 0));
        } else {
            layout->setSizeConstraint(QLayout::SetFixedSize);
            content->setFixedSize(size);
            // Makes the window take the fixed size now instead of at a later layout event.
            layout->activate();
        }
        shown.width = f.width;
        shown.height = f.height;
    }
    if (!shown.placed || f.left != shown.left || f.top != shown.top) {
        window->move(zoom.px(f.left), zoom.px(f.top));
        shown.left = f.left;
        shown.top = f.top;
        shown.placed = true;
    }
    if (first || f.back != shown.back) {
        QPalette pal;
        if (f.back) pal.setColor(QPalette::Window, QColor(f.back->r, f.back->g, f.back->b));
        content->setPalette(pal);
        // Without a colour the content is left unfilled and the window's own background shows
        // through.
        content->setAutoFillBackground(f.back.has_value());
        shown.back = f.back;
    }
    if (f.busy_cursor != shown.busy_cursor) {
        if (f.busy_cursor) {
            window->setCursor(Qt::WaitCursor);
        } else {
            window->unsetCursor();
        }
        shown.busy_cursor = f.busy_cursor;
    }
}

}  // namespace vexio::inline qt_host
