/*
 * Reads the text of a script: it cuts a line into words, reads control names with an optional
 * index and converts between UTF-8 and code points. The functions keep no state and report bad
 * input through their return values, as an error text or an empty optional, so the caller decides
 * how to stop.
 */
#include "tools/script_lexer.h"

#include <charconv>

#include "core/utf8.h"

namespace vexio::inline tools::script {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The character an escape stands for; 0 for an unknown escape.
char unescape(char c) {
    switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        // Zero can mark the unknown case because no accepted escape produces it.
        default:
            return 0;
    }
}

}  // namespace

// Scans once from left to right. On an error the words read so far stay in the result, so callers
// must look at error before using words.
Words split_words(std::string_view line) {
    Words out;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t i = 0;
    while (i < line.size() && blank(line[i]))
        ++i;
    // Only a leading # makes a comment; later in the line it is an ordinary character, so "a #b"
    // gives the words "a" and "#b".
    if (i < line.size() && line[i] == '#') return out;

    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            // The position of the opening quote is kept for the message, which counts columns from
            // 1.
            const std::size_t start = i++;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word += c;
                    continue;
                }
                // A backslash as the last character has nothing to escape; the word stays open and
                // is reported as an unclosed quote.
                if (i >= line.size()) break;
                const char e = unescape(line[i]);
                if (e == 0) {
                    out.error = "unknown escape \\" + std::string(1, line[i]) + " in a quoted word";
                    return out;
                }
                word += e;
                ++i;
            }
            if (!closed) {
                out.error = "quote opened at column " + std::to_string(start + 1) + " not closed";
                return out;
            }
            // At this point i is one past the closing quote, which equals the quote's column
            // counted from 1. In "a"b the quote is at index 2 and the message says column 3.
            if (i < line.size() && !blank(line[i])) {
                out.error = "a blank must follow the closing quote at column " + std::to_string(i);
                return out;
            }
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') {
                    out.error = "quote inside a word at column " + std::to_string(i + 1) +
                                " (quote the whole word)";
                    return out;
                }
                word += line[i++];
            }
        }
        // A quoted word is added even when empty, so "" can pass an empty text to an action.
        out.words.push_back(std::move(word));
    }
    return out;
}

std::optional<NameRef> parse_name_ref(std::string_view word) {
    if (word.empty()) return std::nullopt;
    const std::size_t open = word.find('(');
    if (open == std::string_view::npos) {
        if (word.find(')') != std::string_view::npos) return std::nullopt;
        return NameRef{std::string(word), -1};
    }
    // A name must stand before the bracket, so "(5)" is refused, and nothing may follow the
    // closing one.
    if (open == 0 || word.back() != ')') return std::nullopt;
    const std::string_view digits = word.substr(open + 1, word.size() - open - 2);
    // Six digits at most keep the index far within the range of int.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text between the brackets must be the number: "1x" stops early at x and is
    // refused, as is a negative index.
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    return NameRef{std::string(word.substr(0, open)), index};
}

std::string name_ref_text(const NameRef& ref) {
    // A negative index means no array, so only the name is printed. An index read with leading
    // zeros loses them: "a(007)" becomes "a(7)".
    return ref.index < 0 ? ref.name : ref.name + "(" + std::to_string(ref.index) + ")";
}

std::optional<std::u32string> decode_utf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        // The smallest code point that needs this many bytes; a lower result means an overlong
        // encoding, refused below.
        char32_t least = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence must lie inside the text, or the loop below would read
        // past its end.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives
            // 0xE9, the letter é.
            c = (c << 6) | (cont & 0x3F);
        }
        // Surrogate halves and values above 0x10FFFF are not characters, even when their bytes are
        // well formed.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode_utf8(char32_t c) {
    std::string out;
    append_utf8(out, c);
    return out;
}

}  // namespace vexio::inline tools::script
