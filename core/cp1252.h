#pragma once

#include <string>
#include <string_view>

namespace vexio::inline core {

// Texts in record files are single bytes in the Windows-1252 code page so that
// files stay byte-compatible; the program itself works in UTF-8.

// A character with no Windows-1252 byte becomes "?".
std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace vexio::inline core
