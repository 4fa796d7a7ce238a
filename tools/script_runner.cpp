/*
 * Reads a script line by line, splits each line into words, finds the first word in a command
 * table and calls the matching Runner method with the rest. The program is started once before the
 * first line. Two kinds of failure are kept apart: an exception that reaches run() stops the
 * script with bad_script, while one raised inside event() is reported, shown in a message box and
 * remembered in status_, and the script goes on. The look-up helpers at the end turn names into
 * windows and controls or throw ScriptError.
 */
#include "tools/script_runner.h"

#include <algorithm>
#include <array>
#include <exception>
#include <istream>
#include <ostream>

#include "session/unexpected_failure.h"
#include "tools/script_error.h"

namespace vexio::inline tools::script {

namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

// The session is built on platform_, so platform_ must stay declared before session_: it is then
// constructed first and destroyed last. The number format and date are set here, before start()
// runs any of the program's start-up.
Runner::Runner(const Options& options, Program program, std::ostream& out, std::ostream& err)
    : options_(options),
      program_(std::move(program)),
      out_(out),
      err_(err),
      platform_(options.data_dir),
      session_(std::make_unique<Session>(platform_)) {
    platform_.set_number_format(options.numbers);
    platform_.set_today(options.today);
}

Runner::~Runner() = default;

// The number in each row counts the words after the verb. run() enforces it before the call, so it
// must match the highest argument index the handler uses: expect reads a[2] and so needs 3.
std::span<const Runner::Command> Runner::commands() {
    static constexpr std::array table = {
        Command{"click", 2, &Runner::click},
        Command{"dblclick", 2, &Runner::dblclick},
        Command{"menu", 2, &Runner::menu},
        Command{"type", 2, &Runner::type},
        Command{"key", 2, &Runner::key},
        Command{"set", 3, &Runner::set},
        Command{"pick", 3, &Runner::pick},
        Command{"activate", 1, &Runner::activate},
        Command{"close", 1, &Runner::close},
        Command{"open", 1, &Runner::open},
        Command{"tick", 1, &Runner::tick},
        Command{"clipboard", 1, &Runner::clipboard},
        Command{"clipboard-clear", 0, &Runner::clipboard_clear},
        Command{"answer", 1, &Runner::answer},
        Command{"print", 2, &Runner::print},
        Command{"tip", 2, &Runner::tip},
        Command{"visible", 2, &Runner::visible},
        Command{"checked", 2, &Runner::checked},
        Command{"state", 1, &Runner::state},
        Command{"clipboard?", 0, &Runner::clipboard_report},
        Command{"sounds", 0, &Runner::sounds},
        Command{"messages", 0, &Runner::messages},
        Command{"help?", 0, &Runner::help},
        Command{"focus", 1, &Runner::focus},
        Command{"windows", 0, &Runner::windows},
        Command{"expect", 3, &Runner::expect},
    };
    return table;
}

int Runner::fail(std::size_t line, const std::string& message) {
    err_ << options_.script_name << ": ";
    if (line > 0) err_ << "line " << line << ": ";
    err_ << message << '\n';
    return bad_script;
}

bool Runner::start() {
    try {
        program_.register_windows(*session_);
        // A start-up that fails has shown its message box; the script may still
        // read it with `messages`.
        program_.start_up(*session_);
        // Only an exception counts as a failed start; the bool that start_up returns is not looked
        // at.
        return true;
    } catch (const std::exception& e) {
        fail(0, std::string("start-up failed: ") + e.what());
    } catch (...) {
        fail(0, "start-up failed");
    }
    return false;
}

int Runner::run(std::istream& script) {
    if (!start()) return bad_script;
    std::string text;
    line_ = 0;
    while (std::getline(script, text)) {
        // Counted before the line is examined, so blank lines count too and messages match the
        // script's own numbering.
        ++line_;
        Words words = split_words(text);
        if (!words.error.empty()) return fail(line_, "cannot read the line: " + words.error);
        if (words.words.empty()) continue;

        const std::string& verb = words.words.front();
        const Command* command = nullptr;
        for (const Command& c : commands()) {
            if (c.name == verb) command = &c;
        }
        if (!command) return fail(line_, "unknown action " + quoted(verb));
        const Args args(words.words.begin() + 1, words.words.end());
        if (args.size() != command->words) {
            return fail(line_, quoted(verb) + " takes " + std::to_string(command->words) +
                                   " word(s) after it, not " + std::to_string(args.size()));
        }
        // A ScriptError is a mistake in the script and its message is shown as it is. Other
        // exceptions that escape a handler get "the program failed" in front. All of them end the
        // run with bad_script, whatever status_ held.
        try {
            (this->*command->run)(args);
        } catch (const ScriptError& e) {
            return fail(line_, e.what());
        } catch (const std::exception& e) {
            return fail(line_, std::string("the program failed: ") + e.what());
        } catch (...) {
            return fail(line_, "the program failed");
        }
        // Flushed after each command, so the reports of finished lines are already out when a
        // later line fails.
        out_.flush();
    }
    // getline also ends the loop on a read error, and bad() tells that from the normal end of the
    // script. The line that could not be read is the one after line_.
    if (script.bad()) return fail(line_ + 1, "cannot read the script");
    return status_;
}

// Runs one event and lets no exception out, so the rest of the script still runs.
void Runner::event(const std::function<void()>& e) {
    try {
        e();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        std::string what = "the program failed";
        // The catch-all above has no access to the exception's text, so the exception is thrown
        // again here just to read what(). The inner catch-all keeps the plain message for types
        // without one.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& x) {
            what += std::string(": ") + x.what();
        } catch (...) {
        }
        err_ << options_.script_name << ": line " << line_ << ": " << what << '\n';
        platform_.message_box(unexpected_failure_text(failure), kProgramTitle);
        // program_failed (3) outranks an earlier expect_failed (1).
        status_ = std::max(status_, program_failed);
    }
}

