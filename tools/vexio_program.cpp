#include "tools/vexio_program.h"

#include <array>

#include "program/program_windows.h"
#include "program/startup.h"

namespace vexio::script {

namespace {

constexpr std::array openers = {
    Opener{"Form2", "form1", "regist"},      Opener{"Form18", "form1", "memorie"},
    Opener{"Form28", "form1", "Misure"},     Opener{"Form31", "form1", "complessi"},
    Opener{"Form30", "form1", "funzioni"},   Opener{"Form29", "form1", "triangoli"},
    Opener{"Form3", "form1", "note"},        Opener{"Form6", "form1", "salva"},
    Opener{"Form5", "form1", "carica"},      Opener{"Form32", "form1", "tasti", true},
    Opener{"Form15", "form1", "info", true}, Opener{"Form7", "Form3", "apri", true},
    Opener{"Form8", "Form3", "salva", true},
};

}  // namespace

Program vexio_program() {
    return {.register_windows = register_windows, .start_up = start_up, .openers = openers};
}

}  // namespace vexio::script
