// The open and save dialogs driven headless in a directory of their own: patterns, directories,
// names with and without extension, names refused with a beep, files created or left alone, and
// their reference images.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/dialogs.h"

namespace dialog_test {  // dialogs_test.cpp
// Repeated from dialogs_test.cpp rather than taken from a header. The enumerators must keep the
// same order in both places: with a different order the files would still compile and link, but
// Finish would act on another value than the one passed here.
enum class End { Ok, Cancel, Esc, Enter, CloseBox };
const char* EndName(End how);
void Finish(End how);
HWND MakeOwnerWindow();
std::string ItemText(HWND dialog, int id);
}  // namespace dialog_test

namespace {

namespace fs = std::filesystem;
using dialog_test::End;
using dialog_test::EndName;
using dialog_test::Finish;
using dialog_test::ItemText;

// The ids by which the tests reach the dialogs' controls. They have to agree with the ids the
// dialogs give them, or GetDlgItem finds nothing.
constexpr int NAME_EDIT = 16;
constexpr int DIRECTORY_TEXT = 17;
constexpr int FILE_LIST = 18;
constexpr int DIRECTORY_LIST = 19;

// Binary, so that the bytes compare exactly as stored. A file that cannot be opened reads as "",
// the same as an empty one, so a caller to whom the difference matters must check for the file
// itself.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the text can be read back as soon as this returns. The parent directory must exist; a failure
// to open is not reported.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The texts in the order the list box holds them, so the tests that compare whole vectors check
// the order too. An error from LB_GETCOUNT is negative and gives an empty vector.
std::vector<std::string> ListItems(HWND dialog, int id) {
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> items;
    const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char text[512];
        SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Clicks (twice when double) on the entry of a list that reads text.
void ClickItem(HWND dialog, int id, const std::string& text, bool twice) {
    HWND list = GetDlgItem(dialog, id);
    const std::vector<std::string> items = ListItems(dialog, id);
    int index = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i] == text) index = i;
    // This only leaves ClickItem: the test records the failure and the step that called goes on
    // without a click.
    ASSERT_GE(index, 0) << text << " is not listed";
    TEXTMETRIC tm;
    HDC hdc = GetDC(list);
    GetTextMetrics(hdc, &tm);
    ReleaseDC(list, hdc);
    // The click is computed from the first visible row, so the entry must be in view. With the
    // list scrolled to entry 2 and rows 16 pixels high, entry 4 is clicked at y = (4 - 2) * 16 + 8
    // = 40, the middle of its row.
    const int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
    const int y = (index - top) * tm.tmHeight + tm.tmHeight / 2;
    if (twice)
        headless::DoubleClick(list, 10, y);
    else
        headless::Click(list, 10, y);
}

std::string Cwd() {
    return fs::current_path().string();
}