// Asks knows() first, so that a misspelt name and a window that is merely closed get different
// messages.
Form& Runner::loaded_form(const std::string& name) {
    if (!session_->desktop.knows(name)) throw ScriptError("unknown window " + quoted(name));
    Form* f = session_->desktop.loaded(name);
    if (!f) throw ScriptError("window " + quoted(name) + " is not open");
    return *f;
}

Form& Runner::shown_form(const std::string& name) {
    Form& f = loaded_form(name);
    if (!session_->desktop.is_shown(f)) throw ScriptError("window " + quoted(name) + " is hidden");
    const Form* modal = session_->desktop.modal();
    // The modal window itself passes; any other window is refused while it is up.
    if (modal && modal != &f) {
        throw ScriptError("window " + quoted(name) + " is behind the modal window " +
                          quoted(modal->name()));
    }
    return f;
}

// Throws if the window cannot be used at the start, but returns null if activating it made it go
// away. Callers must test the result, and must not keep an older reference to the form.
Form* Runner::user_form(const std::string& name) {
    Form& f = shown_form(name);
    event([&] { session_->desktop.activate(f); });
    // Activation runs the window's handlers, which may close windows.
    return session_->desktop.loaded(name);
}

NameRef Runner::ref(const std::string& word) {
    auto r = parse_name_ref(word);
    if (!r) throw ScriptError("cannot read the name " + quoted(word));
    return *r;
}

Control& Runner::control(Form& f, const std::string& word) {
    const NameRef r = ref(word);
    Control* c = f.find(r.name, r.index);
    if (!c) throw ScriptError("window " + quoted(f.name()) + " has no control " + quoted(word));
    return *c;
}

// Looks up the whole word, without splitting off an index as control() does.
const MenuItem& Runner::menu_item(Form& f, const std::string& word) {
    MenuItem* m = f.find_menu(word);
    if (!m) throw ScriptError("window " + quoted(f.name()) + " has no menu item " + quoted(word));
    return *m;
}

}  // namespace vexio::inline tools::script
