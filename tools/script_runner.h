#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "memory_platform/fake_platform.h"
#include "session/session.h"
#include "tools/script_lexer.h"

namespace vexio::inline tools::script {

// How `open FORM` opens a window: the key (or menu item) of another window
// whose click opens it.
struct Opener {
    std::string_view form;
    std::string_view from_form;
    std::string_view control;
    bool menu = false;
};

// The program a script drives: the windows it registers, its start-up, and
// the keys that open its windows.
struct Program {
    std::function<void(Session&)> register_windows;
    std::function<bool(Session&)> start_up;
    std::span<const Opener> openers;
};

struct Options {
    std::string data_dir;
    NumberFormat numbers;  // en by default
    CivilDate today{2000, 1, 1};
    std::string script_name = "stdin";  // names the script in messages
};

// Exit statuses of a run.
inline constexpr int ok = 0;
inline constexpr int expect_failed = 1;
inline constexpr int bad_script = 2;
inline constexpr int program_failed = 3;

// Starts the program on a fake platform and runs a script against it: user
// actions go to the windows through their event entry points, reports go to
// `out`, failures to `err`. A user action on a window first makes it active,
// as a user's click or key would.
class Runner {
  public:
    Runner(const Options& options, Program program, std::ostream& out, std::ostream& err);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Starts the program and runs every line of the script. Returns ok, or
    // expect_failed when an `expect` did not hold, or bad_script at the first
    // line that cannot be read or run (its message names the line), or
    // program_failed when the program failed inside an event: as on the
    // desktop, that is reported in a message box and the script goes on.
    int run(std::istream& script);

    FakePlatform& platform() { return platform_; }
    Session& session() { return *session_; }

  private:
    using Args = std::vector<std::string>;
    struct Command {
        std::string_view name;
        std::size_t words;
        void (Runner::*run)(const Args&);
    };
    static std::span<const Command> commands();

    // Look-ups that stop the script with a message naming what is unknown.
    Form& loaded_form(const std::string& name);
    Form& shown_form(const std::string& name);
    Form* user_form(const std::string& name);  // shown, then made active; null when it went away
    NameRef ref(const std::string& word);
    Control& control(Form& f, const std::string& word);
    const MenuItem& menu_item(Form& f, const std::string& word);
    // A control's caption or text, or else a menu item's caption.
    std::string shown_text(Form& f, const std::string& word);

    // Gives one event to the windows: the event boundary of the desktop host.
    void event(const std::function<void()>& e);

    // What a user's hand does.
    void press(const std::string& form, const std::string& control_word, bool twice);
    void choose_menu(const std::string& form, const std::string& item);
    void deliver(const std::string& form, const KeyStroke& stroke);

    // Actions.
    void click(const Args& a);
    void dblclick(const Args& a);
    void menu(const Args& a);
    void type(const Args& a);
    void key(const Args& a);
    void set(const Args& a);
    void pick(const Args& a);
    void activate(const Args& a);
    void close(const Args& a);
    void open(const Args& a);
    void tick(const Args& a);
    void clipboard(const Args& a);
    void clipboard_clear(const Args& a);
    void answer(const Args& a);

    // Reports.
    void print(const Args& a);
    void tip(const Args& a);
    void visible(const Args& a);
    void checked(const Args& a);
    void state(const Args& a);
    void clipboard_report(const Args& a);
    void sounds(const Args& a);
    void messages(const Args& a);
    void help(const Args& a);
    void focus(const Args& a);
    void windows(const Args& a);
    void expect(const Args& a);

    bool start();
    int fail(std::size_t line, const std::string& message);

    Options options_;
    Program program_;
    std::ostream& out_;
    std::ostream& err_;
    FakePlatform platform_;
    std::unique_ptr<Session> session_;
    std::size_t line_ = 0;
    int status_ = ok;
};

}  // namespace vexio::inline tools::script
