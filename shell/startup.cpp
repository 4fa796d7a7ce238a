#include "shell/startup.h"

#include <array>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <typeinfo>

#include "main_window/companion_hooks.h"
#include "main_window/form1.h"

namespace vexio {

namespace {

constexpr const char* kTitle = "Vexio";

// The number shown with an unexpected start-up failure, in the numbering
// the program's users know from its message boxes.
int failure_number(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return 7;  // out of memory
    } catch (const std::out_of_range&) {
        return 9;  // subscript out of range
    } catch (const std::filesystem::filesystem_error&) {
        return 75;  // path or file access error
    } catch (const std::system_error&) {
        return 75;
    } catch (const std::bad_cast&) {
        return 13;  // type mismatch
    } catch (const std::invalid_argument&) {
        return 5;  // invalid procedure call or argument
    } catch (...) {
        return 51;  // internal error
    }
}

// Start-up from the window title on; any failure is reported by the caller.
void start_main_window(Session& s) {
    s.state.language = "it";
    // The settings file and the snapshot are read here once they exist;
    // until then their defaults apply.
    const std::string help = help_file_for(s.state.language);

    Form& main = s.desktop.form("form1");  // loading runs the main-window load
    main.left = 10;
    main.top = 10;
    if (auto* form1 = dynamic_cast<Form1*>(&main)) form1->help_file = help;
    s.desktop.show(main);
    main.caption = kTitle;
    s.state.decimals = 2;
    s.state.radians = 0;
    s.state.reserved_i1 = 1;
}

}  // namespace

void register_windows(Session& s) {
    s.desktop.register_form("form1", [&s] { return std::make_unique<Form1>(s); });
    register_companion_windows(s);
    attach_companion_hooks(s);
}

bool start_up(Session& s) {
    try {
        start_main_window(s);
        return true;
    } catch (...) {
        const int number = failure_number(std::current_exception());
        s.platform.message_box("Errore non previsto Nr.: " + std::to_string(number), kTitle);
        return false;
    }
}

}  // namespace vexio
