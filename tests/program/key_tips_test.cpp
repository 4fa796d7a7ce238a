// Every control a user operates and every menu item of every window says what
// it does, in the language of the moment: after start-up in each language and
// after each switch of language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/settings_file.h"
#include "main_window/main_window_texts.h"
#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "session/session.h"

namespace vexio::testing {
namespace {

constexpr const char* kLanguages[] = {"it", "de", "en"};

bool operated_by_the_user(ControlKind k) {
    switch (k) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::Picture:
        case ControlKind::Timer:
            return false;
        default:
            return true;
    }
}

// Every tip of every window, by "window control(index)" or "window item".
using Tips = std::map<std::string, std::string>;

void collect_menus(const Form& f, const std::vector<MenuItem>& items, Tips& out) {
    for (const MenuItem& m : items) {
        if (!m.separator()) out[f.name() + " " + m.name] = m.tip;
        collect_menus(f, m.items, out);
    }
}

Tips tips_of(const Form& f) {
    Tips out;
    for (const Control& c : f.controls()) {
        if (operated_by_the_user(c.kind))
            out[f.name() + " " + c.name + "(" + std::to_string(c.index) + ")"] = c.tip;
    }
    collect_menus(f, f.menus(), out);
    return out;
}

// The program on the fake platform, started with the language in its
// settings file, and every window it knows loaded.
class Program {
  public:
    explicit Program(const char* language) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        s_.state.language = language_of(language);
        write_setting(std::filesystem::path(dir_) / kSettingsFileName, SettingsRecord::Language,
                      s_.state);
        register_windows(s_);
        started_ = start_up(s_);
        load_every_window();
    }
    ~Program() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A window the switch closed (the idle conversion window) opens again.
    void load_every_window() {
        for (const std::string& name : s_.desktop.registered())
            s_.desktop.form(name);
    }

    Tips tips() const {
        Tips out;
        for (const Form* f : s_.desktop.loaded_forms())
            out.merge(tips_of(*f));
        return out;
    }

    Session& session() { return s_; }
    bool started() const { return started_; }

  private:
    // Per process and program: the tests may run side by side.
    std::string dir_ =
        (std::filesystem::path(::testing::TempDir()) /
         ("vexio_tips_" + std::to_string(::getpid()) + "_" + std::to_string(++count_)))
            .string();
    FakePlatform platform_{dir_};
    Session s_{platform_};
    bool started_ = false;
    static inline int count_ = 0;
};

std::vector<std::string> without_tip(const Tips& tips) {
    std::vector<std::string> out;
    for (const auto& [where, tip] : tips) {
        if (tip.empty()) out.push_back(where);
    }
    return out;
}

TEST(KeyTips, EveryWindowHasATipForEachKeyAndItemInEachStartingLanguage) {
    std::map<std::string, Tips> by_language;
    for (const char* language : kLanguages) {
        Program p(language);
        ASSERT_TRUE(p.started());
        ASSERT_GT(p.session().desktop.loaded_forms().size(), 10u);
        by_language[language] = p.tips();
        EXPECT_EQ(without_tip(by_language[language]), std::vector<std::string>{}) << language;
    }
    // Each language speaks for itself: no window keeps the tips of another.
    for (const auto& [where, tip] : by_language["it"]) {
        EXPECT_FALSE(tip == by_language["de"][where] && tip == by_language["en"][where])
            << where << " reads " << tip << " in every language";
    }
}

TEST(KeyTips, SwitchingLanguageGivesEveryOpenWindowTheTipsOfThatLanguage) {
    std::map<std::string, Tips> started_in;
    for (const char* language : kLanguages)
        started_in[language] = Program(language).tips();

    Program p("it");
    for (const char* language : {"de", "en", "it", "en", "de", "it"}) {
        switch_language(p.session(), language_of(language));
        p.load_every_window();
        const Tips now = p.tips();
        EXPECT_EQ(without_tip(now), std::vector<std::string>{}) << language;
        for (const auto& [where, tip] : started_in[language])
            EXPECT_EQ(now.at(where), tip) << where << " after switching to " << language;
    }
}

// The text and tip tables skip what a window lacks, so that windows can share
// them; a misspelt name would then leave its text unset without a word. Every
// row must name a control or menu item of some window that lists its table.
TEST(KeyTips, EveryTableRowNamesAControlOrItemOfAWindowThatListsIt) {
    Program p("it");
    std::map<const void*, std::string> missing;  // rows found in no window, by address
    std::map<const void*, bool> found;
    const auto note = [&](const void* row, const Form& f, std::string_view name, bool here) {
        found[row] = found[row] || here;
        if (found[row]) {
            missing.erase(row);
        } else {
            missing[row] = f.name() + " " + std::string(name);
        }
    };
    const auto has = [](Form& f, bool menu, std::string_view name, int index) {
        return menu ? f.find_menu(name) != nullptr : f.find(name, index) != nullptr;
    };
    // The main window applies its table by name.
    Form& main = p.session().desktop.form("form1");
    for (const Text& row : main_window_texts())
        note(&row, main, row.name, has(main, row.kind == TextKind::Menu, row.name, row.index));
    for (Form* f : p.session().desktop.loaded_forms()) {
        for (std::span<const Text> rows : f->text_tables) {
            for (const Text& row : rows) {
                const bool here = row.kind == TextKind::Title ||
                                  has(*f, row.kind == TextKind::Menu, row.name, row.index);
                note(&row, *f, row.name, here);
            }
        }
        for (std::span<const Tip> rows : f->tips) {
            for (const Tip& row : rows)
                note(&row, *f, row.name, has(*f, row.index == menu_item, row.name, row.index));
        }
    }
    std::vector<std::string> nowhere;
    for (const auto& [row, where] : missing)
        nowhere.push_back(where);
    EXPECT_EQ(nowhere, std::vector<std::string>{});
}

}  // namespace
}  // namespace vexio::testing
