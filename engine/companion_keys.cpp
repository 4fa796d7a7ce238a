// The keys that open or hide another window, the snapshot keys and the menu.
#include <array>

#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

// How a key reaches its window: a toggle after the usual prologue, or an
// opening after the key sound alone.
enum class Reach { Toggle, Open };

struct CompanionKey {
    Key key;
    Companion window;
    Reach reach;
};

constexpr std::array kCompanionKeys{
    CompanionKey{Key::Memories, Companion::Memories, Reach::Toggle},
    CompanionKey{Key::Registers, Companion::Registers, Reach::Toggle},
    CompanionKey{Key::Notepad, Companion::Notepad, Reach::Toggle},
    CompanionKey{Key::Conversion, Companion::Conversion, Reach::Open},
    CompanionKey{Key::Complex, Companion::Complex, Reach::Open},
    CompanionKey{Key::Triangles, Companion::Triangles, Reach::Open},
    CompanionKey{Key::Equations, Companion::Equations, Reach::Open},
};

// A pending Mem or Ric ends as the save key leaves it; a pending "dec" stays.
void cancel_memory_sequence(CalcState& st) {
    const auto state = static_cast<int>(st.entry_state);
    if (state < 1 || state > 6) return;
    if (st.calendar_return) {
        st.entry_state = EntryState::CalendarIdle;
        st.calendar_return = false;
    } else if (st.scientific_layout) {
        st.entry_state = EntryState::ScientificIdle;
    } else {
        st.entry_state = EntryState::Plain;
        st.x_from_keyboard = false;
        st.calendar_return = false;
    }
}

}  // namespace

void companion_key(KeyRun& r, Key key) {
    switch (key) {
        case Key::Save:
            r.key_sound();
            r.st.entry_overflow = false;
            cancel_memory_sequence(r.st);
            r.ask(Open{Companion::SaveDialog});
            return;
        case Key::Load:
            r.st.entry_overflow = false;
            r.begin_key();
            r.ask(Open{Companion::LoadDialog});
            return;
        case Key::Menu:
            r.begin_key();
            return;
        default:
            break;
    }
    for (const CompanionKey& k : kCompanionKeys) {
        if (k.key != key) continue;
        if (k.reach == Reach::Toggle) {
            r.begin_key();
            r.ask(Toggle{k.window});
        } else {
            r.key_sound();
            r.ask(Open{k.window});
        }
    }
}

}  // namespace vexio::inline engine
