#pragma once

#include <exception>
#include <string>

namespace vexio::inline session {

// The number of an unexpected failure, in the numbering the program's users
// know from its message boxes (7 out of memory, 75 a file access error, ...).
int failure_number(const std::exception_ptr& failure);

// The message that reports an unexpected failure: "Errore non previsto Nr.: 7".
std::string unexpected_failure_text(const std::exception_ptr& failure);

// The title of the program's own message boxes.
inline constexpr const char* kProgramTitle = "Vexio";

}  // namespace vexio::inline session
