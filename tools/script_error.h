#pragma once

#include <stdexcept>

namespace vexio::inline tools::script {

// A line the driver cannot run: an unknown window, control, item or field, or
// a word it cannot read. Stops the script with exit status 2.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vexio::inline tools::script
