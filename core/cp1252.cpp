/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions work one character at a time
 * through a Unicode code point and share one table for bytes 0x80 to 0x9F. Bad input never stops a
 * conversion: what cannot be read or represented becomes a question mark.
 */
#include "core/cp1252.h"

#include <array>
#include <cstdint>

#include "core/utf8.h"

namespace vexio::inline core {

namespace {

// Bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined,
// which are read as the C1 control of the same number.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t decode_byte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return b;
}

// Reverses decode_byte: U+20AC is found at table position 0 and gives byte 0x80.
char encode_char(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    }
    // Lets the five undefined bytes survive a round trip, while U+0080 falls through to "?"
    // because its byte means the euro sign.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0) return static_cast<char>(c);
    return '?';
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // The cast matters where char is signed: 0xE9 would otherwise arrive as a negative number.
    for (char b : bytes)
        append_utf8(out, decode_byte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a
        // character.
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes (3 <<
        // 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out += '?';
            // Skips only the lead byte so the next one is read afresh: C3 41 gives "?A".
            ++i;
            continue;
        }
        out += encode_char(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace vexio::inline core
