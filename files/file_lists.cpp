/*
 * Turns the mount table and directory contents into the sorted name lists that the file dialogs
 * display. Text from /proc/self/mounts goes through parse_mounts, which decodes each mount point
 * and leaves the choice to offered(); drive_of later picks among such paths. Directory and file
 * listings share entries(), and file names are filtered there by matches_pattern, which hands each
 * single pattern to glob_match. No state is kept between calls, so each listing reflects the disk
 * at that moment.
 */
#include "files/file_lists.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace vexio::inline files {

namespace fs = std::filesystem;

namespace {

// Kernel and container file systems that hold no user files.
constexpr std::array<std::string_view, 22> kPseudoTypes{
    "autofs",   "binfmt_misc", "bpf",      "cgroup",         "cgroup2",    "configfs",
    "debugfs",  "devpts",      "devtmpfs", "efivarfs",       "fusectl",    "hugetlbfs",
    "mqueue",   "nsfs",        "proc",     "pstore",         "rpc_pipefs", "securityfs",
    "squashfs", "sysfs",       "tracefs",  "fuse.gvfsd-fuse"};

// Mount points under these directories belong to the system, not the user;
// removable media under /run/media stay.
constexpr std::array<std::string_view, 5> kSystemDirs{"/dev", "/proc", "/sys", "/run", "/var/run"};

// The character after the prefix must be a separator, so "/dev" covers "/dev/shm" but not
// "/devices". `dir` must come without a trailing slash; for that reason "/" covers only itself
// here.
bool is_under(std::string_view path, std::string_view dir) {
    return path == dir ||
           (path.size() > dir.size() && path.starts_with(dir) && path[dir.size()] == '/');
}

// The type is tested first, so a pseudo file system is refused wherever it is mounted, even under
// /run/media.
bool offered(std::string_view mount_point, std::string_view type) {
    if (std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end())
        return false;
    // Has to precede the kSystemDirs test, because "/run" in that list also covers /run/media.
    if (is_under(mount_point, "/run/media")) return true;
    return std::none_of(kSystemDirs.begin(), kSystemDirs.end(),
                        [&](std::string_view d) { return is_under(mount_point, d); });
}

// The mounts file writes blanks, tabs, new lines and backslashes as \ooo.
std::string unescape_mount(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The bound guarantees three characters after the backslash; a shorter or non-octal
        // sequence is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            // Each octal digit supplies three bits: "\040" gives 0 << 6 | 4 << 3 | 0 = 32, a
            // blank.
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            // Moves to the last digit; the loop's own increment then steps past it.
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Only A to Z change, whatever the locale, so bytes of accented UTF-8 letters stay as they are and
// compare with case.
char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), lower_ascii);
    return s;
}

// Names equal but for case fall back to the exact spelling, which gives "A.txt" and "a.txt" a
// fixed order however the directory yields them.
bool less_without_case(const std::string& a, const std::string& b) {
    const std::string la = lowered(a), lb = lowered(b);
    return la != lb ? la < lb : a < b;
}

// Works on bytes, so "?" takes one byte. For "aab" and "*ab", the star first takes nothing and "a"
// matches; "a" against "b" then fails, the star grows by one byte, and the remaining "ab" matches.
bool glob_match(std::string_view name, std::string_view pattern) {
    // Iterative matching with one back-track point for the last "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || lower_ascii(pattern[p]) == lower_ascii(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts out matching nothing; `mark` remembers where its text ends so that
            // it can grow later.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // Gives the last star one more byte and retries the pattern just after it. `mark` only
            // moves forward, so the loop ends.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over can match nothing, which lets "a*" accept "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

enum class EntryKind { Directory, File };

// Reads one directory without descending. The pattern matters only for files; directories are
// listed whatever it says.
std::optional<std::vector<std::string>> entries(const fs::path& dir, EntryKind kind,
                                                std::string_view pattern) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    // Keeps a directory that cannot be opened (nullopt) apart from an empty one (an empty vector).
    if (ec) return std::nullopt;
    std::vector<std::string> out;
    for (const fs::directory_entry& e : it) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden, as the desktop hides them
        std::error_code type_ec;
        // Follows symbolic links, so a link to a directory is listed among the directories.
        const bool is_dir = e.is_directory(type_ec);
        if (type_ec) continue;
        // Whatever is not a directory counts as a file, devices and sockets included.
        if (kind == EntryKind::Directory ? !is_dir : is_dir) continue;
        if (kind == EntryKind::File && !matches_pattern(name, pattern)) continue;
        out.push_back(name);
    }
    std::sort(out.begin(), out.end(), less_without_case);
    return out;
}

}  // namespace

// Starts with "/" so that even empty text yields a drive. Lines for "/" and "/home" on ext4 and
// "/proc" of type proc give {"/", "/home"}.
std::vector<std::string> parse_mounts(std::string_view mounts) {
    std::vector<std::string> out{"/"};
    std::istringstream in{std::string(mounts)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mount_point, type;
        // Splitting on blanks works because blanks inside a path are still escaped; decoding must
        // therefore wait until after this step.
        if (!(fields >> device >> mount_point >> type)) continue;
        mount_point = unescape_mount(mount_point);
        if (mount_point.empty() || mount_point.front() != '/') continue;
        if (offered(mount_point, type)) out.push_back(mount_point);
    }
    // std::unique drops only neighbouring repeats, so the sort must come first. The "/" from the
    // table itself and the one put in at the start merge here.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> read_drives() {
    std::ifstream in("/proc/self/mounts");
    if (!in) return {"/"};
    // Reads to the end of the stream, since files under /proc report no useful size. The extra
    // parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse_mounts(text);
}

// Compares text only, so the path should be absolute and normalized. With drives "/" and "/home",
// "/home/notes" gives "/home" and "/homework" gives "/", which is also the result when no drive
// matches.
std::string drive_of(const fs::path& path, const std::vector<std::string>& drives) {
    const std::string p = path.string();
    std::string best = "/";
    for (const std::string& d : drives) {
        if (d.size() > best.size() && is_under(p, d)) best = d;
    }
    return best;
}

// "*.txt; *.md" is tried as "*.txt" and then "*.md", blanks around each being dropped. Empty
// pieces are skipped, so an empty pattern matches no file.
bool matches_pattern(std::string_view name, std::string_view pattern) {
    while (true) {
        const std::size_t semi = pattern.find(';');
        const std::string_view one = trim(pattern.substr(0, semi));
        if (!one.empty() && glob_match(name, one)) return true;
        if (semi == std::string_view::npos) return false;
        pattern.remove_prefix(semi + 1);
    }
}

std::optional<std::vector<std::string>> list_directories(const fs::path& dir) {
    auto out = entries(dir, EntryKind::Directory, {});
    // Added after the sort so that ".." stays on top. Only a path with something after its root
    // gets it, so "/" does not.
    if (out && dir.has_relative_path()) out->insert(out->begin(), "..");
    return out;
}

std::optional<std::vector<std::string>> list_files(const fs::path& dir, std::string_view pattern) {
    return entries(dir, EntryKind::File, pattern);
}

std::string directory_text(const fs::path& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    if (ec) p = dir;
    // Works on the text without touching the disk: "/home/a/../b/" becomes "/home/b/", and the
    // loop below removes the last slash.
    p = p.lexically_normal();
    std::string text = p.string();
    // Stops at one character so that the root keeps its slash.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text.empty() ? "/" : text;
}

}  // namespace vexio::inline files
