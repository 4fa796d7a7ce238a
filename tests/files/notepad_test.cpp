/*
 * Drives the notepad window and its open and save dialogs against real files in the fixture's
 * temporary directory. A typical test types into the Note box, goes through a menu command to
 * Form7 or Form8, presses the dialog's button, then compares the note, the bytes on disk and the
 * forms still loaded. The overwrite question takes its answer from the platform's queue, so a yes
 * must be queued before the click that asks; with nothing queued the answer is No. The last tests
 * cover the window itself: hiding, placing, resizing, the clipboard and the topmost band.
 */
#include "files/notepad_window.h"

#include <sys/stat.h>

#include <cstdint>

#include "files_fixture.h"

namespace vexio::testing {
namespace {

class Notepad : public FilesFixture {
  protected:
    NotepadWindow& note() {
        if (!s.state.notepad_shown) toggle_notepad(s);
        return s.desktop.form_as<NotepadWindow>("Form3");
    }

    // Points the dialog at dir, picks the entry and loads it. An ASSERT that fails in here leaves
    // this helper alone, so the calling test runs on and must check the result itself.
    void open_file(const std::string& file) {
        note().menu_click("apri");
        Form* d = shown("Form7");
        ASSERT_TRUE(d);
        d->user_text("Dir1", -1, dir.string());
        pick(*d, "File1", file);
        d->click("carica");
    }

    // If the name is taken, the dialog asks before writing and stays open on No, so a test can
    // queue a yes and press "salva" again.
    void save_as(const std::string& name) {
        note().menu_click("salva");
        Form* d = shown("Form8");
        ASSERT_TRUE(d);
        d->user_text("Dir1", -1, dir.string());
        d->user_text("Text1", -1, name);
        d->click("salva");
    }
};

TEST_F(Notepad, OpeningAFileTwiceAppendsItTwice) {
    write_file(dir / "lista.txt", "uno\r\ndue\r\n");
    note().user_text("Note", -1, "prima\n");
    open_file("lista.txt");
    EXPECT_FALSE(s.desktop.loaded("Form7")) << "the dialog closes after reading";
    open_file("lista.txt");
    // Each reading appends to what the note holds, and the file's CRLF line ends have become plain
    // ones.
    EXPECT_EQ(note().note(), "prima\nuno\ndue\nuno\ndue\n");
}

TEST_F(Notepad, SavedLinesComeBackIntoAnEmptyNote) {
    const std::string text = "3,14, 2,71\nnome\tvalore\nperché è così\n€ 5";
    note().user_text("Note", -1, text);
    save_as("conto");
    EXPECT_FALSE(s.desktop.loaded("Form8"));
    ASSERT_TRUE(fs::exists(dir / "conto.txt"));
    EXPECT_EQ(read_file(dir / "conto.txt"), text + "\n") << "UTF-8 with plain line ends";

    // Opening appends, so the note is emptied first; otherwise the text would be there twice.
    note().user_text("Note", -1, "");
    open_file("conto.txt");
    EXPECT_EQ(note().note(), text + "\n");
}

TEST_F(Notepad, OverwritingAsksAndNoKeepsTheFile) {
    write_file(dir / "conto.txt", "vecchio\n");
    note().user_text("Note", -1, "nuovo");
    save_as("conto.txt");
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].text, "Il file esiste.\nVuoi sovrascriverlo?");
    EXPECT_EQ(platform.messages()[0].title, "Salva un file");
    EXPECT_EQ(read_file(dir / "conto.txt"), "vecchio\n");
    ASSERT_TRUE(shown("Form8"));

    platform.queue_answer(true);
    shown("Form8")->click("salva");
    EXPECT_EQ(read_file(dir / "conto.txt"), "nuovo\n");
}

// A link planted where the note is saved: asked about as the file it stands
// for, and what it names is never made.
TEST_F(Notepad, ALinkToNothingIsAskedAboutAndNeverFollowed) {
    fs::create_directories(dir / "vittima");
    // The link's target does not exist, so a check that follows links would report the name as
    // free and ask nothing.
    fs::create_symlink(dir / "vittima" / ".bash_login", dir / "note.txt");
    note().user_text("Note", -1, "echo hello");
    save_as("note");
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].text, "Il file esiste.\nVuoi sovrascriverlo?");
    EXPECT_TRUE(fs::is_symlink(dir / "note.txt"));

    platform.queue_answer(true);
    shown("Form8")->click("salva");
    EXPECT_FALSE(s.desktop.loaded("Form8"));
    // After the yes, the link itself has given way to an ordinary file, and nothing was created at
    // the place it pointed to.
    EXPECT_TRUE(fs::is_empty(dir / "vittima"));
    EXPECT_FALSE(fs::is_symlink(dir / "note.txt"));
    EXPECT_EQ(read_file(dir / "note.txt"), "echo hello\n");
}

