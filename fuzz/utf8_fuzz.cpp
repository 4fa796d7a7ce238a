#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/record_image.h"
#include "core/text_file.h"

// Any bytes given as a UTF-8 text become at most one Windows-1252 byte per
// character, and a text record holding them reads back as valid UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string bytes = vexio::utf8_to_cp1252(text);
    if (bytes.size() > text.size()) std::abort();
    if (vexio::is_valid_utf8(text)) {
        const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        if (static_cast<std::size_t>(characters) != bytes.size()) std::abort();
    }
    vexio::RecordImage image(25);
    image.put_text(2, text);
    const auto back = image.get_text(2);
    if (!back || !vexio::is_valid_utf8(*back)) std::abort();
    if (bytes.size() <= 23 && vexio::utf8_to_cp1252(*back) != bytes) std::abort();
    return 0;
}
