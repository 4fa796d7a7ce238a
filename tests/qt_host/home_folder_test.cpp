/*
 * Fixes the order in which a home folder is chosen: an absolute HOME first, then the password
 * database's entry, and failing both a folder that lasts only for the run. The first test hands
 * candidates straight to home_folder, while the others change the real environment variable and
 * let HomeFolder settle it. Those declare a HomeVariable before touching HOME, so its old value
 * returns however the test ends.
 */
#include "qt_host/home_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/test_dir.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;

// HOME as the test found it, put back when the test ends.
class HomeVariable {
  public:
    HomeVariable() {
        // The value is copied because the pointer from getenv may no longer hold once setenv or
        // unsetenv has run.
        if (const char* home = std::getenv("HOME")) old_ = home;
    }
    ~HomeVariable() {
        if (old_)
            ::setenv("HOME", old_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    HomeVariable(const HomeVariable&) = delete;
    HomeVariable& operator=(const HomeVariable&) = delete;

  private:
    // Empty when HOME was not set at all, which the destructor restores as unset and not as an
    // empty string.
    std::optional<std::string> old_;
};

std::string home() {
    const char* h = std::getenv("HOME");
    return h ? h : "(unset)";
}

TEST(HomeFolder, TheVariableFirstThenThePasswordDatabase) {
    const TestDir entry;
    const std::string e = entry.path().string();
    const struct {
        const char* variable;
        const char* entry;
        std::optional<std::string> home;
    } kCases[] = {
        {"/home/anna", e.c_str(), "/home/anna"},
        {nullptr, e.c_str(), e},
        {"", e.c_str(), e},
        {"relativa", e.c_str(), e},
        {nullptr, "/nonexistent/vexio", std::nullopt},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(home_folder(c.variable, c.entry), c.home)
            << (c.variable ? c.variable : "null") << ", " << (c.entry ? c.entry : "null");
    }
}

// Without HOME, Qt would put the program's folders at the root of the file system.
TEST(HomeFolder, AnUnsetHomeComesFromThePasswordDatabase) {
    const HomeVariable restore;
    const TestDir entry;
    // An empty HOME must be treated just like a missing one, so both go through the same checks.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        if (unset)
            ::setenv("HOME", unset, 1);
        else
            ::unsetenv("HOME");
        const HomeFolder settled(entry.path().c_str());
        EXPECT_TRUE(settled.kept());
        EXPECT_EQ(home(), entry.path().string());
    }
}

TEST(HomeFolder, ASetHomeStays) {
    const HomeVariable restore;
    ::setenv("HOME", "/home/anna", 1);
    const HomeFolder settled(nullptr);
    EXPECT_TRUE(settled.kept());
    EXPECT_EQ(home(), "/home/anna");
}

TEST(HomeFolder, WithoutAnyHomeTheRunSavesIntoAFolderItRemoves) {
    const HomeVariable restore;
    ::unsetenv("HOME");
    fs::path used;
    ::testing::internal::CaptureStderr();
    {
        // The block bounds the life of this object: the folder must exist inside it and be gone
        // once the destructor has run.
        const HomeFolder settled("/nonexistent/vexio");
        EXPECT_FALSE(settled.kept());
        used = home();
        EXPECT_TRUE(used.is_absolute());
        EXPECT_NE(used, fs::path("/"));
        EXPECT_TRUE(fs::is_directory(used));
    }
    EXPECT_FALSE(fs::exists(used)) << used;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("will not be kept"), std::string::npos);
}

}  // namespace
}  // namespace vexio
