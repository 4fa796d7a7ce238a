/*
 * Reads single CalcState fields as text, chosen by name. Each row of a constant table pairs a name
 * with a function instantiated for one member, so the lookup needs no switch over names. The
 * printing functions check the index first, then turn the value into text, and an empty optional
 * means the request did not fit the field. Nothing here changes the state.
 */
#include "core/calc_state_fields.h"

#include <array>
#include <cstdio>
#include <type_traits>

namespace vexio::inline core {

// Seventeen significant digits let any finite double be read back unchanged, at the price of texts
// such as 0.10000000000000001 for 0.1. The longest result is about 24 characters, well inside the
// buffer.
std::string field_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string field_text(std::int16_t v) {
    return std::to_string(v);
}
// Serves the -1 and 0 of print_minus_one_flag. Without this overload an int would match double,
// int16_t and bool equally well and the call would not compile.
std::string field_text(int v) {
    return std::to_string(v);
}
std::string field_text(const std::string& v) {
    return v;
}

// A string literal passed to field_text would land here, not in the std::string overload, because
// C++ prefers the pointer-to-bool conversion.
std::string field_text(bool v) {
    return v ? "1" : "0";
}

std::string field_text(Language v) {
    return std::string(language_code(v));
}

// Modulus first, then angle, with one space between: modulus 2 at 90 degrees gives "2 90".
std::string field_text(const PolarValue& v) {
    return field_text(v.modulus) + " " + field_text(v.angle);
}

namespace {

template <class T>
struct IsArray : std::false_type {};
// Matches a std::array of any element type and length; a built-in array would count as a plain
// field.
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// The member is a template argument, so every instantiation has the same signature and fits the
// table as an ordinary function pointer.
template <auto Member>
std::optional<std::string> print(const CalcState& s, int index) {
    const auto& value = s.*Member;
    using V = std::remove_cvref_t<decltype(value)>;
    // The branch must be chosen at compile time, since size() and indexing do not exist for a
    // double or a bool.
    if constexpr (IsArray<V>::value) {
        // Refuses the -1 that stands for no index as well as a position past the end; memory, with
        // 11 elements, takes 0 to 10.
        if (index < 0 || static_cast<std::size_t>(index) >= value.size()) return std::nullopt;
        return value_text(value[static_cast<std::size_t>(index)]);
    } else {
        // Even index 0 is refused on a plain field.
        if (index != -1) return std::nullopt;
        return value_text(value);
    }
}

// A stack level by its own name, as the script has always read it.
template <StackRegister R>
std::optional<std::string> print_level(const CalcState& s, int index) {
    if (index != -1) return std::nullopt;
    // The stack_x style names are accessor functions, not data members, so print cannot take them;
    // the level is read from the array instead.
    return field_text(s.level(R));
}

// A flag the files hold as -1 when set prints as they hold it.
template <auto Member>
std::optional<std::string> print_minus_one_flag(const CalcState& s, int index) {
    if (index != -1) return std::nullopt;
    return field_text(s.*Member ? -1 : 0);
}

using Row = FieldRow<CalcState>;

// One row per field; the name is the member's own, so the two cannot drift apart.
#define VEXIO_FIELD(f)              \
    Row {                           \
#f, &print < &CalcState::f> \
    }

// Row order is the order calc_state_field_names reports. A member added to CalcState stays
// unreachable by name until it gets a row here, and the compiler does not point out the gap.
constexpr std::array fields = {
    Row{"stack_x", &print_level<StackRegister::X>},
    Row{"stack_y", &print_level<StackRegister::Y>},
    Row{"stack_z", &print_level<StackRegister::Z>},
    Row{"stack_t", &print_level<StackRegister::T>},
    Row{"stack_r", &print_level<StackRegister::R>},
    Row{"stack_s", &print_level<StackRegister::S>},
    Row{"stack_u", &print_level<StackRegister::U>},
    Row{"stack_v", &print_level<StackRegister::V>},
    VEXIO_FIELD(last_x),
    VEXIO_FIELD(stack_spill),
    VEXIO_FIELD(entry_state),
    VEXIO_FIELD(new_entry),
    VEXIO_FIELD(lift_disabled),
    VEXIO_FIELD(entry_text),
    VEXIO_FIELD(key_text),
    VEXIO_FIELD(exponent_entry),
    VEXIO_FIELD(entry_mantissa),
    VEXIO_FIELD(entry_exponent),
    VEXIO_FIELD(exponent_used),
    VEXIO_FIELD(entry_overflow),
    VEXIO_FIELD(x_from_keyboard),
    VEXIO_FIELD(error_code),
    VEXIO_FIELD(decimals),
    VEXIO_FIELD(sci_display),
    VEXIO_FIELD(display_texts),
    VEXIO_FIELD(memory),
    VEXIO_FIELD(fin_n),
    VEXIO_FIELD(fin_i),
    VEXIO_FIELD(fin_att),
    VEXIO_FIELD(fin_per),
    VEXIO_FIELD(fin_fut),
    VEXIO_FIELD(ca_shown),
    VEXIO_FIELD(ca_value),
    VEXIO_FIELD(complex_memory),
    VEXIO_FIELD(format_value),
    VEXIO_FIELD(format_text),
    VEXIO_FIELD(calendar_mode),
    VEXIO_FIELD(calendar_return),
    VEXIO_FIELD(scientific_layout),
    VEXIO_FIELD(angle_factor),
    VEXIO_FIELD(radians),
    VEXIO_FIELD(date_day),
    VEXIO_FIELD(date_month),
    VEXIO_FIELD(date_year),
    VEXIO_FIELD(date_correction),
    VEXIO_FIELD(date_adjusted_year),
    VEXIO_FIELD(date_day_number),
    VEXIO_FIELD(date_index),
    VEXIO_FIELD(day_count),
    VEXIO_FIELD(date_invalid),
    VEXIO_FIELD(registers_shown),
    VEXIO_FIELD(memories_shown),
    VEXIO_FIELD(notepad_shown),
    VEXIO_FIELD(hidden_rows_shown),
    VEXIO_FIELD(measures_window_state),
    VEXIO_FIELD(language),
    VEXIO_FIELD(usa_dates),
    Row{"save_on_exit", &print_minus_one_flag<&CalcState::save_on_exit>},
    VEXIO_FIELD(colour),
    VEXIO_FIELD(sound_mode),
    Row{"always_on_top", &print_minus_one_flag<&CalcState::always_on_top>},
    VEXIO_FIELD(reserved_d0),
    VEXIO_FIELD(reserved_d1),
    VEXIO_FIELD(reserved_d2),
    VEXIO_FIELD(reserved_i1),
    VEXIO_FIELD(reserved_i2),
    VEXIO_FIELD(reserved_i3),
    VEXIO_FIELD(reserved_i4),
    VEXIO_FIELD(reserved_i5),
};

#undef VEXIO_FIELD

}  // namespace

std::optional<std::string> calc_state_field(const CalcState& s, std::string_view name, int index) {
    return print_field(fields, s, name, index);
}

// The views point at names in the constant table, so they stay valid after the vector is gone.
std::vector<std::string_view> calc_state_field_names() {
    std::vector<std::string_view> out;
    out.reserve(fields.size());
    for (const Row& row : fields)
        out.push_back(row.name);
    return out;
}

}  // namespace vexio::inline core
