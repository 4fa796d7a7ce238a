#pragma once

#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/window_frame.h"

namespace vexio::inline conversion {

// The register keys in order X Y Z T R S U V.
inline constexpr std::string_view register_keys[8] = {"regx", "regy", "regz", "regt",
                                                      "regr", "regs", "regu", "regv"};

// Command1 indices: 0-9 digits, 10 the point, 11-16 the letters A-F.
inline constexpr int point_key = 10;
inline constexpr int first_letter_key = 11;
inline constexpr int last_letter_key = 16;

// Client heights (twips): full, and reduced to the title and menu bar.
inline constexpr int full_height = client_height(5835, true);
inline constexpr int compact_height = client_height(630, true);

}  // namespace vexio::inline conversion