// Each test works in a directory of its own, laid out as:
//   game.chs  other.chs  chess.lst  notes.txt  sub/ (deep.chs inner.lst)  old.d/
// and finds the current directory as it was when it ends.
class FileDialogTest : public UiTest {
  protected:
    // The base fixture is set up first. The current directory is saved before the move into the
    // test's own, and the owner window is made last.
    void SetUp() override {
        UiTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info->name();
        // The reference images show the directory: theirs has a fixed name.
        dir = name.find("Golden") != std::string::npos
                  ? fs::path("/tmp") / ("brisane_dialog_" + name)
                  : fs::temp_directory_path() /
                        ("brisane_dialog_" + std::to_string(getpid()) + "_" + name);
        // Clears what an interrupted run may have left. This matters most for the Golden tests,
        // whose directory has the same name in each run; a stray file there would show up in the
        // lists.
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        fs::create_directories(dir / "old.d");
        WriteFile(dir / "game.chs", "1 2 3\n");
        WriteFile(dir / "other.chs", "");
        WriteFile(dir / "chess.lst", "listing\n");
        WriteFile(dir / "notes.txt", "notes\n");
        WriteFile(dir / "sub" / "deep.chs", "");
        WriteFile(dir / "sub" / "inner.lst", "");
        saved_cwd = fs::current_path();
        fs::current_path(dir);
        owner = dialog_test::MakeOwnerWindow();
    }
    void TearDown() override {
        // Also done before the removal so that the process does not stand in a deleted directory,
        // which would make current_path() throw in the next SetUp.
        fs::current_path(saved_cwd);  // the dialogs move about the directories
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    // Runs the dialog to its end, so the steps that drive it must be queued with headless::Then
    // before the call. The tests expect 1 for a chosen file and 0 for a cancelled dialog.
    int Open(char* name, OFSTRUCT* info) {
        return brisane::RunOpenFileDialog(brisane::ui.app_instance, owner, "*.chs", ".chs", 0, name,
                                          info);
    }
    // Like Open, needs its steps queued first. On success existed is expected to be 1 for a file
    // that was already there and 0 for one just created.
    int Save(const char* default_name, const char* extension, int16_t* existed, char* name,
             OFSTRUCT* info) {
        return brisane::RunSaveFileDialog(brisane::ui.app_instance, owner, default_name, extension,
                                          existed, name, info);
    }
    // Meaningful only inside a queued step, while a dialog is up. The tests compare it with owner
    // to tell an open dialog from a closed one.
    static HWND Dialog() { return GetActiveWindow(); }

    fs::path dir, saved_cwd;
    HWND owner = nullptr;
};

// Open ----------------------------------------------------------------------------------------

TEST_F(FileDialogTest, OpenListsFilesOfThePatternAndTheDirectories) {
    std::vector<std::string> files, directories;
    std::string shown_dir, edit;
    int focus_after_alt_d = 0;
    headless::Then([&] {
        files = ListItems(Dialog(), FILE_LIST);
        directories = ListItems(Dialog(), DIRECTORY_LIST);
        shown_dir = ItemText(Dialog(), DIRECTORY_TEXT);
        edit = ItemText(Dialog(), NAME_EDIT);
        // Sent last in its step: the key is handled before the next step runs, and that step then
        // reads where the focus went.
        headless::Key('D', false, false, true);
    });
    headless::Then([&] {
        focus_after_alt_d = GetDlgCtrlID(GetFocus());
        Finish(End::Cancel);
    });
    char name[96] = "";
    OFSTRUCT info{};
    EXPECT_EQ(Open(name, &info), 0);
    EXPECT_EQ(files, (std::vector<std::string>{"game.chs", "other.chs"}));
    EXPECT_EQ(directories, (std::vector<std::string>{"[..]", "[old.d]", "[sub]"}));
    EXPECT_EQ(shown_dir, dir.string());
    EXPECT_EQ(edit, "*.chs");
    EXPECT_EQ(focus_after_alt_d, DIRECTORY_LIST);
    EXPECT_STREQ(name, "");
}

TEST_F(FileDialogTest, OpenPatternStaysOpenAndDirectoriesKeepIt) {
    std::vector<std::string> after_pattern, in_sub, back_up;
    std::string edit_after_pattern, cwd_in_sub, edit_in_sub;
    // The typed pattern replaces the "*.chs" the dialog opened with. Each later step first records
    // what the previous one caused, then sends its own input.
    headless::Then([] {
        headless::Type("*.lst");
        headless::Key(VK_RETURN);
    });
    headless::Then([&] {
        after_pattern = ListItems(Dialog(), FILE_LIST);
        edit_after_pattern = ItemText(Dialog(), NAME_EDIT);
        ClickItem(Dialog(), DIRECTORY_LIST, "[sub]", true);
    });
    headless::Then([&] {
        in_sub = ListItems(Dialog(), FILE_LIST);
        cwd_in_sub = Cwd();
        edit_in_sub = ItemText(Dialog(), NAME_EDIT);
        ClickItem(Dialog(), DIRECTORY_LIST, "[..]", true);
    });
    headless::Then([&] {
        back_up = ListItems(Dialog(), FILE_LIST);
        Finish(End::Esc);
    });
    char name[96];
    OFSTRUCT info{};
    EXPECT_EQ(Open(name, &info), 0);
    EXPECT_EQ(after_pattern, (std::vector<std::string>{"chess.lst"}));
    EXPECT_EQ(edit_after_pattern, "*.lst");
    EXPECT_EQ(in_sub, (std::vector<std::string>{"inner.lst"}));
    EXPECT_EQ(cwd_in_sub, (dir / "sub").string());
    EXPECT_EQ(edit_in_sub, "*.lst");
    EXPECT_EQ(back_up, (std::vector<std::string>{"chess.lst"}));
    // The double click on "[..]" undid the move into sub; the dialog works on the process's own
    // current directory.
    EXPECT_EQ(Cwd(), dir.string());
    EXPECT_EQ(headless::Beeps(), 0);
}

// A null file skips the checks of the returned name and path. An empty where stands for the test's
// directory itself, and beeps is the number expected for this case alone.
struct OpenCase {
    const char* typed;
    int want;           // 1: the file was chosen; 0: refused or listed, the dialog stayed open
    const char* file;   // the chosen file, relative to the test's directory
    const char* where;  // the current directory afterwards, relative to the test's directory
    int beeps;
};

TEST_F(FileDialogTest, OpenFindsNamesWithOrWithoutTheExtension) {
    const OpenCase cases[] = {
        {"game", 1, "game.chs", "", 0},
        {"game.chs", 1, "game.chs", "", 0},
        {"notes.txt", 1, "notes.txt", "", 0},  // any file, with its own extension
        {"sub/deep", 1, "sub/deep.chs", "", 0},
        {"missing", 0, nullptr, "", 1},  // exists in no form
        {"notes", 0, nullptr, "", 1},    // notes.chs does not exist either
        {"sub", 0, nullptr, "sub", 0},   // a directory: listed, the dialog stays
        {"sub/", 0, nullptr, "sub", 0},
        {"old.d", 0, nullptr, "old.d", 0},
        {"nowhere/*.chs", 0, nullptr, "", 1},
        {"nowhere/", 0, nullptr, "", 1},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Names are typed relative to the current directory and some cases change it. Without
        // this, "old.d" would be looked up inside the sub that the case before it had entered.
        fs::current_path(dir);
        // The counter runs on through the cases, so each case is judged by the difference.
        const int beeps = headless::Beeps();
        bool stayed_open = false;
        headless::Then([&] {
            headless::Type(c.typed);
            Finish(End::Ok);
        });
        // A dialog that stays open needs a second step to end it. Where the file is chosen the
        // dialog is already gone, and an extra step would be left over for the next case.
        if (!c.want) {
            headless::Then([&] {
                stayed_open = Dialog() != owner && IsWindowVisible(Dialog());
                Finish(End::Cancel);
            });
        }
        char name[96] = "";
        OFSTRUCT info{};
        EXPECT_EQ(Open(name, &info), c.want);
        EXPECT_EQ(stayed_open, !c.want);
        EXPECT_EQ(headless::Beeps() - beeps, c.beeps);
        // The empty case is kept apart because joining a path with "" adds a trailing slash, and
        // the strings would no longer be equal.
        EXPECT_EQ(Cwd(), *c.where ? (dir / c.where).string() : dir.string());
        if (c.file) {
            // The two results differ when a directory was typed: for "sub/deep" the path ends in
            // sub/deep.chs, while name receives only "deep.chs".
            EXPECT_EQ(info.szPathName, (dir / c.file).string());
            EXPECT_EQ(name, fs::path(c.file).filename().string());
        }
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileDialogTest, OpenChoosesFromTheListByDoubleClickOrClickAndOk) {
    for (bool twice : {true, false}) {
        SCOPED_TRACE(twice ? "double click" : "click and OK");
        std::string edit;
        headless::Then([&] { ClickItem(Dialog(), FILE_LIST, "other.chs", twice); });
        // A double click ends the dialog by itself. After a single click the name is read in a
        // step of its own, once the click has been handled, and OK follows.
        if (!twice) {
            headless::Then([&] {
                edit = ItemText(Dialog(), NAME_EDIT);
                Finish(End::Ok);
            });
        }
        char name[96] = "";
        OFSTRUCT info{};
        EXPECT_EQ(Open(name, &info), 1);
        EXPECT_STREQ(name, "other.chs");
        EXPECT_EQ(info.szPathName, (dir / "other.chs").string());
        if (!twice) {
            EXPECT_EQ(edit, "other.chs");
        }
    }
}

TEST_F(FileDialogTest, OpenOffersOkOnlyWithTextAndEndsOnEveryCancel) {
    // Both start as the opposite of what is expected, so a step that never ran fails the test.
    bool enabled_empty = true, enabled_text = false;
    headless::Then([&] {
        SetDlgItemText(Dialog(), NAME_EDIT, "");
        // Can be read at once, since setting the text notifies the dialog before returning. The
        // typed "g" is input still to be handled, so its effect is read in the next step.
        enabled_empty = IsWindowEnabled(GetDlgItem(Dialog(), IDOK));
        headless::Type("g");
    });
    headless::Then([&] {
        enabled_text = IsWindowEnabled(GetDlgItem(Dialog(), IDOK));
        Finish(End::CloseBox);
    });
    char name[96];
    OFSTRUCT info{};
    EXPECT_EQ(Open(name, &info), 0);
    EXPECT_FALSE(enabled_empty);
    EXPECT_TRUE(enabled_text);
    for (End how : {End::Cancel, End::Esc, End::CloseBox}) {
        SCOPED_TRACE(EndName(how));
        headless::Then([how] {
            // Names an existing game.chs, so an ending wrongly taken for OK would return 1.
            headless::Type("game");
            Finish(how);
        });
        EXPECT_EQ(Open(name, &info), 0);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileDialogTest, OpenGolden) {
    headless::Then([] {
        // Compared while the dialog is still up. The picture contains the directory, so this
        // test's name must keep the word "Golden", by which SetUp chooses the fixed path.
        ExpectMatchesGolden(Dialog(), "FileDialogsGolden_Open");
        Finish(End::Cancel);
    });
    char name[96];
    OFSTRUCT info{};
    EXPECT_EQ(Open(name, &info), 0);
    // Shows that the step was run; otherwise the comparison could be skipped unnoticed.
    uitest::ExpectNoStepLeft();
}

// Save ----------------------------------------------------------------------------------------

struct SaveCase {
    const char* typed;  // nullptr: OK on the default name
    const char* extension;
    int want;
    const char* file;  // the chosen file, relative to the test's directory
    int16_t existed;
};

TEST_F(FileDialogTest, SaveCreatesNewFilesEmptyAndLeavesExistingOnesAlone) {
    const SaveCase cases[] = {
        {nullptr, ".chs", 1, "chess.chs", 0},  // the default name, created
        {"newgame", ".chs", 1, "newgame.chs", 0},
        {"game", ".chs", 1, "game.chs", 1},  // existing: reported, not touched
        {"game.chs", ".chs", 1, "game.chs", 1},
        {"chess", ".lst", 1, "chess.lst", 1},
        {"notes.v2", ".chs", 1, "notes.v2", 0},  // a dot: no extension added
        {"sub/keep", ".lst", 1, "sub/keep.lst", 0},
        {"sub", ".chs", 1, "sub.chs", 0},  // the directory's name with the extension is a file
    };
    // The cases share one directory and files created by earlier ones stay, so a new case must not
    // reuse a name that is expected to be new.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "default name");
        // One value serves both outcomes: "" for a file still to be created, which must end up
        // empty, and the old content for an existing one, such as "1 2 3\n" for game.chs.
        const std::string before = fs::exists(dir / c.file) ? ReadFile(dir / c.file) : "";
        headless::Then([&] {
            if (c.typed) headless::Type(c.typed);
            Finish(End::Ok);
        });
        char name[96] = "";
        OFSTRUCT info{};
        // Neither of the two answers, so a flag that was never written is noticed.
        int16_t existed = -1;
        const std::string default_name = std::string("chess") + c.extension;
        EXPECT_EQ(Save(default_name.c_str(), c.extension, &existed, name, &info), c.want);
        EXPECT_EQ(existed, c.existed);
        EXPECT_EQ(name, fs::path(c.file).filename().string());
        EXPECT_EQ(info.szPathName, (dir / c.file).string());  // the full path, for the writer
        // Needed before the comparison below, because ReadFile returns "" for a missing file too.
        ASSERT_TRUE(fs::is_regular_file(dir / c.file));
        EXPECT_EQ(ReadFile(dir / c.file), before);  // new: empty; existing: as it was
    }
    // Unlike in the open dialog, typing "sub" or "sub/keep" here does not move the current
    // directory.
    EXPECT_EQ(Cwd(), dir.string());
    EXPECT_EQ(headless::Beeps(), 0);
}

TEST_F(FileDialogTest, SaveRefusesNamesThatCannotBeAFileWithABeep) {
    const char* refused[] = {
        "nowhere/game",  // no such directory
        "sub/",          // a directory
        "..",            // a directory
        "old.d",         // a directory whose name has a dot
        "game.chs/x",    // a file is no directory
    };
    // Every path below the test's directory, sorted because the iterator promises no order.
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir)) names.push_back(e.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        const int beeps = headless::Beeps();
        bool stayed_open = false;
        headless::Then([&] {
            headless::Type(typed);
            Finish(End::Ok);
        });
        // The refusal must leave the dialog up, so this second step is what ends it, with Cancel
        // and the result 0.
        headless::Then([&] {
            stayed_open = Dialog() != owner && IsWindowVisible(Dialog());
            Finish(End::Cancel);
        });
        char name[96] = "";
        OFSTRUCT info{};
        int16_t existed = -1;
        EXPECT_EQ(Save("chess.chs", ".chs", &existed, name, &info), 0);
        EXPECT_TRUE(stayed_open);
        EXPECT_EQ(headless::Beeps() - beeps, 1);
        EXPECT_STREQ(name, "");
    }
    EXPECT_EQ(entries(), before);  // nothing created, nothing lost
    // The list above compares names only. This one catches a game.chs emptied while "game.chs/x"
    // was being tried.
    EXPECT_EQ(ReadFile(dir / "game.chs"), "1 2 3\n");
}

TEST_F(FileDialogTest, SaveCancelledCreatesNothing) {
    for (End how : {End::Cancel, End::Esc, End::CloseBox}) {
        SCOPED_TRACE(EndName(how));
        headless::Then([how] {
            // A name that OK would accept and create as fresh.chs. The default chess.chs is
            // checked as well; the layout has only chess.lst, so either file could come only from
            // the dialog.
            headless::Type("fresh");
            Finish(how);
        });
        char name[96] = "";
        OFSTRUCT info{};
        int16_t existed = -1;
        EXPECT_EQ(Save("chess.chs", ".chs", &existed, name, &info), 0);
        EXPECT_FALSE(fs::exists(dir / "fresh.chs"));
        EXPECT_FALSE(fs::exists(dir / "chess.chs"));
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileDialogTest, SaveGolden) {
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "FileDialogsGolden_Save");
        Finish(End::Cancel);
    });
    char name[96];
    OFSTRUCT info{};
    int16_t existed;
    EXPECT_EQ(Save("chess.lst", ".lst", &existed, name, &info), 0);
    uitest::ExpectNoStepLeft();
}

}  // namespace
