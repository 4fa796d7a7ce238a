// The dialogs and the session reach files through the platform's file service
// alone: on a tree in memory they list, read and save there, and the real
// folder they would otherwise use stays empty.
#include "files/notepad_window.h"
#include "files/snapshot_dialogs.h"
#include "files_fixture.h"
#include "memory_platform/memory_file_system.h"
#include "session/state_files.h"

namespace vexio::testing {
namespace {

class FileService : public FilesFixture {
  protected:
    // The tree is filled before use_files hands it to the platform. Besides two notes it holds a
    // .95d file, a hidden name and a subfolder, so the lists have something to filter, and home's
    // folder, so a settings file has a place to go.
    FileService() {
        memory.add_file("/casa/note/b.txt", "uno\ndue\n");
        memory.add_file("/casa/note/A.txt", "tre\n");
        memory.add_file("/casa/note/conto.95d", "");
        memory.add_file("/casa/note/.nascosta.txt", "");
        memory.add_folder("/casa/note/vecchie");
        memory.set_current_directory("/casa/note");
        memory.set_drives({"/", "/media/chiavetta"});
        memory.add_folder(home.path());
        platform.use_files(memory);
    }

    // toggle_notepad hides a window that is shown, so it is called only when the flag says the
    // notepad is not.
    NotepadWindow& note() {
        if (s.state.notepad_shown != 1) toggle_notepad(s);
        return s.desktop.form_as<NotepadWindow>("Form3");
    }

    // From SetUp on, dir is the process's working directory, so a file written there by a relative
    // name would be noticed here.
    bool real_folder_empty() const { return fs::is_empty(dir); }

    MemoryFileSystem memory;
};

TEST_F(FileService, TheListsShowTheServicesTree) {
    note().menu_click("apri");
    Form* d = shown("Form7");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ctl("Dir1").text, "/casa/note");
    EXPECT_EQ(d->ctl("Dir1").items, (std::vector<std::string>{"..", "vecchie"}));
    // The list leaves out conto.95d, which is not a .txt, and .nascosta.txt, whose name begins
    // with a dot.
    EXPECT_EQ(d->ctl("File1").items, (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(d->ctl("Drive1").items, (std::vector<std::string>{"/", "/media/chiavetta"}));

    d->user_text("Dir1", -1, "vecchie");
    EXPECT_EQ(d->ctl("Dir1").items, (std::vector<std::string>{".."}));
    EXPECT_TRUE(d->ctl("File1").items.empty());
}

TEST_F(FileService, ANoteIsReadAndSavedThere) {
    note().menu_click("apri");
    Form* d = shown("Form7");
    ASSERT_TRUE(d);
    pick(*d, "File1", "b.txt");
    d->click("carica");
    EXPECT_EQ(note().note(), "uno\ndue\n");

    note().menu_click("salva");
    d = shown("Form8");
    ASSERT_TRUE(d);
    d->user_text("Text1", -1, "copia");
    d->click("salva");
    EXPECT_FALSE(s.desktop.loaded("Form8"));
    // The typed name gains .txt. Saving adds a line end after the text, and the note already ended
    // in one, so the file ends in two.
    EXPECT_EQ(memory.file("/casa/note/copia.txt"), "uno\ndue\n\n");
    EXPECT_TRUE(real_folder_empty());
}

TEST_F(FileService, SnapshotsAndPreferencesAreWrittenThere) {
    s.state.stack_x() = 7;
    open_save_dialog(s);
    Form* d = shown("Form6");
    ASSERT_TRUE(d);
    d->user_text("Text1", -1, "conto");
    d->click("salva");
    EXPECT_EQ(platform.messages().size(), 1u) << "the name taken in the tree is asked about";
    EXPECT_EQ(memory.file("/casa/note/conto.95d"), "") << "nor is it written without a yes";

    // With no answer queued the first click counted as No and left the dialog open; now the same
    // click may overwrite.
    platform.queue_answer(true);
    d->click("salva");
    EXPECT_EQ(load_snapshot(memory, "/casa/note/conto.95d", CalcState{}, SnapshotKind::User)
                  .state.stack_x(),
              7);

    s.state.colour = 4;
    ASSERT_TRUE(save_preference(s, SettingsRecord::Colour));
    // Reading into a separate state shows that the 4 comes from the file and not from the session.
    CalcState back;
    read_settings(memory, windows_directory(s) + "/" + kSettingsFileName, back);
    EXPECT_EQ(back.colour, 4);
    EXPECT_TRUE(real_folder_empty());
}

}  // namespace
}  // namespace vexio::testing
