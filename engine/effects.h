#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace vexio::inline engine {

// The parts of the main window a key writes: the display labels and the
// captions that name a key's next state.
enum class Part {
    Display,       // the number display
    Mantissa,      // exponent entry: the mantissa,
    ExponentMark,  // the "E" between them
    Exponent,      // and the exponent
    Window1,       // the label over the display, hidden when exponent entry ends
    DayName,       // the weekday beside a date the date key computed
    ExponentKey,   // "esp" or "nor"
    NotationKey,   // "SCI" or "NOR"
    AngleKey,      // the unit the angle key switches to
};
inline constexpr std::size_t kPartCount = 9;

// What the keys read back of those parts: their texts and whether each is shown.
struct Display {
    std::array<std::string, kPartCount> texts;
    std::array<bool, kPartCount> shown{};

    const std::string& text(Part p) const { return texts[static_cast<std::size_t>(p)]; }
    bool is_shown(Part p) const { return shown[static_cast<std::size_t>(p)]; }
};

enum class Sound { Key, Digit, Error };

// The windows and dialogs the keys open or redraw.
enum class Companion {
    Registers,
    Memories,
    Notepad,
    Conversion,
    Complex,
    Triangles,
    Equations,
    SaveDialog,
    LoadDialog,
};

enum class Layout { Normal, Calendar };

struct SetText {
    Part part;
    std::string text;
    friend bool operator==(const SetText&, const SetText&) = default;
};
struct SetShown {
    Part part;
    bool shown;
    friend bool operator==(const SetShown&, const SetShown&) = default;
};
struct PlaySound {
    Sound sound;
    friend bool operator==(const PlaySound&, const PlaySound&) = default;
};
// Redraw the window when it is open.
struct Redraw {
    Companion window;
    friend bool operator==(const Redraw&, const Redraw&) = default;
};
// Hide the window when it is shown, otherwise open it.
struct Toggle {
    Companion window;
    friend bool operator==(const Toggle&, const Toggle&) = default;
};
struct Open {
    Companion window;
    friend bool operator==(const Open&, const Open&) = default;
};
// A message box with the error sound already played.
struct Message {
    std::string text;
    std::string title;
    friend bool operator==(const Message&, const Message&) = default;
};
struct CopyText {
    std::string text;
    friend bool operator==(const CopyText&, const CopyText&) = default;
};
// The key layout switches; the calculator's record already says so.
struct SwitchLayout {
    Layout layout;
    friend bool operator==(const SwitchLayout&, const SwitchLayout&) = default;
};

// One thing a key asks of the window.
using Effect = std::variant<SetText, SetShown, PlaySound, Redraw, Toggle, Open, Message, CopyText,
                            SwitchLayout>;

// A key's effects in the order it asked for them.
using Effects = std::vector<Effect>;

}  // namespace vexio::inline engine
