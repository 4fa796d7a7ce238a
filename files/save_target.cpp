#include "files/save_target.h"

#include "files/error_boxes.h"
#include "files/file_messages.h"
#include "files/file_names.h"

namespace vexio::inline files {

namespace fs = std::filesystem;

std::optional<fs::path> confirm_save_target(Session& s, std::string_view typed,
                                            const fs::path& directory, std::string_view extension,
                                            std::string_view title) {
    std::optional<fs::path> file = resolve_typed_name(typed, directory, extension);
    if (!file) {
        show_file_error_box(s, FileErrorBox::MissingName);
        return std::nullopt;
    }
    // A NUL would end the name the system sees before its extension.
    if (typed.find('\0') != std::string_view::npos || names_hidden_file(typed, extension)) {
        show_file_error_box(s, FileErrorBox::WrongName);
        return std::nullopt;
    }
    // A link counts as a file whatever it leads to, a link to nothing too.
    const std::optional<bool> taken = s.platform.files().name_taken(*file);
    if (!taken) {
        show_file_error_box(s, FileErrorBox::CannotOpen);
        return std::nullopt;
    }
    if (*taken && !s.platform.ask_yes_no(std::string(kOverwriteQuestion.in(s.state.language)),
                                         std::string(title)))
        return std::nullopt;
    return file;
}

}  // namespace vexio::inline files
