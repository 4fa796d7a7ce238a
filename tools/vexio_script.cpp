// vexio-script: runs a script of user actions and reports against Vexio! on
// the fake platform, without a display.
#include <unistd.h>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "core/file_size_limit.h"
#include "memory_platform/english_dates.h"
#include "tools/script_runner.h"
#include "tools/vexio_program.h"

namespace {

namespace fs = std::filesystem;
using vexio::script::bad_script;

// Reads the command line, settles the data directory and the source of the script, then hands
// everything to a Runner whose status becomes the exit status. Without --data-dir the run gets a
// temporary directory that is deleted at the end. Mistakes on the command line exit with
// bad_script, the same status as a script that cannot be read or run.
constexpr const char* usage =
    "usage: vexio-script [--data-dir DIR] [--numbers en|it] [--today YYYY-MM-DD] [SCRIPT]\n"
    "       vexio-script --help | --version\n";

// A fresh directory under the system's temporary directory, removed with this object.
class TempDir {
  public:
    // mkdtemp writes the final name over the XXXXXX, so it needs a string it may change. If it
    // fails, path_ stays empty, and main tests for that.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "vexio-script-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        // Errors go into a code and are dropped, because an exception leaving a destructor would
        // end the program.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // A copy would delete the directory while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The whole string must be a number: from_chars stops at the first other character, so "0a" ends
// early and is refused, as are an empty string and a value too large for int.
std::optional<int> number(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<vexio::CivilDate> parse_date(const std::string& s) {
    // The fixed length and dash places make the substr calls below valid. "2024-2-29" has 9
    // characters and is refused.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const auto y = number(std::string_view(s).substr(0, 4));
    const auto m = number(std::string_view(s).substr(5, 2));
    const auto d = number(std::string_view(s).substr(8, 2));
    if (!y || !m || !d) return std::nullopt;
    const vexio::CivilDate date{*y, *m, *d};
    if (!vexio::valid_civil_date(date)) return std::nullopt;
    return date;
}

int bad_usage(const std::string& why) {
    std::cerr << "vexio-script: " << why << '\n' << usage;
    return bad_script;
}

}  // namespace

int main(int argc, char** argv) {
    vexio::fail_writes_past_the_size_limit();
    vexio::script::Options options;
    std::optional<std::string> data_dir;
    std::optional<std::string> script_path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches none of the value branches and ends up
        // as an unexpected argument. Otherwise the next word is taken as the value, whatever it
        // looks like.
        const bool has_value = i + 1 < argc;
        if (arg == "--data-dir" && has_value) {
            data_dir = argv[++i];
        } else if (arg == "--numbers" && has_value) {
            const auto f = vexio::FakePlatform::number_format_named(argv[++i]);
            if (!f) return bad_usage("--numbers takes en or it");
            options.numbers = *f;
        } else if (arg == "--today" && has_value) {
            const auto d = parse_date(argv[++i]);
            if (!d) return bad_usage("--today takes a date written YYYY-MM-DD");
            options.today = *d;
        } else if (arg == "--help") {
            std::cout << usage
                      << "Runs SCRIPT (or standard input) against Vexio!'s windows without "
                         "a display; see vexio-script(1).\n";
            return 0;
        } else if (arg == "--version") {
            std::cout << "vexio-script " VEXIO_VERSION "\n";
            return 0;
        } else if (arg.starts_with("--") || script_path) {
            // Also reached by a second script name, as only one is accepted.
            return bad_usage("unexpected argument " + arg);
        } else {
            script_path = arg;
        }
    }

    if (data_dir) {
        // Made here rather than by the platform, so that a name that cannot be a folder is
        // said at once instead of running a script whose files all go nowhere.
        std::error_code ignored;
        fs::create_directories(*data_dir, ignored);
        // The folder is tested rather than the result of create_directories, which returns false
        // for a folder that already exists.
        if (!fs::is_directory(*data_dir, ignored))
            return bad_usage("--data-dir " + *data_dir + " is not a folder and cannot be made one");
    }
    // Declared before the runner, so it is destroyed after it: the directory is removed only once
    // the session and platform are gone.
    std::optional<TempDir> temp;
    if (!data_dir) {
        temp.emplace();
        if (temp->path().empty()) return bad_usage("cannot make a temporary directory");
    }
    options.data_dir = data_dir ? *data_dir : temp->path();

    // Declared outside the if, because the runner reads from it until the end of main.
    std::ifstream file;
    if (script_path) {
        file.open(*script_path);
        if (!file) return bad_usage("cannot read " + *script_path);
        options.script_name = *script_path;
    }
    vexio::script::Runner runner(options, vexio::script::vexio_program(), std::cout, std::cerr);
    return runner.run(script_path ? static_cast<std::istream&>(file) : std::cin);
}
