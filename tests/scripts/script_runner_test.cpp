/*
 * Runs short scripts through Runner against a small made-up program and compares the exit status,
 * the printed output and the error text. The program has a main window whose handlers count what
 * reaches them, a modal dialog and a plain second window. Scripts drive these by name and read the
 * counters back through the state command, which state_field answers. Each run builds a new Runner
 * and data folder, so counts start afresh.
 */
#include "tools/script_runner.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "tests/test_dir.h"

namespace vexio::script {
namespace {

// A window with one control of each kind the driver treats specially.
class Pad : public Form {
  public:
    // The session is kept by reference because the handlers open, close and report through it long
    // after construction.
    explicit Pad(Session& s) : Form("pad"), s_(s) {
        add({.name = "box", .kind = ControlKind::TextBox});
        add({.name = "go", .kind = ControlKind::Button, .text = "&Go"});
        add({.name = "boom", .kind = ControlKind::Button});
        add({.name = "dialog", .kind = ControlKind::Button});
        add({.name = "open", .kind = ControlKind::Button});
        add({.name = "tell", .kind = ControlKind::Button});
        add({.name = "clock", .kind = ControlKind::Timer, .interval_ms = 1000});
        add({.name = "choices", .kind = ControlKind::ListBox}).items = {"one", "two"};
        menus().push_back({.name = "file",
                           .caption = "File",
                           .items = {{.name = "quit", .caption = "Quit"},
                                     {.name = "hidden", .caption = "Hidden", .visible = false}}});
        // Setting the character to 0 swallows the key, so an x neither enters the text nor raises
        // a change.
        on("box").key_press = [](int, char32_t& c) {
            if (c == U'x') c = 0;
        };
        on("box").change = [this](int) { ++changes_; };
        on("go").click = [this](int) { ++clicks_; };
        on("boom").click = [](int) { throw std::runtime_error("boom"); };
        on("dialog").click = [this](int) { s_.desktop.show_modal(s_.desktop.form("dlg"), [] {}); };
        on("open").click = [this](int) { s_.desktop.show(s_.desktop.form("other")); };
        // Mixes both line endings on purpose: the messages command must print either one as \n on
        // a single line.
        on("tell").click = [this](int) { s_.platform.message_box("a\r\nb\nc", "t"); };
        on("clock").timer = [this](int) { ++ticks_; };
        on("choices").click = [this](int) { picked_ = ctl("choices").list_index; };
        on_menu("quit", [this] { s_.desktop.unload(*this); });
        // Gives typing a target from the start, so a script can use type without clicking the box
        // first.
        set_focus("box");
    }
    void activate() override { ++activations_; }
    // Answers only plain fields: an index other than -1, or a name not listed here, gives nullopt.
    std::optional<std::string> state_field(std::string_view f, int index) const override {
        if (index != -1) return std::nullopt;
        if (f == "changes") return std::to_string(changes_);
        if (f == "clicks") return std::to_string(clicks_);
        if (f == "ticks") return std::to_string(ticks_);
        if (f == "picked") return std::to_string(picked_);
        if (f == "activations") return std::to_string(activations_);
        return std::nullopt;
    }

