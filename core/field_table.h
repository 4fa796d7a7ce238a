#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/calc_state.h"

namespace vexio::inline core {

// Field values as `state` lines print them: a double as %.17g, an integer in
// decimal, a flag as 1 or 0, a text as it is, a language as its settings code,
// a PolarValue as modulus, a blank, angle. Every window prints its fields with these so every line
// reads alike.
std::string field_text(double v);
std::string field_text(std::int16_t v);
std::string field_text(int v);
std::string field_text(bool v);
std::string field_text(const std::string& v);
std::string field_text(Language v);
std::string field_text(const PolarValue& v);

// Enumerations print their numbers, the language its code.
template <class T>
std::string value_text(const T& v) {
    if constexpr (std::is_enum_v<T> && !std::is_same_v<T, Language>) {
        return field_text(static_cast<int>(v));
    } else {
        return field_text(v);
    }
}

// One field of a record as vexio-script reads it; index is the one the script gave.
template <class Record>
struct FieldRow {
    std::string_view name;
    std::optional<std::string> (*print)(const Record&, int index);
};

// The field called `name` printed from its row; nothing for a name the table lacks.
template <class Record, std::size_t N>
std::optional<std::string> print_field(const std::array<FieldRow<Record>, N>& rows,
                                       const Record& record, std::string_view name, int index) {
    for (const FieldRow<Record>& row : rows) {
        if (row.name == name) return row.print(record, index);
    }
    return std::nullopt;
}

template <class>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using type = C;
};

// A member, or a member of a member, printed whatever index the script gives.
template <auto First, auto... Rest>
std::optional<std::string> member_text(const typename MemberOf<decltype(First)>::type& r, int) {
    // clang-format off
    return value_text(((r.*First) .* ... .* Rest));
    // clang-format on
}

// An element of an array member; the script counts from `Base`. Nothing for an
// index outside the array.
template <auto Member, int Base = 0>
std::optional<std::string> element_text(const typename MemberOf<decltype(Member)>::type& r,
                                        int index) {
    const auto& values = r.*Member;
    const int i = index - Base;
    if (i < 0 || static_cast<std::size_t>(i) >= values.size()) return std::nullopt;
    return value_text(values[static_cast<std::size_t>(i)]);
}

}  // namespace vexio::inline core
