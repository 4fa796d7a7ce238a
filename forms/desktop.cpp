/*
 * Tracks which windows exist, are shown, are modal and are active. A form is built by its factory
 * on first request and owned by its entry until unload() removes it. Hiding or unloading a modal
 * window ends in finish_modal, which runs the continuation given to show_modal. Form callbacks and
 * continuations may call back into the desktop, so the lists and active_ are updated before or
 * checked again after such calls.
 */
#include "forms/desktop.h"

#include <algorithm>
#include <stdexcept>

namespace vexio::inline forms {

void Desktop::register_form(std::string name, Factory factory) {
    if (knows(name)) throw std::logic_error("window " + name + " registered twice");
    factories_.emplace_back(std::move(name), std::move(factory));
}

bool Desktop::knows(std::string_view name) const {
    return std::any_of(factories_.begin(), factories_.end(),
                       [&](const auto& f) { return f.first == name; });
}

std::vector<std::string> Desktop::registered() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& f : factories_)
        out.push_back(f.first);
    return out;
}

Form* Desktop::loaded(std::string_view name) const {
    for (const auto& e : entries_) {
        if (e->form->name() == name) return e->form.get();
    }
    return nullptr;
}

std::vector<Form*> Desktop::loaded_forms() const {
    std::vector<Form*> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back(e->form.get());
    return out;
}

Form& Desktop::form(std::string_view name) {
    if (Form* f = loaded(name)) return *f;
    auto it = std::find_if(factories_.begin(), factories_.end(),
                           [&](const auto& f) { return f.first == name; });
    if (it == factories_.end()) throw std::out_of_range("unknown window " + std::string(name));
    auto e = std::make_unique<Entry>();
    // loaded() compares the form's own name, so the factory must build a form that bears the
    // registered name; otherwise every request would load another one.
    e->form = it->second();
    e->form->desktop_ = this;
    Form& f = *e->form;
    // Entered before load() runs, so that a load() asking for its own window finds this one
    // instead of building a second.
    entries_.push_back(std::move(e));
    started_ = true;
    f.load();
    return f;
}

Desktop::Entry* Desktop::entry(const Form& f) {
    for (auto& e : entries_) {
        if (e->form.get() == &f) return e.get();
    }
    return nullptr;
}

const Desktop::Entry* Desktop::entry(const Form& f) const {
    return const_cast<Desktop*>(this)->entry(f);
}

bool Desktop::is_shown(const Form& f) const {
    const Entry* e = entry(f);
    return e && e->shown;
}

void Desktop::show(Form& f) {
    Entry* e = entry(f);
    if (!e) return;
    // Must be set first, because activate() ignores a window that is not shown.
    e->shown = true;
    activate(f);
}

void Desktop::show_modal(Form& f, std::function<void()> on_close) {
    Entry* e = entry(f);
    if (!e) return;
    e->on_modal_close = std::move(on_close);
    e->dialog = true;
    // The opener is kept by name, not by pointer, so owner() can tell when it has been unloaded
    // and fall back to the main window.
    e->opener = active_ && active_ != &f ? active_->name() : std::string();
    modal_stack_.push_back(&f);
    show(f);
}

Form* Desktop::modal() const {
    return modal_stack_.empty() ? nullptr : modal_stack_.back();
}

Form* Desktop::owner(const Form& f) const {
    const Entry* e = entry(f);
    if (!e) return nullptr;
    if (e->dialog && !e->opener.empty()) {
        if (Form* opener = loaded(e->opener)) return opener;
    }
    if (factories_.empty() || f.name() == factories_.front().first) return nullptr;
    return loaded(factories_.front().first);
}

void Desktop::finish_modal(Entry& e) {
    auto it = std::find(modal_stack_.begin(), modal_stack_.end(), e.form.get());
    if (it == modal_stack_.end()) return;
    // The window leaves the stack and gives up its continuation before that runs, so the
    // continuation may show the same window modal again, and a repeated call finds nothing to do.
    // The search covers the whole stack, as the window closed need not be the top one.
    modal_stack_.erase(it);
    auto continuation = std::move(e.on_modal_close);
    e.on_modal_close = nullptr;
    if (continuation) continuation();
}

void Desktop::hide(Form& f) {
    Entry* e = entry(f);
    if (!e || !e->shown) return;
    e->shown = false;
    if (active_ == &f) {
        f.deactivate();
        active_ = nullptr;
    }
    finish_modal(*e);
}

bool Desktop::unload(Form& f) {
    Entry* e = entry(f);
    if (!e) return false;
    if (active_ == &f) {
        f.deactivate();
        active_ = nullptr;
    }
    e->shown = false;
    f.unload();
    // unload() may have unloaded other windows; look the entry up again.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& x) { return x->form.get() == &f; });
    if (it == entries_.end()) return true;
    // Holds the form alive until its continuation has run, although loaded() no longer finds it.
    std::unique_ptr<Entry> gone = std::move(*it);
    entries_.erase(it);
    finish_modal(*gone);
    return true;
}

bool Desktop::close(Form& f) {
    if (!f.query_unload()) return false;
    return unload(f);
}

void Desktop::activate(Form& f) {
    if (active_ == &f || !is_shown(f)) return;
    if (active_) active_->deactivate();
    active_ = &f;
    f.activate();
    // f.activate() may have made another window active or hidden this one; the got-focus handler
    // then must not run.
    if (active_ != &f || f.focus_name().empty()) return;
    if (ControlHandlers* h = f.handlers(f.focus_name()); h && h->got_focus) {
        h->got_focus(f.focus_index());
    }
}

}  // namespace vexio::inline forms
