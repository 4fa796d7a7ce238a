/*
 * Moves the fields of CalcState to and from numbered records of a RecordImage. build_map makes one
 * table row per record, each with a write and a read function generated from a member pointer.
 * write_snapshot and read_snapshot walk that same table, so a field has one record number for both
 * directions, and in_kind decides which rows a kind of snapshot uses. The numbers are the file
 * format: changing one makes existing files load into the wrong fields.
 */
#include "core/snapshot.h"

#include <cmath>
#include <type_traits>

namespace vexio::inline core {

namespace {

// How the file holds a flag: the integer for set, and whether any other
// nonzero integer reads as set too.
struct FlagCode {
    // What a set flag is written as; a clear one is written as 0.
    std::int16_t set = 1;
    // When false, only the exact `set` number reads as true. With {1, false} a stored -1 reads as
    // off, not as an error.
    bool any_nonzero = true;
};

// Reads and writes one field given by a pointer to a member of CalcState, or
// to an element of one of its arrays. Enumerations are stored as their numbers,
// flags as FlagCode says.
template <class T>
void put(RecordImage& image, int record, const T& value, FlagCode flag = {}) {
    // bool needs its own branch ahead of the integer one, where a cast would give 1 for every set
    // flag and lose a code such as -1.
    if constexpr (std::is_same_v<T, bool>) {
        image.put_int16(record, value ? flag.set : std::int16_t{0});
    } else if constexpr (std::is_same_v<T, double>) {
        image.put_double(record, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        image.put_text(record, value);
    } else {
        image.put_int16(record, static_cast<std::int16_t>(value));
    }
}

template <class T>
bool get(const RecordImage& image, int record, T& value, FlagCode flag = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        auto v = image.get_int16(record);
        // A failed read leaves the value as it was and reports false.
        if (v) value = flag.any_nonzero ? *v != 0 : *v == flag.set;
        return v.has_value();
    } else if constexpr (std::is_same_v<T, double>) {
        // The calculator never holds NaN or an infinity, so a file holding one is damaged.
        auto v = image.get_double(record);
        if (!v || !std::isfinite(*v)) return false;
        value = *v;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto v = image.get_text(record);
        if (v) value = std::move(*v);
        return v.has_value();
    } else {
        auto v = image.get_int16(record);
        if (v) value = static_cast<T>(*v);
        return v.has_value();
    }
}

// Flags and enumerations fall through to Integer, matching the 16-bit form that put and get use
// for them.
template <class T>
constexpr RecordType type_of() {
    if constexpr (std::is_same_v<T, double>) return RecordType::Double;
    if constexpr (std::is_same_v<T, std::string>) return RecordType::Text;
    return RecordType::Integer;
}

// Member and Flag are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers a row holds.
template <auto Member, FlagCode Flag = FlagCode{}>
SnapshotRow field(int record) {
    using T = std::remove_cvref_t<decltype(std::declval<CalcState&>().*Member)>;
    return {
        record, type_of<T>(),
        [](const CalcState& s, RecordImage& img, int r) { put(img, r, s.*Member, Flag); },
        [](const RecordImage& img, int r, CalcState& s) { return get(img, r, s.*Member, Flag); }};
}

// The same for one array element; the index is fixed at compile time, so element<&S::stack, 3>(13)
// ties stack[3] to record 13.
template <auto Member, std::size_t I>
SnapshotRow element(int record) {
    using T = std::remove_cvref_t<decltype((std::declval<CalcState&>().*Member)[I])>;
    return {
        record, type_of<T>(),
        [](const CalcState& s, RecordImage& img, int r) { put(img, r, (s.*Member)[I]); },
        [](const RecordImage& img, int r, CalcState& s) { return get(img, r, (s.*Member)[I]); }};
}

// Gives consecutive records to consecutive elements: first 48 with four indices yields 48 to 51.
// The comma fold runs left to right, which keeps the rows in record order.
template <auto Member, std::size_t... I>
void elements(std::vector<SnapshotRow>& rows, int first, std::index_sequence<I...>) {
    (rows.push_back(element<Member, I>(first + static_cast<int>(I))), ...);
}

template <std::size_t I>
void complex_pair(std::vector<SnapshotRow>& rows) {
    // Two records per number, modulus then angle: I = 0 takes 1907 and 1908, I = 3 takes 1913 and
    // 1914.
    const int record = 1907 + 2 * static_cast<int>(I);
    rows.push_back({record, RecordType::Double,
                    [](const CalcState& s, RecordImage& img, int r) {
                        img.put_double(r, s.complex_memory[I].modulus);
                    },
                    [](const RecordImage& img, int r, CalcState& s) {
                        // Reads through get rather than get_double, so that a NaN or an infinity
                        // is refused here too.
                        return get(img, r, s.complex_memory[I].modulus);
                    }});
    rows.push_back({record + 1, RecordType::Double,
                    [](const CalcState& s, RecordImage& img, int r) {
                        img.put_double(r, s.complex_memory[I].angle);
                    },
                    [](const RecordImage& img, int r, CalcState& s) {
                        return get(img, r, s.complex_memory[I].angle);
                    }});
}

// Only 1 is the USA format; the date code has never read another value as it.
constexpr FlagCode kUsaDatesCode{1, false};

std::vector<SnapshotRow> build_map() {
    using S = CalcState;
    // Rows are added in rising record number, the order snapshot_map promises, so a new field
    // belongs at its number's place and not simply at the end.
    std::vector<SnapshotRow> rows{
        field<&S::new_entry>(1),
        field<&S::exponent_used>(2),
        field<&S::lift_disabled>(3),
        field<&S::sci_display>(4),
        field<&S::entry_state>(5),
        field<&S::entry_text>(6),
        field<&S::entry_mantissa>(7),
        field<&S::entry_exponent>(8),
        field<&S::key_text>(9),
        field<&S::stack_spill>(10),
        element<&S::stack, 0>(11),
        element<&S::stack, 1>(12),
        // T before Z, as the file has always had them.
        element<&S::stack, 3>(13),
        element<&S::stack, 2>(14),
        field<&S::last_x>(15),
        field<&S::reserved_d0>(16),
        field<&S::fin_n>(17),
        field<&S::reserved_d1>(18),
        field<&S::reserved_d2>(19),
        field<&S::fin_i>(20),
        field<&S::fin_att>(21),
        field<&S::fin_per>(22),
        field<&S::fin_fut>(23),
    };
    // Eleven elements fill 24 to 34, which is why the next row is 35; resizing the array would run
    // into it.
    elements<&S::memory>(rows, 24, std::make_index_sequence<11>{});  // element 0, registers 0-9
    for (SnapshotRow r : {
             field<&S::decimals>(35),
             field<&S::reserved_i1>(36),
             field<&S::format_text>(37),
             field<&S::registers_shown>(38),
             field<&S::notepad_shown>(39),
             field<&S::reserved_i2>(40),
             field<&S::exponent_entry>(41),
             field<&S::x_from_keyboard>(42),
             field<&S::reserved_i3>(43),
             field<&S::calendar_mode>(44),
             field<&S::calendar_return>(45),
             field<&S::reserved_i4>(46),
             field<&S::date_invalid>(47),
         }) {
        rows.push_back(r);
    }
    // The four dates are stored array by array, not date by date: the first date has its day in
    // 48, its month in 52 and its year in 56.
    elements<&S::date_day>(rows, 48, std::make_index_sequence<4>{});
    elements<&S::date_month>(rows, 52, std::make_index_sequence<4>{});
    elements<&S::date_year>(rows, 56, std::make_index_sequence<4>{});
    elements<&S::date_correction>(rows, 60, std::make_index_sequence<4>{});
    elements<&S::date_adjusted_year>(rows, 64, std::make_index_sequence<4>{});
    elements<&S::date_day_number>(rows, 68, std::make_index_sequence<4>{});
    // The numbers jump from 77 to 1883. In an image begun empty, the records between are zeros,
    // left by the growth of the string.
    for (SnapshotRow r : {
             field<&S::date_index>(72),
             field<&S::day_count>(73),
             field<&S::reserved_i5>(74),
             field<&S::scientific_layout>(75),
             field<&S::angle_factor>(76),
             field<&S::radians>(77),
             field<&S::error_code>(1883),
         }) {
        rows.push_back(r);
    }
    elements<&S::display_texts>(rows, 1889, std::make_index_sequence<9>{});
    for (SnapshotRow r : {
             field<&S::memories_shown>(1898),
             field<&S::ca_shown>(1899),
             field<&S::ca_value>(1900),
             field<&S::usa_dates, kUsaDatesCode>(1901),
             element<&S::stack, 4>(1902),
             element<&S::stack, 5>(1903),
             element<&S::stack, 6>(1904),
             element<&S::stack, 7>(1905),
             field<&S::colour>(1906),
         }) {
        rows.push_back(r);
    }
    complex_pair<0>(rows);
    complex_pair<1>(rows);
    complex_pair<2>(rows);
    complex_pair<3>(rows);
    // Written as -1 when set, though any nonzero number reads as set. Lying above 1914, it belongs
    // to both kinds, so an image begun empty ends at 1915 * 25 = 47875 bytes either way.
    rows.push_back(field<&S::always_on_top, FlagCode{-1}>(1915));
    return rows;
}

bool in_kind(int record, SnapshotKind kind) {
    // Records 1901 and 1915, on either side of the gap, stay in a user's snapshot.
    return kind == SnapshotKind::AtExit || record < 1902 || record > 1914;
}

}  // namespace

const std::vector<SnapshotRow>& snapshot_map() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<SnapshotRow> rows = build_map();
    return rows;
}

void write_snapshot(const CalcState& state, RecordImage& image, SnapshotKind kind) {
    for (const SnapshotRow& row : snapshot_map()) {
        if (in_kind(row.record, kind)) row.write(state, image, row.record);
    }
}

std::optional<CalcState> read_snapshot(const RecordImage& image, const CalcState& state,
                                       SnapshotKind kind) {
    // Starting from the current state lets the fields a user's snapshot leaves out keep their
    // present values.
    CalcState next = state;
    for (const SnapshotRow& row : snapshot_map()) {
        // A record wholly beyond the end still counts as read, so an empty image succeeds and sets
        // the mapped fields to zero, off or empty text. An end inside a value, a bad text length
        // or a non-finite number gives up the whole read.
        if (in_kind(row.record, kind) && !row.read(image, row.record, next)) return std::nullopt;
    }
    return next;
}

}  // namespace vexio::inline core
