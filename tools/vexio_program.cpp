/*
 * Binds the script runner to the real program by handing over its window registration, its
 * start-up function and a table telling which click opens which window.
 */
#include "tools/vexio_program.h"

#include <array>

#include "forms/window_names.h"
#include "program/program_windows.h"
#include "program/startup.h"

namespace vexio::inline tools::script {

namespace {

// Each row gives the window, the window it is opened from and the control there; true marks a menu
// item. "salva" appears twice, so a control name is only unique together with its from_form.
constexpr std::array openers = {
    Opener{window_names::kRegisters, window_names::kMain, "regist"},
    Opener{window_names::kMemories, window_names::kMain, "memorie"},
    Opener{window_names::kConversion, window_names::kMain, "Misure"},
    Opener{window_names::kComplex, window_names::kMain, "complessi"},
    Opener{window_names::kEquations, window_names::kMain, "funzioni"},
    Opener{window_names::kTriangles, window_names::kMain, "triangoli"},
    Opener{window_names::kNotepad, window_names::kMain, "note"},
    Opener{window_names::kSaveSnapshot, window_names::kMain, "salva"},
    Opener{window_names::kLoadSnapshot, window_names::kMain, "carica"},
    Opener{window_names::kKeyboardCard, window_names::kMain, "tasti", true},
    Opener{window_names::kAbout, window_names::kMain, "info", true},
    Opener{window_names::kOpenNote, window_names::kNotepad, "apri", true},
    Opener{window_names::kSaveNote, window_names::kNotepad, "salva", true},
};

}  // namespace

Program vexio_program() {
    // Program holds a span, not a copy, so openers must have static storage.
    return {.register_windows = register_windows, .start_up = start_up, .openers = openers};
}

}  // namespace vexio::inline tools::script
