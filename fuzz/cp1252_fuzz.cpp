#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/text_file.h"

// Any Windows-1252 bytes (a text record, an old note) become valid UTF-8 and
// turn back into the very same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = vexio::cp1252_to_utf8(bytes);
    if (!vexio::is_valid_utf8(utf8)) std::abort();
    if (vexio::utf8_to_cp1252(utf8) != bytes) std::abort();
    return 0;
}
