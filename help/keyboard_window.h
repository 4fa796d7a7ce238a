#pragma once

#include <cstdint>

#include "forms/form.h"
#include "forms/window_frame.h"
#include "session/session.h"

namespace vexio::inline help {

// The main window's flags for the keyboard card. They live with the card,
// which is loaded exactly while keyboard_shown is -1; neither is saved.
struct KeyboardCardFlags {
    std::int16_t keyboard_shown = 0;    // -1 while the card is open
    std::int16_t keyboard_compact = 0;  // -1 while folded to its top keys
};

// Client heights of the card in twips: folded to its two keys, or whole.
inline constexpr int kKeyboardCardCompactHeight = client_height(700, false);
inline constexpr int kKeyboardCardFullHeight = client_height(6885, false);

// Form32, "Tastiera": an always-on-top reference card of the main window's
// keyboard commands, Italian or English. It never keeps the keyboard focus.
class KeyboardWindow : public Form {
  public:
    explicit KeyboardWindow(Session& s);

    void load() override;
    // Keeps the card topmost and the main window as always_on_top says, and
    // hands the focus back to the main window.
    void activate() override;
    // However the card goes, the main window's flag and menu mark follow.
    void unload() override;
    std::optional<std::string> state_field(std::string_view field, int index) const override;

    const KeyboardCardFlags& flags() const { return flags_; }
    void set_shown() { flags_.keyboard_shown = -1; }
    // The small key's work: fold or unfold the card, focus back to the main window.
    void toggle_compact();

  private:
    void focus_main_window();
    void exit_press();

    Session& s_;
    KeyboardCardFlags flags_;
};

// The flags of the card, all zero while it is closed.
KeyboardCardFlags keyboard_card_flags(const Session& s);

// The main window's "&Comandi da tastiera" (tasti) item: key sound, then opens
// the card at the top right of the screen or closes it, and marks the item.
void toggle_keyboard_window(Session& s);

// The main window's "Q": with the key sound, folds or unfolds the card as its
// small key does; nothing while the card is closed.
void toggle_keyboard_compact(Session& s);

}  // namespace vexio::inline help