  private:
    Session& s_;
    // picked_ starts at -1 because 0 is already the index of the first list entry.
    int changes_ = 0, clicks_ = 0, ticks_ = 0, picked_ = -1, activations_ = 0;
};

class Dialog : public Form {
  public:
    explicit Dialog(Session& s) : Form("dlg") {
        add({.name = "ok", .kind = ControlKind::Button});
        on("ok").click = [this, &s](int) { s.desktop.unload(*this); };
    }
};

// Tells the open command which key to press: "other" is opened by the key "open" of "pad". A
// window without an entry cannot be opened this way, which the NoOpener case relies on.
constexpr std::array openers = {Opener{"other", "pad", "open"}};

// All three windows are registered but only "pad" is shown at start, so scripts can name "dlg" and
// "other" as windows that exist but are not open.
Program test_program() {
    return {
        .register_windows =
            [](Session& s) {
                s.desktop.register_form("pad", [&s] { return std::make_unique<Pad>(s); });
                s.desktop.register_form("dlg", [&s] { return std::make_unique<Dialog>(s); });
                s.desktop.register_form("other", [] { return std::make_unique<Form>("other"); });
            },
        .start_up =
            [](Session& s) {
                s.desktop.show(s.desktop.form("pad"));
                return true;
            },
        .openers = openers,
    };
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const std::string& script) {
    std::ostringstream out, err;
    std::istringstream in(script);
    // Declared before the runner so that the folder outlives it.
    const TestDir data;
    Runner runner({.data_dir = data.path().string(), .script_name = "t.vxs"}, test_program(), out,
                  err);
    const int status = runner.run(in);
    return {status, out.str(), err.str()};
}

// The characters 1, 2 and 3 make three changes and Backspace a fourth, leaving "12". After set
// replaces the text, the next typed character goes at its end: 987 and 6 give 9876.
TEST(Runner, TypingEditsTheFocusedTextBoxOneChangePerCharacter) {
    const Outcome o =
        run("type pad \"12x3\"\n"  // x is swallowed by the key handler
            "key pad Backspace\n"
            "print pad box\n"
            "state changes\n"
            "set pad box 987\n"
            "type pad 6\n"
            "print pad box\n");
    EXPECT_EQ(o.status, ok) << o.err;
    EXPECT_EQ(o.out, "12\n4\n9876\n");
}

// Showing "pad" at start is the first activation. Opening "other" puts it in front, so the click
// on "pad" activates it again and makes two. The focus then stands on "go", and Alt+g presses the
// same button through the mnemonic in "&Go", for a second click.
TEST(Runner, AClickActivatesTheWindowAndFocusesAButton) {
    const Outcome o =
        run("state activations\n"
            "open other\n"
            "windows\n"
            "click pad go\n"
            "state activations\n"
            "state clicks\n"
            "focus pad\n"
            "key pad Alt+g\n"
            "state clicks\n");
    EXPECT_EQ(o.status, ok) << o.err;
    EXPECT_EQ(o.out,
              "1\n"
              "pad shown 0 0 0 0\nother shown 0 0 0 0\n"
              "2\n1\ngo\n2\n");
}

// As on the desktop: the failure is reported in a message box and the program
// stays usable; the line is named, and the run ends with its own status.
TEST(Runner, AnExceptionInAHandlerIsReportedAndTheScriptGoesOn) {
    const Outcome o =
        run("print pad go\nclick pad boom\nmessages\nclick pad go\nstate clicks\n"
            "expect pad go other\n");
    EXPECT_EQ(o.status, program_failed);
    EXPECT_EQ(o.out, "&Go\nErrore non previsto Nr.: 51\n1\n");
    EXPECT_EQ(o.err,
              "t.vxs: line 2: the program failed: boom\n"
              "t.vxs: line 6: expected pad go to show \"other\", it shows \"&Go\"\n");
}

TEST(Runner, WindowsBehindAModalWindowRefuseTheUser) {
    // The refusal is a script error, not a program failure, so the run ends with bad_script. Once
    // "ok" unloads the dialog, the same click on "pad" goes through.
    const Outcome o = run("click pad dialog\nclick pad go\n");
    EXPECT_EQ(o.status, bad_script);
    EXPECT_EQ(o.err, "t.vxs: line 2: window \"pad\" is behind the modal window \"dlg\"\n");
    const Outcome closed = run("click pad dialog\nclick dlg ok\nclick pad go\nstate clicks\n");
    EXPECT_EQ(closed.status, ok) << closed.err;
    EXPECT_EQ(closed.out, "1\n");
}

TEST(Runner, TicksPicksMessagesAndMenus) {
    // Picking "two" gives index 1. The second messages command prints nothing because the first
    // emptied the list, and the final windows prints nothing because the quit item unloaded "pad",
    // the one open window.
    const Outcome o =
        run("tick pad\n"
            "state ticks\n"
            "pick pad choices two\n"
            "state picked\n"
            "click pad tell\n"
            "messages\n"
            "messages\n"
            "print pad quit\n"
            "visible pad hidden\n"
            "checked pad quit\n"
            "menu pad quit\n"
            "windows\n");
    EXPECT_EQ(o.status, ok) << o.err;
    EXPECT_EQ(o.out, "1\n1\na\\nb\\nc\nQuit\n0\n0\n");
}

struct BadLine {
    const char* name;
    const char* line;
    const char* message;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class BadLines : public testing::TestWithParam<BadLine> {};

// The leading comment makes the bad line the second, which proves that comments count in line
// numbers. The print after it would succeed if reached, so empty output shows that the script
// stopped.
TEST_P(BadLines, StopTheScriptWithStatusTwo) {
    const Outcome o = run(std::string("# first line\n") + GetParam().line + "\nprint pad go\n");
    EXPECT_EQ(o.status, bad_script);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, std::string("t.vxs: line 2: ") + GetParam().message + "\n");
}

// The messages separate near misses: "nowhere" was never registered while "dlg" is merely not
// open, and "nope" does not exist while "hidden" exists but is invisible. "go(3)" is readable but
// matches no control, whereas "go(" cannot be read at all. Columns count from 1, so the quote
// after "click pad " is at column 11. Row names become part of the test names, so they hold only
// letters.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLines,
    testing::Values(
        BadLine{"UnknownAction", "frobnicate pad", "unknown action \"frobnicate\""},
        BadLine{"MissingWord", "click pad", "\"click\" takes 2 word(s) after it, not 1"},
        BadLine{"UnknownWindow", "click nowhere go", "unknown window \"nowhere\""},
        BadLine{"WindowNotOpen", "print dlg ok", "window \"dlg\" is not open"},
        BadLine{"UnknownControl", "click pad nope", "window \"pad\" has no control \"nope\""},
        BadLine{"UnknownElement", "print pad go(3)", "window \"pad\" has no control \"go(3)\""},
        BadLine{"UnreadableName", "print pad go(", "cannot read the name \"go(\""},
        BadLine{"UnknownMenuItem", "menu pad nope", "window \"pad\" has no menu item \"nope\""},
        BadLine{"HiddenMenuItem", "menu pad hidden",
                "menu item \"hidden\" of \"pad\" is not visible"},
        BadLine{"UnknownField", "state nothing", "unknown field \"nothing\""},
        BadLine{"IndexOnAPlainField", "state stack_x(1)", "unknown field \"stack_x(1)\""},
        BadLine{"UnknownKey", "key pad F9", "unknown key \"F9\""},
        BadLine{"UnknownEntry", "pick pad choices three",
                "list \"choices\" of \"pad\" has no entry \"three\""},
        BadLine{"BadAnswer", "answer maybe", "answer yes or no, not \"maybe\""},
        BadLine{"NoOpener", "open pad", "no key opens the window \"pad\""},
        BadLine{"NotATextBox", "set pad go x", "control \"go\" of \"pad\" is not a text box"},
        BadLine{"TickOnAClosedWindow", "tick other", "window \"other\" is not open"},
        BadLine{"OpenQuote", "click pad \"go",
                "cannot read the line: quote opened at column 11 not closed"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio::script
