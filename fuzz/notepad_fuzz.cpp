#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text_file.h"

// Any file the notepad opens reads as lines of valid UTF-8 text, none holding
// a line feed: never a crash, never bytes a text box would garble.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : vexio::text_lines(bytes)) {
        if (!vexio::is_valid_utf8(line) || line.find('\n') != std::string::npos) std::abort();
    }
    if (vexio::plain_line_ends(bytes).size() > bytes.size()) std::abort();
    return 0;
}