TEST_F(Notepad, ANameWithANulIsRefusedWithForm9) {
    // The explicit length of 5 keeps the NUL and the x; without it the string would end at "nul",
    // an ordinary name.
    save_as(std::string("nul\0x", 5));
    EXPECT_TRUE(shown("Form9"));
    EXPECT_TRUE(shown("Form8")) << "the dialog stays open";
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Notepad, AnEmptyNameIsRefusedWithForm4) {
    save_as("");
    ASSERT_TRUE(shown("Form4"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Notepad, AWindows1252FileOpensWithItsAccents) {
    // Byte E0 stands for à, 80 for € and EF for ï in Windows-1252, and as placed here they are not
    // valid UTF-8. A space or a v follows each escape because a hex digit there would be read as
    // part of it.
    write_file(dir / "vecchio.txt", "citt\xE0 \x80 10\r\nna\xEFve\r\n");
    open_file("vecchio.txt");
    EXPECT_EQ(note().note(), "città € 10\nnaïve\n");
}

TEST_F(Notepad, OpeningWithoutAFileOrAnUnreadableFileShowsForm10) {
    write_file(dir / "sparito.txt", "x\n");
    note().menu_click("apri");
    shown("Form7")->click("carica");
    ASSERT_TRUE(shown("Form10"));
    shown("Form10")->click("Command1");

    Form& d = *shown("Form7");
    d.user_text("Dir1", -1, dir.string());
    pick(d, "File1", "sparito.txt");
    // Removed after the pick, so the dialog still has the name selected and the failure comes when
    // the file is opened.
    fs::remove(dir / "sparito.txt");
    d.click("carica");
    EXPECT_TRUE(shown("Form10"));
    EXPECT_TRUE(s.desktop.loaded("Form7")) << "the dialog stays open";
    EXPECT_EQ(note().note(), "");
}

// A pipe would wait for a writer forever, a device would fill the memory: both
// are refused at once, as is a note too large for any sensible use.
TEST_F(Notepad, WhatIsNotANoteIsRefusedAtOnceWithForm10) {
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.txt");
    write_file(dir / "enorme.txt", "");
    // One byte more than 64 MiB: 64 << 20 is 67108864, so the size is 67108865.
    fs::resize_file(dir / "enorme.txt", (std::uintmax_t{64} << 20) + 1);  // sparse
    note().user_text("Note", -1, "mia\n");
    for (const char* name : {"fifo.txt", "zero.txt", "enorme.txt"}) {
        open_file(name);
        Form* box = shown("Form10");
        ASSERT_TRUE(box) << name;
        box->click("Command1");
        ASSERT_TRUE(shown("Form7")) << "the dialog stays open";
        // Both the box and the dialog are closed before the next name, so each pass starts from
        // the notepad with its text untouched.
        shown("Form7")->click("annulla");
        EXPECT_EQ(note().note(), "mia\n") << name;
    }
}

TEST_F(Notepad, SavingOverANoteKeepsItPrivateAndRefusesAReadOnlyOne) {
    write_file(dir / "privata.txt", "vecchia\n");
    fs::permissions(dir / "privata.txt", fs::perms::owner_read | fs::perms::owner_write);
    note().user_text("Note", -1, "nuova");
    platform.queue_answer(true);
    save_as("privata");
    EXPECT_FALSE(s.desktop.loaded("Form8"));
    EXPECT_EQ(read_file(dir / "privata.txt"), "nuova\n");
    // The file had read and write for its owner alone, and replacing its contents must not widen
    // that.
    EXPECT_EQ(fs::status(dir / "privata.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    write_file(dir / "sola.txt", "vecchia\n");
    fs::permissions(dir / "sola.txt", fs::perms::owner_read | fs::perms::group_read);
    // The yes is queued so that the refusal comes from the file being read-only and not from an
    // unanswered question.
    platform.queue_answer(true);
    save_as("sola");
    EXPECT_TRUE(shown("Form10"));
    EXPECT_EQ(read_file(dir / "sola.txt"), "vecchia\n");
}

TEST_F(Notepad, ANameTheListsWouldHideIsRefusedWithForm9) {
    note().user_text("Note", -1, "nuova");
    save_as(".nota");
    EXPECT_TRUE(shown("Form9"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Notepad, HidingAndShowingKeepsTheText) {
    note().user_text("Note", -1, "da ricordare");
    toggle_notepad(s);
    EXPECT_FALSE(s.state.notepad_shown);
    EXPECT_FALSE(shown("Form3"));
    toggle_notepad(s);
    EXPECT_TRUE(s.state.notepad_shown);
    ASSERT_TRUE(shown("Form3"));
    EXPECT_EQ(note().note(), "da ricordare");
}

TEST_F(Notepad, ShownBesideTheMainWindowWhichKeepsTheFocus) {
    toggle_notepad(s);
    Form& n = *shown("Form3");
    // Placed by fixed offsets from the main window: with the fixture's 300 and 450 this gives 4760
    // and 3850.
    EXPECT_EQ(n.left, main->left + 4460);
    EXPECT_EQ(n.top, main->top + 3400);
    EXPECT_EQ(s.desktop.active(), main);
    EXPECT_EQ(n.caption, "Form3");
}

TEST_F(Notepad, ItsCloseCommandHidesItAndKeepsTheNote) {
    note().user_text("Note", -1, "non perdere");
    // The notepad turns the close down and hides instead, which is why close returns false and the
    // text is still there when note() shows the window again.
    EXPECT_FALSE(s.desktop.close(note()));
    EXPECT_FALSE(shown("Form3"));
    EXPECT_FALSE(s.state.notepad_shown);
    EXPECT_EQ(note().note(), "non perdere");
}

TEST_F(Notepad, TheTextBoxFillsTheClientAreaAtEverySize) {
    NotepadWindow& n = note();
    EXPECT_EQ(n.ctl("Note").width, n.width);
    EXPECT_EQ(n.ctl("Note").height, n.height);
    n.width = 7000;
    n.height = 5000;
    n.resize();
    EXPECT_EQ(n.ctl("Note").width, 7000);
    EXPECT_EQ(n.ctl("Note").height, 5000);
    // A window shrunk to nothing must give a box of size zero, not a negative one.
    n.width = 0;
    n.height = 0;
    n.resize();
    EXPECT_EQ(n.ctl("Note").width, 0);
    EXPECT_EQ(n.ctl("Note").height, 0);
}

TEST_F(Notepad, CopyCutAndPasteWorkOnTheSelectionInCharacters) {
    NotepadWindow& n = note();
    n.user_text("Note", -1, "però 12,5 cm");
    Control& box = n.ctl("Note");
    // Positions count characters, not bytes: in "però 12,5 cm" the 1 is character 5, though ò
    // takes two bytes in UTF-8 and byte 5 is the space before it.
    box.selection_start = 5;
    box.selection_length = 4;
    n.menu_click("copia");
    EXPECT_EQ(platform.clipboard_text(), "12,5");
    n.menu_click("taglia");
    EXPECT_EQ(n.note(), "però  cm");
    EXPECT_EQ(box.selection_length, 0);
    box.selection_start = 0;
    n.menu_click("incolla");
    EXPECT_EQ(n.note(), "12,5però  cm");
    // Pasting at 0 moves the insertion point past the four characters put in.
    EXPECT_EQ(box.selection_start, 4);

    platform.clipboard_clear();
    n.menu_click("incolla");
    EXPECT_EQ(n.note(), "12,5però  cm") << "an empty clipboard changes nothing";
}

TEST_F(Notepad, DialogsKeepTheTopmostBandInOrder) {
    s.state.always_on_top = true;
    NotepadWindow& n = note();
    s.desktop.activate(n);
    EXPECT_TRUE(n.topmost);
    EXPECT_TRUE(main->topmost);

    n.menu_click("apri");
    // The main window gives up the topmost band while the dialog is open, so that it cannot cover
    // it, and gets it back on cancel.
    EXPECT_FALSE(main->topmost);
    EXPECT_TRUE(shown("Form7")->topmost);
    shown("Form7")->click("annulla");
    EXPECT_TRUE(main->topmost);

    s.state.always_on_top = false;
    // Both windows are activated after the setting changes, and by then neither may still be
    // topmost.
    s.desktop.activate(*main);
    s.desktop.activate(n);
    EXPECT_FALSE(n.topmost);
    EXPECT_FALSE(main->topmost);
}

}  // namespace
}  // namespace vexio::testing
