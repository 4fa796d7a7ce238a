#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexio::inline core {

// A file of fixed-length records held in memory. Records are numbered from 1;
// integers and doubles are little-endian; a text is a 16-bit length followed by
// that many Windows-1252 bytes. Bytes a writer does not touch keep their old
// values, and a record beyond the end reads as zero or an empty text.
class RecordImage {
  public:
    explicit RecordImage(std::size_t record_size, std::string bytes = {})
        : record_size_(record_size), bytes_(std::move(bytes)) {}

    std::size_t record_size() const { return record_size_; }
    const std::string& bytes() const { return bytes_; }
    static constexpr std::size_t offset(std::size_t record_size, int record) {
        return record_size * static_cast<std::size_t>(record - 1);
    }

    void put_int16(int record, std::int16_t value);
    void put_double(int record, double value);
    // Stores at most record_size - 2 bytes; a longer text is cut.
    void put_text(int record, std::string_view utf8);

    // A record cut short by the end of the file is an error (nothing); one wholly
    // beyond the end reads as zero.
    std::optional<std::int16_t> get_int16(int record) const;
    std::optional<double> get_double(int record) const;
    // Nothing when the stored length does not fit the record or the file ends inside it.
    std::optional<std::string> get_text(int record) const;

  private:
    char* reserve(int record, std::size_t length);
    // The bytes of a value, or nothing when the file ends inside it; an empty view when wholly
    // beyond.
    std::optional<std::string_view> value_bytes(int record, std::size_t length) const;

    std::size_t record_size_;
    std::string bytes_;
};

}  // namespace vexio::inline core
