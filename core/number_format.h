#pragma once

namespace vexio::inline core {

// The regional separators of displayed numbers. Typed, pasted and copied
// texts always use "." whatever this holds.
struct NumberFormat {
    char32_t thousands = U',';
    char32_t decimal = U'.';
    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

}  // namespace vexio::inline core
