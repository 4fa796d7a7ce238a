/*
 * Stores and loads little-endian numbers and length-prefixed texts at record positions in a byte
 * string. Writers go through reserve, which first makes the record exist in full. Readers go
 * through value_bytes, which tells a record beyond the end (empty view) from a value the end cuts
 * short (nothing); the getters turn the first into a zero or empty value and pass the second on.
 */
#include "core/record_image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/cp1252.h"

namespace vexio::inline core {

namespace {

template <class T>
void store_le(char* out, T value) {
    auto raw = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    // Copied bytewise because records need not be aligned: with 25-byte records, the second starts
    // at byte 25.
    std::memcpy(out, raw.data(), sizeof(T));
}

template <class T>
T load_le(std::string_view in) {
    std::array<unsigned char, sizeof(T)> raw{};
    std::memcpy(raw.data(), in.data(), sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<T>(raw);
}

}  // namespace

char* RecordImage::reserve(int record, std::size_t length) {
    const std::size_t at = offset(record_size_, record);
    // The whole record exists once written, so the file keeps its record structure.
    const std::size_t end = at + std::max(length, record_size_);
    // Only ever grows. Skipped records are filled with zeros, and growth may move the string, so
    // the returned pointer must be used before the next reserve.
    if (bytes_.size() < end) bytes_.resize(end, '\0');
    return bytes_.data() + at;
}

std::optional<std::string_view> RecordImage::value_bytes(int record, std::size_t length) const {
    const std::size_t at = offset(record_size_, record);
    if (at >= bytes_.size()) return std::string_view{};
    // Only the value's own bytes must be there, not the rest of its record.
    if (at + length > bytes_.size()) return std::nullopt;
    return std::string_view(bytes_).substr(at, length);
}

void RecordImage::put_int16(int record, std::int16_t value) {
    store_le(reserve(record, 2), value);
}

void RecordImage::put_double(int record, double value) {
    store_le(reserve(record, 8), value);
}

void RecordImage::put_text(int record, std::string_view utf8) {
    std::string bytes = utf8_to_cp1252(utf8);
    // Two bytes hold the length, so a 34-byte record takes 32 of text. Cutting after the
    // conversion splits no character, as Windows-1252 uses one byte for each.
    if (bytes.size() > record_size_ - 2) bytes.resize(record_size_ - 2);
    char* out = reserve(record, 2 + bytes.size());
    store_le(out, static_cast<std::int16_t>(bytes.size()));
    std::memcpy(out + 2, bytes.data(), bytes.size());
}

std::optional<std::int16_t> RecordImage::get_int16(int record) const {
    auto b = value_bytes(record, 2);
    if (!b) return std::nullopt;
    return b->empty() ? std::int16_t{0} : load_le<std::int16_t>(*b);
}

std::optional<double> RecordImage::get_double(int record) const {
    auto b = value_bytes(record, 8);
    if (!b) return std::nullopt;
    return b->empty() ? 0.0 : load_le<double>(*b);
}

std::optional<std::string> RecordImage::get_text(int record) const {
    auto head = value_bytes(record, 2);
    if (!head) return std::nullopt;
    if (head->empty()) return std::string{};
    const std::int16_t length = load_le<std::int16_t>(*head);
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    if (length < 0 || static_cast<std::size_t>(length) > record_size_ - 2) return std::nullopt;
    auto body = value_bytes(record, 2 + static_cast<std::size_t>(length));
    if (!body || (body->empty() && length > 0)) return std::nullopt;
    return cp1252_to_utf8(body->substr(2));
}

}  // namespace vexio::inline core
