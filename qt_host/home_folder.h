#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

namespace vexio::inline qt_host {

// The home folder of a run: `variable` (HOME) when it names one by an absolute
// path, else `entry` (the password database's home of this user) when that is
// an existing folder. Nothing when neither gives one.
std::optional<std::string> home_folder(const char* variable, const char* entry);

// The password database's home of the user running the program; null when it has none.
const char* password_home();

// Settles HOME for the run before Qt reads it: without HOME the program's
// folders would be made at the root of the file system, or nowhere. HOME is
// taken from the password database, as other desktop programs do; without any
// home, HOME points at a private folder removed with this object, so the run
// keeps no preferences, and standard error says so. Made before the application.
class HomeFolder {
  public:
    explicit HomeFolder(const char* entry = password_home());

    // Whether what the run saves is kept after it.
    bool kept() const { return !throwaway_; }

  private:
    std::unique_ptr<QTemporaryDir> throwaway_;
};

}  // namespace vexio::inline qt_host
