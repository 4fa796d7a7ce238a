#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexio::inline forms {

enum class ControlKind {
    Label,
    Button,
    TextBox,
    ComboBox,
    ListBox,
    OptionButton,
    CheckBox,
    Frame,
    Picture,
    Timer,
    DriveList,
    DirList,
    FileList,
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// Point sizes as designed; an empty family means the desktop's sans-serif UI font.
struct FontSpec {
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string family;
};

enum class Alignment { Left, Right, Centre };

struct ControlHandlers;

// The picture name that stands for the program's own icon.
inline constexpr const char* kProgramIcon = "icon";

// One control of a window, as data. Places and sizes are in twips, relative
// to the container (a frame's name, or empty for the window itself).
struct Control {
    std::string name;
    int index = -1;  // -1: not part of a control array
    ControlKind kind = ControlKind::Label;
    std::string container;
    std::string text;  // caption of labels, buttons, frames; content of text boxes
    std::string tip;   // what the control does, in the user's language: tooltip and accessible name
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    FontSpec font;
    std::optional<Rgb> back;
    std::optional<Rgb> fore;
    Alignment alignment = Alignment::Left;
    bool border = false;
    bool checked = false;    // option buttons and check boxes
    bool multiline = false;  // text boxes
    bool read_only = false;  // text boxes
    bool tab_stop = true;
    std::vector<std::string> items;  // list and combo boxes
    int list_index = -1;             // the chosen item, -1 for none
    int selection_start = 0;         // text boxes: the selected range
    int selection_length = 0;
    int interval_ms = 0;  // timers: a timer runs while enabled and interval_ms > 0
    // Pictures: the name of an image in the program's data, or kProgramIcon.
    std::string picture;
    std::string pattern;  // file lists: the file pattern; dir and file lists: the path in text
    // Kept by the window that holds the control, so that an event on a control in hand
    // needs no lookup by name (set_text runs several times per key press).
    ControlHandlers* handlers = nullptr;
};

struct MenuItem {
    std::string name;
    std::string caption;  // "-" for a separator
    std::string tip;      // what the item does, in the user's language
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuItem> items;

    bool separator() const { return caption == "-"; }
};

}  // namespace vexio::inline forms
