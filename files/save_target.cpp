#include "files/save_target.h"

#include <system_error>

#include "files/error_boxes.h"
#include "files/file_names.h"
#include "files/file_texts.h"

namespace vexio {

namespace fs = std::filesystem;

std::optional<fs::path> confirm_save_target(Session& s, std::string_view typed,
                                            const fs::path& directory, std::string_view extension,
                                            std::string_view title) {
    std::optional<fs::path> file = resolve_typed_name(typed, directory, extension);
    if (!file) {
        show_file_error_box(s, FileErrorBox::MissingName);
        return std::nullopt;
    }
    if (names_hidden_file(typed, extension)) {
        show_file_error_box(s, FileErrorBox::WrongName);
        return std::nullopt;
    }
    std::error_code ec;
    const bool exists = fs::exists(*file, ec);
    if (ec) {
        show_file_error_box(s, FileErrorBox::CannotOpen);
        return std::nullopt;
    }
    if (exists &&
        !s.platform.ask_yes_no(std::string(kOverwriteQuestion.in(language_of(s.state.language))),
                               std::string(title)))
        return std::nullopt;
    return file;
}

}  // namespace vexio
