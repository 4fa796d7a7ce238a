// The reports of a script: each prints what a user would see, one line each.
#include <algorithm>
#include <ostream>

#include "core/calc_state_fields.h"
#include "tools/script_error.h"
#include "tools/script_runner.h"

namespace vexio::inline tools::script {

namespace {

// Runs the report verbs of a script. Runner::run picks the handler from its command table after
// checking the word count, so the handlers index their arguments without testing them. Each
// handler looks up a window, control or field, or asks the fake platform what it recorded, and
// writes plain text to out_. Failed look-ups throw ScriptError, which ends the script, while a
// failed expect only writes to err_ and raises status_.
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Line breaks (CR LF, CR or LF) as the two characters \n, so one box is one line.
std::string one_line(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\\n";
            // Skips the LF of a CR LF pair, so "a\r\nb" gives one \n mark and not two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The logs keep their newest entries only; a report says first how many older ones went.
void report_dropped(std::ostream& out, std::size_t dropped, const char* what) {
    if (dropped > 0) out << "(" << dropped << " earlier " << what << " not kept)\n";
}

}  // namespace

// A control wins over a menu item of the same name. The menu is tried only for a word without an
// index, and when neither exists control() throws the error that names the word.
std::string Runner::shown_text(Form& f, const std::string& word) {
    const NameRef r = ref(word);
    if (!f.find(r.name, r.index) && r.index < 0 && f.find_menu(r.name)) {
        return f.find_menu(r.name)->caption;
    }
    return control(f, word).text;
}

void Runner::print(const Args& a) {
    out_ << shown_text(loaded_form(a[0]), a[1]) << '\n';
}

void Runner::tip(const Args& a) {
    Form& f = loaded_form(a[0]);
    const NameRef r = ref(a[1]);
    // When no control matches, menu_item() either finds the item or throws, so an unknown word
    // never prints an empty tip.
    out_ << (f.find(r.name, r.index) ? control(f, a[1]).tip : menu_item(f, a[1]).tip) << '\n';
}

void Runner::visible(const Args& a) {
    Form& f = loaded_form(a[0]);
    const NameRef r = ref(a[1]);
    const bool shown =
        f.find(r.name, r.index) ? control(f, a[1]).visible : menu_item(f, a[1]).visible;
    out_ << (shown ? 1 : 0) << '\n';
}

void Runner::checked(const Args& a) {
    Form& f = loaded_form(a[0]);
    const NameRef r = ref(a[1]);
    const bool mark =
        f.find(r.name, r.index) ? control(f, a[1]).checked : menu_item(f, a[1]).checked;
    out_ << (mark ? 1 : 0) << '\n';
}

void Runner::state(const Args& a) {
    const NameRef r = ref(a[0]);
    // The session's own state is asked first, then each loaded window until one knows the field. A
    // field that only a window holds is therefore unknown while that window is not loaded.
    auto value = calc_state_field(session_->state, r.name, r.index);
    for (Form* f : session_->desktop.loaded_forms()) {
        if (value) break;
        value = f->state_field(r.name, r.index);
    }
    if (!value) throw ScriptError("unknown field " + quoted(a[0]));
    out_ << *value << '\n';
}

void Runner::clipboard_report(const Args&) {
    const auto text = platform_.clipboard_text();
    // "(none)" means there is no text at all; an empty text prints as a blank line.
    out_ << (text ? *text : "(none)") << '\n';
}

void Runner::sounds(const Args&) {
    report_dropped(out_, platform_.sounds_dropped(), "sounds");
    for (const std::string& s : platform_.take_sounds())
        out_ << s << '\n';
}

void Runner::messages(const Args&) {
    report_dropped(out_, platform_.messages_dropped(), "messages");
    for (const ShownMessage& m : platform_.take_messages())
        out_ << one_line(m.text) << '\n';
}

void Runner::help(const Args&) {
    report_dropped(out_, platform_.help_dropped(), "help launches");
    for (const std::string& h : platform_.take_help())
        out_ << h << '\n';
}

void Runner::focus(const Args& a) {
    const Form& f = loaded_form(a[0]);
    // Prints a blank line when no control has the focus, so the report is one line in either case.
    out_ << (f.focus_name().empty() ? "" : name_ref_text({f.focus_name(), f.focus_index()}))
         << '\n';
}

void Runner::windows(const Args&) {
    const Desktop& d = session_->desktop;
    for (const Form* f : d.loaded_forms()) {
        out_ << f->name() << (d.is_shown(*f) ? " shown " : " hidden ") << f->left << ' ' << f->top
             << ' ' << f->width << ' ' << f->height << (f->topmost ? " topmost" : "") << '\n';
    }
}

void Runner::expect(const Args& a) {
    const std::string shown = shown_text(loaded_form(a[0]), a[1]);
    // Compares the whole text exactly, including case and spaces.
    if (shown == a[2]) return;
    err_ << options_.script_name << ": line " << line_ << ": expected " << a[0] << ' ' << a[1]
         << " to show " << quoted(a[2]) << ", it shows " << quoted(shown) << '\n';
    // The higher status is kept: after a program_failed (3) a failed expect (1) does not lower it.
    status_ = std::max(status_, expect_failed);
}

}  // namespace vexio::inline tools::script
