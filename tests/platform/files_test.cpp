// Files, settings, directory lists, resources, help and strings, with the bad inputs they
// must survive: a defined result every time, never a crash.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/platform/fixture.h"

namespace fs = std::filesystem;

namespace {

// Gives a test an empty directory of its own, named from the process id and the test name, so test
// programs running side by side do not share files. The settings directory is pointed at a
// "config" folder inside it, and the working directory is kept because some tests move it.
class Files : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        dir = fs::temp_directory_path() /
              ("brisane_platform_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left behind by an earlier process with the same id is cleared first.
        fs::remove_all(dir);
        // Just dir is made. The "config" folder stays missing, which the test of profile writes
        // depends on.
        fs::create_directories(dir);
        old_cwd = fs::current_path();
        ::setenv("BRISANE_CONFIG_DIR", (dir / "config").c_str(), 1);
    }
    void TearDown() override {
        // Must come before dir is removed: a test may have moved into it, and the next SetUp could
        // not read a current directory that no longer exists.
        fs::current_path(old_cwd);
        ::unsetenv("BRISANE_CONFIG_DIR");
        fs::remove_all(dir);
        PlatformTest::TearDown();
    }
    // Makes missing parent folders. The stream is a temporary, so the text is flushed and the file
    // closed before the call returns, and zero bytes inside the text are written too.
    void WriteFile(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Reads in binary, so comparisons see the exact bytes, line ends included. A file that cannot
    // be opened reads as an empty string.
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir, old_cwd;
};

// One read: size is the buffer length passed to the call, terminating zero included, and the
// length of want is also the count the call must return.
struct ProfileCase {
    const char* name;
    const char* file_text;  // nullptr: no file at all
    const char* section;
    const char* key;
    int size;
    const char* want;
};

TEST_F(Files, ProfileReadsGiveTheValueOrTheDefault) {
    // A value far longer than the buffer: with size 30, 29 characters and the terminating zero
    // fit, so the case expects 29 times F and a count of 29.
    const std::string long_value(500, 'F');
    const std::string with_long = "[Chess]\nText=" + long_value + "\n";
    const ProfileCase cases[] = {
        {"no file", nullptr, "Chess", "Text", 30, "Default"},
        {"plain", "[Chess]\nBackGround=00408080\n", "Chess", "BackGround", 30, "00408080"},
        {"names ignore case, blanks trimmed", "[chess]\n  background =  00FF00FF  \n", "Chess",
         "BackGround", 30, "00FF00FF"},
        {"garbage lines around",
         "\x01\x02 junk\n=novalue\n[Chess\nno equals here\n[Chess]\n;Text=comment\nText=1\n@@@\n",
         "Chess", "Text", 30, "1"},
        {"key before any section", "Text=5\n[Other]\nText=6\n", "Chess", "Text", 30, "Default"},
        {"missing key", "[Chess]\nOther=1\n", "Chess", "Text", 30, "Default"},
        {"over-long value cut to the buffer", with_long.c_str(), "Chess", "Text", 30,
         "FFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {"empty value", "[Chess]\nText=\n", "Chess", "Text", 30, ""},
        {"quoted value", "[Chess]\nText=\"Default\"\n", "Chess", "Text", 30, "Default"},
        {"windows line ends", "[Chess]\r\nText=00000000\r\n", "Chess", "Text", 30, "00000000"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "no file" case could read a file left by another case, and the result
        // would depend on their order.
        fs::remove_all(dir / "config");
        if (c.file_text) WriteFile(dir / "config" / "chess.ini", c.file_text);
        char buf[64];
        // The fill makes an overrun visible. The cases pass a size of 30 for 64 bytes, so buf[30]
        // must still hold 'z' after the call.
        std::fill(std::begin(buf), std::end(buf), 'z');
        const int n =
            GetPrivateProfileString(c.section, c.key, "Default", buf, c.size, "chess.ini");
        EXPECT_STREQ(buf, c.want);
        EXPECT_EQ(n, static_cast<int>(std::string(c.want).size()));
        EXPECT_EQ(buf[c.size], 'z');  // nothing written past the buffer
    }
}

// A zero byte in the file ends the value there: the count is the length the caller can see.
TEST_F(Files, ProfileValueEndsAtAZeroByte) {
    // The length is given because a string built from a plain literal would stop at the zero byte.
    // It counts 17 bytes before the zero, the zero itself and 12 after it, 30 in all.
    WriteFile(dir / "config" / "chess.ini", std::string("[Chess]\nText=00FF\0FF00\nBack=1\n", 30));
    char buf[64];
    const int n = GetPrivateProfileString("Chess", "Text", "Default", buf, sizeof buf, "chess.ini");
    EXPECT_STREQ(buf, "00FF");
    EXPECT_EQ(n, 4);
    // The zero byte ends just that value, not the file: the next line is still found and gives 1
    // instead of the default 7.
    EXPECT_EQ(GetPrivateProfileInt("Chess", "Back", 7, "chess.ini"), 1u);
}

TEST_F(Files, ProfileWritesCreateTheDirectoryAndKeepForeignLines) {
    // Makes sure that the first write below really has to create the directory.
    ASSERT_FALSE(fs::exists(dir / "config"));
    const char* keys[] = {"BackGround", "BlackSquare", "WhiteSquare",
                          "BlackPiece", "WhitePiece",  "Text"};
    const char* values[] = {"00408080", "00008000", "00C0C0C0", "000000FF", "00FFFFFF", "00000000"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(WritePrivateProfileString("Chess", keys[i], values[i], "chess.ini"));
    // The whole file is compared: one section header, and the keys in the order in which they were
    // written.
    EXPECT_EQ(ReadFile(dir / "config" / "chess.ini"),
              "[Chess]\nBackGround=00408080\nBlackSquare=00008000\nWhiteSquare=00C0C0C0\n"
              "BlackPiece=000000FF\nWhitePiece=00FFFFFF\nText=00000000\n");
    WriteFile(dir / "config" / "chess.ini",
              "; my notes\n[Chess]\ngarbage line\nText=1\n[Other]\nA=b\n");
    // Section and key are matched without regard to case. The line is replaced where it stands and
    // takes the caller's spelling, so "Text=1" becomes "TEXT=2", while the header stays "[Chess]".
    EXPECT_TRUE(WritePrivateProfileString("chess", "TEXT", "2", "chess.ini"));
    // A new key goes to the end of its own section, before "[Other]", not to the end of the file.
    // At the end it would belong to the wrong section.
    EXPECT_TRUE(WritePrivateProfileString("Chess", "New", "3", "chess.ini"));
    EXPECT_EQ(ReadFile(dir / "config" / "chess.ini"),
              "; my notes\n[Chess]\ngarbage line\nTEXT=2\nNew=3\n[Other]\nA=b\n");
    EXPECT_EQ(GetPrivateProfileInt("Other", "A", 7, "chess.ini"), 7u);  // not a number
    // A null value removes the key's line. A null key, as in the next call, removes the whole
    // section with its header. The note and the garbage line must survive both.
    EXPECT_TRUE(WritePrivateProfileString("Chess", "New", nullptr, "chess.ini"));
    EXPECT_TRUE(WritePrivateProfileString("Other", nullptr, nullptr, "chess.ini"));
    EXPECT_EQ(ReadFile(dir / "config" / "chess.ini"),
              "; my notes\n[Chess]\ngarbage line\nTEXT=2\n");
}

TEST_F(Files, ProfileDirectoryFollowsXdgWhenNotOverridden) {
    ::unsetenv("BRISANE_CONFIG_DIR");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because the pointer from getenv may not outlive the next setenv.
    // Afterwards old just tells a variable that was unset from one that was empty, so that the
    // right state is restored.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", "test.ini"));
    EXPECT_TRUE(fs::exists(dir / "xdg" / "brisane" / "test.ini"));
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Files, OpenFileParsesCreatesOpensAndRefusesWhatItCannotOpen) {
    // The relative names below are resolved against this directory.
    fs::current_path(dir);
    OFSTRUCT of;
    // OF_PARSE fills in the full path and opens nothing. The "games/.." part is folded away
    // although no such folder exists, and no file may appear.
    EXPECT_EQ(OpenFile("games/../game.chs", &of, OF_PARSE), 0);
    // The expected path goes through canonical because the temporary directory may itself be
    // reached by a symbolic link.
    EXPECT_EQ(std::string(of.szPathName), (fs::canonical(dir) / "game.chs").string());
    EXPECT_FALSE(fs::exists(dir / "game.chs"));

    // A missing file must leave code 2 in the record; the directory tried further down must leave
    // 5.
    EXPECT_EQ(OpenFile("missing.chs", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 2);
    EXPECT_EQ(OpenFile("nodir/x.chs", &of, OF_READ), HFILE_ERROR);
    fs::create_directory(dir / "adir");
    EXPECT_EQ(OpenFile("adir", &of, OF_READ), HFILE_ERROR);  // a directory is not a file
    EXPECT_EQ(of.nErrCode, 5);
    EXPECT_EQ(OpenFile("", &of, OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenFile(std::string(400, 'a').c_str(), &of, OF_PARSE),
              HFILE_ERROR);  // too long for the record

    // OF_CREATE with OF_EXIST leaves an empty file behind and no open handle to close, so the
    // result is just compared with HFILE_ERROR.
    EXPECT_NE(OpenFile("new.chs", &of, OF_CREATE | OF_EXIST), HFILE_ERROR);
    EXPECT_TRUE(fs::exists(dir / "new.chs"));
    EXPECT_EQ(fs::file_size(dir / "new.chs"), 0u);
    EXPECT_NE(OpenFile("new.chs", &of, OF_EXIST | OF_WRITE), HFILE_ERROR);
    // With OF_REOPEN the name is null and the path comes from the record, so of must still be as
    // the OF_EXIST call just above left it. Another OpenFile on it in between would change which
    // file is opened.
    HFILE f = OpenFile(nullptr, &of, OF_REOPEN | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    // The count returned is in bytes: five characters and the line end make 6.
    EXPECT_EQ(_lwrite(f, "12 34\n", 6), 6u);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(_lclose(f), HFILE_ERROR);  // once only
    EXPECT_EQ(_lclose(1), HFILE_ERROR);  // never a descriptor it did not open
    EXPECT_EQ(ReadFile(dir / "new.chs"), "12 34\n");
}

TEST_F(Files, OpenFileWithoutPermissionFailsWithAccessDenied) {
    const fs::path p = dir / "secret.chs";
    WriteFile(p, "x");
    ::chmod(p.c_str(), 0);
    ::chmod(dir.c_str(), 0777);
    // Root reads anything; the check runs as an ordinary user in a child process.
    const pid_t pid = ::fork();
    // The child leaves through _exit and reports by its status alone. If it returned from the test
    // instead, it would run TearDown and delete the directory under the parent.
    if (pid == 0) {
        // The group is dropped before the user, since a process that has given up root may no
        // longer change its group. Status 3 makes the test fail if that does not work, instead of
        // letting root read the file.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        OFSTRUCT of;
        const HFILE f = OpenFile(p.c_str(), &of, OF_READ);
        ::_exit(f == HFILE_ERROR && of.nErrCode == 5 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The exit status has a meaning only if the child ended by itself; a crash in it shows up
    // here. Status 0 stands for the expected error, 1 for another outcome of OpenFile.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Walks through the file dialog's calls in sequence. Successful DlgDirList calls move the working
// directory and shorten the pattern, so later steps depend on earlier ones.
TEST_F(Files, DirectoryListsForTheFileDialogs) {
    for (const char* f : {"a.chs", "B.CHS", "notes.lst", ".hidden.chs"})
        WriteFile(dir / "work" / f, "");
    // A file one level down shows that the first list does not descend: "deep.chs" may appear only
    // after moving into "sub".
    fs::create_directories(dir / "work" / "sub");
    WriteFile(dir / "work" / "sub" / "deep.chs", "");
    // List box 18 takes the files, list box 19 the directories, and text 17 shows the current
    // path.
    const DialogResource t{300,
                           WS_POPUP,
                           0,
                           0,
                           100,
                           100,
                           "",
                           {{DlgItemKind::ListBox, "", 18, 0, 0, 50, 50, LBS_SORT},
                            {DlgItemKind::ListBox, "", 19, 50, 0, 50, 50, LBS_SORT},
                            {DlgItemKind::LText, "", 17, 0, 60, 90, 8}}};
    ResourceTables tables;
    tables.dialogs.push_back(t);
    RegisterResources(headless::Instance(), tables);
    HWND d = CreateDialog(headless::Instance(), 300, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    // Reads a list box back through its messages, in the order shown, so sorting is checked along
    // with the contents. An empty list gives an empty vector.
    auto items = [&](int id) {
        std::vector<std::string> out;
        const int n = static_cast<int>(SendDlgItemMessage(d, id, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char buf[128];
            SendDlgItemMessage(d, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
            out.push_back(buf);
        }
        return out;
    };
    char wanted[80];
    std::snprintf(wanted, sizeof wanted, "%s/*.chs", (dir / "work").c_str());
    ASSERT_TRUE(DlgDirList(d, wanted, 18, 17, 0));
    EXPECT_STREQ(wanted, "*.chs");  // the directory part was taken
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "work"));
    // The pattern ignores case, so "B.CHS" fits "*.chs". The hidden file and "notes.lst" are left
    // out. Sorting ignores case as well: by byte value "B.CHS" would come before "a.chs".
    EXPECT_EQ(items(18), (std::vector<std::string>{"a.chs", "B.CHS"}));
    char shown[256];
    GetDlgItemText(d, 17, shown, sizeof shown);
    EXPECT_EQ(std::string(shown), fs::canonical(dir / "work").string());
    // DDL_EXCLUSIVE leaves ordinary files out, and directories are listed whether or not they fit
    // the pattern. Text id 0 means that no path is shown.
    ASSERT_TRUE(DlgDirList(d, wanted, 19, 0, DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY));
    EXPECT_EQ(items(19), (std::vector<std::string>{"[..]", "[sub]"}));

    // Entry 1 is "[sub]". For a directory the call returns TRUE, drops the brackets and adds a
    // slash, so a pattern can be appended directly.
    SendDlgItemMessage(d, 19, LB_SETCURSEL, 1, 0);
    char name[96];
    EXPECT_TRUE(DlgDirSelect(d, name, 19, sizeof name));
    EXPECT_STREQ(name, "sub/");
    // Entry 1 is "B.CHS". FALSE here means that the selection is a file, not that the call failed:
    // the name is still copied.
    SendDlgItemMessage(d, 18, LB_SETCURSEL, 1, 0);
    EXPECT_FALSE(DlgDirSelect(d, name, 18, sizeof name));
    EXPECT_STREQ(name, "B.CHS");
    // Four bytes hold three characters and the terminating zero, so "B.CHS" is cut to "B.C".
    char tiny[4];
    EXPECT_FALSE(DlgDirSelect(d, tiny, 18, sizeof tiny));
    EXPECT_STREQ(tiny, "B.C");

    // Several patterns separated by ';' list the files that fit any of them.
    WriteFile(dir / "work" / "game.pgn", "");
    std::strcpy(wanted, "*.chs;*.PGN");
    ASSERT_TRUE(DlgDirList(d, wanted, 18, 17, 0));
    EXPECT_EQ(items(18), (std::vector<std::string>{"a.chs", "B.CHS", "game.pgn"}));
    EXPECT_STREQ(wanted, "*.chs;*.PGN");

    // The path is relative to "work", where the earlier call left the process. Success moves it on
    // into "sub", so "nowhere" below is looked for there.
    std::strcpy(wanted, "sub/*.chs");
    ASSERT_TRUE(DlgDirList(d, wanted, 18, 17, 0));
    EXPECT_EQ(items(18), (std::vector<std::string>{"deep.chs"}));
    std::strcpy(wanted, "nowhere/*.chs");
    EXPECT_FALSE(DlgDirList(d, wanted, 18, 17, 0));
    EXPECT_STREQ(wanted, "nowhere/*.chs");          // unchanged on failure
    EXPECT_FALSE(DlgDirList(d, wanted, 99, 0, 0));  // no such list box
    DestroyWindow(d);
}

TEST_F(Files, ModulePathIsTheRunningProgram) {
    char buf[512];
    const int n = GetModuleFileName(headless::Instance(), buf, sizeof buf);
    ASSERT_GT(n, 0);
    // Ties the test to the name of the built program: renaming the executable breaks it.
    EXPECT_EQ(fs::path(buf).filename(), "platform_tests");
    char small[8];
    // A path that does not fit is cut to 7 characters plus the terminating zero, and the count
    // returned is that of the characters stored, not the full length.
    EXPECT_EQ(GetModuleFileName(headless::Instance(), small, sizeof small), 7);
    EXPECT_EQ(std::strlen(small), 7u);
}

TEST_F(Files, MissingResourcesGiveEmptyResults) {
    ResourceTables t;
    // One string is the whole table, so the other ids and names asked for from this instance below
    // cannot be found.
    t.strings = {{1006, "Chess"}};
    RegisterResources(headless::Instance(), t);
    char buf[20] = "junk";
    EXPECT_EQ(LoadString(headless::Instance(), 1006, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Chess");
    // Size 3 leaves room for two characters and the zero, so "Chess" gives "Ch" and 2.
    EXPECT_EQ(LoadString(headless::Instance(), 1006, buf, 3), 2);
    EXPECT_STREQ(buf, "Ch");
    // A missing string must also empty the buffer. Otherwise the caller would go on to show the
    // "Ch" of the call before.
    EXPECT_EQ(LoadString(headless::Instance(), 4242, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(LoadBitmap(headless::Instance(), 77), nullptr);
    EXPECT_EQ(LoadMenu(headless::Instance(), "Nope"), nullptr);
    EXPECT_EQ(LoadAccelerators(headless::Instance(), "Nope"), nullptr);
    EXPECT_EQ(LoadIcon(headless::Instance(), "Nope"), nullptr);
    // The two ways to open a dialog fail differently: DialogBox returns -1, CreateDialog a null
    // window.
    EXPECT_EQ(DialogBox(headless::Instance(), 999, nullptr, nullptr), -1);
    EXPECT_EQ(CreateDialog(headless::Instance(), 999, nullptr, nullptr), nullptr);
    EXPECT_EQ(TranslateAccelerator(nullptr, nullptr, nullptr), 0);
    // A null instance asks for a system icon, which must be there without any registered table.
    EXPECT_NE(LoadIcon(nullptr, IDI_EXCLAMATION), nullptr);
}

TEST_F(Files, HelpShowsAFileAndQuitsAndNamesAMissingOne) {
    WriteFile(dir / "chess.hlp", "Chess help\n\tMoves\tF2\n");
    HWND main = MakeWindow(100, 100);
    EXPECT_TRUE(WinHelp(main, (dir / "chess.hlp").c_str(), HELP_INDEX, 0));
    // The viewer is found as the active window, so opening help has to activate it. The check
    // against main catches a viewer that never came up.
    HWND viewer = GetActiveWindow();
    ASSERT_NE(viewer, main);
    char title[64];
    GetWindowText(viewer, title, sizeof title);
    EXPECT_STREQ(title, "Help - chess.hlp");
    EXPECT_TRUE(WinHelp(main, (dir / "chess.hlp").c_str(), HELP_QUIT, 0));
    EXPECT_FALSE(IsWindow(viewer));
    std::string box_text;
    // Queued before the call because WinHelp does not return until its message box is closed. The
    // callback runs while the box is up, copies its text and presses Enter; without it the test
    // would hang.
    headless::Then([&] {
        HWND box = GetActiveWindow();
        char text[200] = "";
        // The box's message is held by the child with id 0xFFFF.
        HWND child = GetDlgItem(box, 0xFFFF);
        GetWindowText(child, text, sizeof text);
        box_text = text;
        headless::Key(VK_RETURN);
    });
    EXPECT_FALSE(WinHelp(main, "WINHELP.HLP", HELP_INDEX, 0));
    EXPECT_EQ(box_text, "Cannot find the help file WINHELP.HLP.");
    MessageBeep(0);
    // A total of 1 is the MessageBeep above alone, so the missing-file box must not have added a
    // beep.
    EXPECT_EQ(headless::Beeps(), 1);
}

TEST(Strings, WsprintfFormatsLikeTheOldOne) {
    struct Case {
        std::string got, want;
    };
    char b[1100];
    std::vector<Case> cases;
    // The unnamed int exists for the order of evaluation: wsprintf is an argument, so it has
    // filled b before the body copies b into the case. That lets all cases share one buffer.
    auto add = [&](int, const char* want) { cases.push_back({b, want}); };
    add(wsprintf(b, "%08lX", static_cast<LONG>(0x408080)), "00408080");
    add(wsprintf(b, "%4d-%c\t%5s\t%-5d\t%-2d\t%-5d", 12, 'b', "e2e4", -35, 4, 17),
        "  12-b\t e2e4\t-35  \t4 \t17   ");
    // A zero flag without a width pads nothing, so 5 stays "5", while %02d turns 7 into "07".
    add(wsprintf(b, "%0d:%02d", 5, 7), "5:07");
    add(wsprintf(b, "Nodes= %8ld, Nodes/Sec= %5ld", static_cast<LONG>(123456),
                 static_cast<LONG>(-5)),
        "Nodes=   123456, Nodes/Sec=    -5");
    add(wsprintf(b, "(%2d) %4s", 3, "a1"), "( 3)   a1");
    add(wsprintf(b, "%d%c", 7, 0xBB), "7\xBB");
    add(wsprintf(b, "%s%%", "100"), "100%");
    // The output limit is wsprintf's own: 2000 characters are cut to 1023 plus the zero, although
    // b has room for 1100.
    const std::string big(2000, 'x');
    add(wsprintf(b, "%s", big.c_str()), std::string(1023, 'x').c_str());
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

class Controls : public PlatformTest {};

TEST_F(Controls, GetDlgItemIntReadsSigned16BitNumbers) {
    HWND h = MakeWindow(100, 50);
    // An ordinary window serves as the dialog, because the item calls need just a parent and a
    // child id. For a child window the menu argument carries that id, here 16.
    CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 80, 20, h,
                 reinterpret_cast<HMENU>(16), headless::Instance(), nullptr);
    struct Case {
        const char* text;
        BOOL is_signed;
        BOOL ok;
        int value;
    };
    // Signed numbers run from -32768 to 32767 and unsigned ones to 65535. Blanks around a number
    // are accepted, but other characters after it, a lone minus or a minus in an unsigned read are
    // refused. A refused text gives 0 and FALSE, and so does one with more digits than 32 bits can
    // hold.
    const Case cases[] = {
        {"12", TRUE, TRUE, 12},         {"-5", TRUE, TRUE, -5},       {" 7 ", TRUE, TRUE, 7},
        {"-32768", TRUE, TRUE, -32768}, {"32767", TRUE, TRUE, 32767}, {"32768", TRUE, FALSE, 0},
        {"abc", TRUE, FALSE, 0},        {"", TRUE, FALSE, 0},         {"1x", TRUE, FALSE, 0},
        {"-", TRUE, FALSE, 0},          {"-1", FALSE, FALSE, 0},      {"65535", FALSE, TRUE, 65535},
        {"99999999999", TRUE, FALSE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(h, 16, c.text);
        // The 7 is neither TRUE nor FALSE, so a call that forgets to set the flag fails the
        // comparison.
        BOOL ok = 7;
        const UINT v = GetDlgItemInt(h, 16, &ok, c.is_signed);
        EXPECT_EQ(ok, c.ok);
        // Negative results travel in an unsigned type; the cast back gives -5 instead of a huge
        // number.
        EXPECT_EQ(static_cast<int>(v), c.value);
    }
    SetDlgItemInt(h, 16, static_cast<UINT>(-250), TRUE);
    char buf[16];
    GetDlgItemText(h, 16, buf, sizeof buf);
    EXPECT_STREQ(buf, "-250");
    BOOL ok;
    // A control that does not exist must still set the flag, which has no value before this call.
    EXPECT_EQ(GetDlgItemInt(h, 99, &ok, TRUE), 0u);
    EXPECT_FALSE(ok);
}

}  // namespace

namespace {

class Windows : public PlatformTest {};

TEST_F(Windows, InstanceWordFindsTheStringsAndMinimizeIsRemembered) {
    ResourceTables t;
    t.strings = {{1023, "Initialization error"}};
    RegisterResources(headless::Instance(), t);
    HWND h = MakeWindow(60, 40);
    char buf[80];
    // The instance is taken from the window instead of from headless::Instance, as a window
    // procedure would do it. The count is the length of the text, 20.
    EXPECT_EQ(LoadString(GetWindowWord(h, GWW_HINSTANCE), 1023, buf, sizeof buf), 20);
    EXPECT_STREQ(buf, "Initialization error");
    EXPECT_FALSE(IsIconic(h));
    // Minimizing changes just the remembered state: the client area keeps its 60 x 40 size and its
    // place, so layout code does not see an empty window.
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(h));
    RECT r;
    GetClientRect(h, &r);
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 40);
    POINT p{0, 0};
    ClientToScreen(h, &p);
    // MakeWindow puts the window at x = 10, and the client area begins one frame width further in.
    EXPECT_EQ(p.x, 10 + GetSystemMetrics(SM_CXFRAME));
}

TEST_F(Windows, ListBoxDrawsNothingWhileRedrawIsOff) {
    HWND h = MakeWindow(120, 100);
    HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 120, 96, h,
                             reinterpret_cast<HMENU>(100), headless::Instance(), nullptr);
    // The empty list must be painted before redraw is switched off, or its first paint would mix
    // with what is measured.
    Drain();
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < 20; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("WWWWWWWW"));
    SendMessage(list, LB_SETCURSEL, 0, 0);
    Drain();
    // Taken after the queue has run dry with redraw still off. Had the additions been drawn
    // already, the later picture would not differ from this one.
    const plat::Framebuffer before = headless::Snapshot(h);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    Drain();
    const plat::Framebuffer after = headless::Snapshot(h);
    EXPECT_NE(before.pixels, after.pixels);
    // Switching redraw off holds back the drawing alone; the entries themselves are all stored.
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 20);
}

}  // namespace

namespace {

class Edit : public PlatformTest {};

TEST_F(Edit, AutoScrollAcceptsLongTextAndAFixedBoxRefusesWhatDoesNotFit) {
    HWND h = MakeWindow(200, 60);
    HWND scrolling =
        CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 80, 20,
                     h, reinterpret_cast<HMENU>(1), headless::Instance(), nullptr);
    HWND fixed = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 30, 80, 20, h,
                              reinterpret_cast<HMENU>(2), headless::Instance(), nullptr);
    const std::string text = "a long line of text that cannot fit";
    SetFocus(scrolling);
    headless::Type(text);
    // The focus moves inside a callback so that the first text reaches the scrolling box before
    // the second is typed. The last callback posts the quit message that ends the loop below.
    headless::Then([&] {
        SetFocus(fixed);
        headless::Type(text);
    });
    headless::Then([] { PostQuitMessage(0); });
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    char buf[64];
    GetWindowText(scrolling, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), text);
    GetWindowText(fixed, buf, sizeof buf);
    EXPECT_LT(std::strlen(buf), text.size());
    // The fixed box keeps the beginning of the text and refuses the rest, so its contents must be
    // a prefix.
    EXPECT_EQ(text.compare(0, std::strlen(buf), buf), 0);
    // One beep for each refused character: if 10 of the 35 characters fit, 25 beeps are expected.
    EXPECT_EQ(headless::Beeps(), static_cast<int>(text.size() - std::strlen(buf)));
    // The caret end of the scrolled text is what shows: the box is not blank at its right end.
    const plat::Framebuffer fb = headless::Snapshot(h);
    // Counts pixels that are not white near the right end of the scrolling box, inside its border.
    // The box covers 80 x 20 pixels from the window's top left corner.
    int ink = 0;
    for (int y = 2; y < 18; ++y)
        for (int x = 50; x < 78; ++x)
            ink += fb.pixels[static_cast<size_t>(y) * fb.width + x] != 0xFFFFFF;
    EXPECT_GT(ink, 10);
}

}  // namespace
