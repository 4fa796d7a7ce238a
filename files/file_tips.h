#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio::inline files {

// What the keys, lists and menu items of the notes and file windows do, one
// table per window.
std::span<const Tip> notepad_tips();
std::span<const Tip> snapshot_save_tips();  // Form6
std::span<const Tip> snapshot_load_tips();  // Form5
std::span<const Tip> note_open_tips();      // Form7
std::span<const Tip> note_save_tips();      // Form8
std::span<const Tip> error_box_tips();      // Form4, Form9, Form10

}  // namespace vexio::inline files
