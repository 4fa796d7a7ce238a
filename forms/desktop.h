#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace vexio::inline forms {

// The windows of the program: which are loaded, shown, modal and active.
// Forms are created on first use (loading a form runs its load()) and
// destroyed when unloaded. Hosts read this after every event to bring the
// real windows into line.
class Desktop {
  public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    // Each name once: a second registration of a name throws std::logic_error, so a window
    // cannot stand silently in for another.
    void register_form(std::string name, Factory factory);
    bool knows(std::string_view name) const;
    // The names of every window registered, in registration order.
    std::vector<std::string> registered() const;

    // The form, loaded first when it is not (VB semantics: touching a form loads it).
    Form& form(std::string_view name);
    template <class T>
    T& form_as(std::string_view name) {
        return static_cast<T&>(form(name));
    }
    Form* loaded(std::string_view name) const;
    std::vector<Form*> loaded_forms() const;  // in load order

    bool is_shown(const Form& f) const;
    void show(Form& f);  // shows and activates it
    // Shows f modal; on_close runs once f is hidden or unloaded.
    void show_modal(Form& f, std::function<void()> on_close);
    Form* modal() const;
    // The window f belongs to, which the desktop keeps it with and above: a dialog's opener (the
    // window active when it was shown), and for every other window the main window, the first
    // registered. nullptr for the main window itself and when that window is not loaded.
    Form* owner(const Form& f) const;
    void hide(Form& f);
    // The program closes a window; runs unload(). Returns false when the form was not loaded.
    bool unload(Form& f);
    // The window's own close command: query_unload() may refuse.
    bool close(Form& f);

    // f becomes the active window: deactivate() of the old, activate() of f,
    // then the got-focus handler of f's focused control. Nothing when f is active already.
    void activate(Form& f);
    Form* active() const { return active_; }

    // True once every window has been unloaded after the first one was shown.
    bool finished() const { return started_ && entries_.empty(); }

  private:
    struct Entry {
        std::unique_ptr<Form> form;
        bool shown = false;
        std::function<void()> on_modal_close;
        // Once shown modal, a window belongs to the window that opened it.
        bool dialog = false;
        std::string opener;
    };
    Entry* entry(const Form& f);
    const Entry* entry(const Form& f) const;
    void finish_modal(Entry& e);

    std::vector<std::pair<std::string, Factory>> factories_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Form*> modal_stack_;
    Form* active_ = nullptr;
    bool started_ = false;
};

}  // namespace vexio::inline forms
