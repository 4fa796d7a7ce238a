#pragma once

namespace vexio::inline forms::window_names {

// Every window of the program by the name it is registered under; the names are the designed
// ones, which scripts and the tests use too.
inline constexpr const char* kMain = "form1";
inline constexpr const char* kRegisters = "Form2";
inline constexpr const char* kNotepad = "Form3";
inline constexpr const char* kMissingNameBox = "Form4";
inline constexpr const char* kLoadSnapshot = "Form5";
inline constexpr const char* kSaveSnapshot = "Form6";
inline constexpr const char* kOpenNote = "Form7";
inline constexpr const char* kSaveNote = "Form8";
inline constexpr const char* kWrongNameBox = "Form9";
inline constexpr const char* kCannotOpenBox = "Form10";
inline constexpr const char* kAbout = "Form15";
inline constexpr const char* kMemories = "Form18";
inline constexpr const char* kConversion = "Form28";
inline constexpr const char* kTriangles = "Form29";
inline constexpr const char* kEquations = "Form30";
inline constexpr const char* kComplex = "Form31";
inline constexpr const char* kKeyboardCard = "Form32";

}  // namespace vexio::inline forms::window_names
