#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio::inline files {

// What the notepad's menu items do.
std::span<const Tip> notepad_tips();
std::span<const Tip> error_box_tips();  // Form4, Form9, Form10

}  // namespace vexio::inline files
