// Files and settings on the Linux file system: OpenFile and the small file calls, directory
// lists for the file dialogs, the module path, and profile (INI) files kept in the user's
// configuration directory.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/internal.h"

namespace {

// Puts the Windows file and profile calls on top of POSIX ones. OpenFile resolves a name to an
// absolute path and records the descriptor in a set; _lread, _lwrite and _lclose refuse handles
// that are not in it. The profile calls keep nothing in memory: each one reads the file again into
// lines, finds the section and then the key, and a write puts the complete list back. DlgDirList
// changes the working directory of the process, which relative names given to OpenFile later
// depend on.
std::set<int> g_open_files;  // descriptors handed out by OpenFile

// DOS error numbers for OFSTRUCT::nErrCode.
WORD DosError(int err) {
    switch (err) {
        case ENOENT:
            return 2;
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return 5;
        case EMFILE:
        case ENFILE:
            return 4;
        // An errno without an entry above still gives a nonzero code.
        default:
            return 31;
    }
}

// An absolute path with "." and ".." worked out by name, without following links.
std::string FullPath(const std::string& name) {
    std::string path = name;
    if (path.empty() || path[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return "";
        path = std::string(cwd) + "/" + path;
    }
    std::vector<std::string> parts;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string& p : parts) out.append(1, '/').append(p);
    if (out.empty()) out.assign(1, '/');
    // The closing slash is kept, so a name written as a directory is still treated as one by the
    // system calls.
    if (name.size() > 1 && name.back() == '/') out += '/';
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n'))
        --b;
    return s.substr(a, b - a);
}

bool SameName(const std::string& a, const char* b) {
    return lstrcmpi(a.c_str(), b) == 0;
}

// The first variable names the directory itself, while the other two get a subdirectory added. An
// empty variable counts as unset, and the working directory is the last resort.
std::string ConfigDir() {
    if (const char* d = std::getenv("BRISANE_CONFIG_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/brisane";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/brisane";
    return ".";
}

// A name with a slash is used as given; a bare one goes to the configuration directory. Reads and
// writes both map names here, so they meet at the same file.
std::string ProfilePath(const char* file) {
    const std::string f = file ? file : "";
    if (f.find('/') != std::string::npos) return f;
    return ConfigDir() + "/" + f;
}

// A file that cannot be opened gives an empty list, so readers fall back to their defaults and a
// writer starts a new file.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A zero byte ends the line's text, as it would for any reader of the value: past it,
        // answers would count characters the caller never sees.
        line.resize(std::strlen(line.c_str()));
        lines.push_back(line);
    }
    return lines;
}

// "[name]" gives name; anything else is not a section header.
bool SectionName(const std::string& line, std::string* name) {
    // Text after the closing bracket is ignored: "[ Main ] x" gives "Main".
    const std::string t = Trim(line);
    if (t.size() < 2 || t[0] != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyValue(const std::string& line, std::string* key, std::string* value) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    // The first '=' splits the line, so a value may contain more of them. Quotes come off after
    // trimming and thereby protect outer blanks: for the line Path = "a=b " the key is Path and
    // the value is a=b with its trailing space.
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(t.substr(0, eq));
    *value = Trim(t.substr(eq + 1));
    if (value->size() >= 2 && value->front() == '"' && value->back() == '"')
        *value = value->substr(1, value->size() - 2);
    return !key->empty();
}

// The line range [first, end) of a section's body, or first = -1 when it is absent.
std::pair<int, int> FindSection(const std::vector<std::string>& lines, const char* section) {
    int first = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        std::string name;
        if (!SectionName(lines[i], &name)) continue;
        // The next header of whatever name closes the range, so a second section of the same name
        // is not looked at. For the lines "[A]", "x=1", "[B]", section A gives {1, 2}.
        if (first >= 0) return {first, i};
        if (SameName(name, section)) first = i + 1;
    }
    return {first, static_cast<int>(lines.size())};
}

// Cuts the text to fit and returns the bytes copied without the closing zero: "hello" into 4 bytes
// gives "hel" and 3.
int CopyOut(const std::string& s, LPSTR out, int size) {
    if (!out || size <= 0) return 0;
    const int n = std::min<int>(size - 1, static_cast<int>(s.size()));
    std::memcpy(out, s.data(), n);
    out[n] = 0;
    return n;
}

// A file name against a pattern, or against several separated by ';' ("*.chs;*.pgn"): it is
// listed when any of them fits, without regard to case.
bool MatchesAnyPattern(const std::string& patterns, const std::string& name) {
    size_t start = 0;
    for (;;) {
        const size_t end = patterns.find(';', start);
        // For the last pattern end is npos, and substr then simply takes the rest of the string.
        // Empty pieces, as in "*.a;;*.b", are skipped.
        const std::string one = patterns.substr(start, end - start);
        if (!one.empty() && ::fnmatch(one.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace

using namespace plat;

HFILE OpenFile(LPCSTR name, OFSTRUCT* info, UINT style) {
    OFSTRUCT local{};
    if (!info) info = &local;
    // The path is copied out before the memset because OF_REOPEN takes it from the same structure
    // that is about to be cleared.
    std::string path =
        (style & OF_REOPEN) ? std::string(info->szPathName) : std::string(name ? name : "");
    std::memset(info, 0, sizeof *info);
    info->cBytes = static_cast<BYTE>(std::min<size_t>(255, sizeof *info));
    info->fFixedDisk = 1;
    if (path.empty()) {
        info->nErrCode = 2;
        return HFILE_ERROR;
    }
    const std::string full = FullPath(path);
    if (full.empty() || full.size() >= static_cast<size_t>(OFS_MAXPATHNAME)) {
        info->nErrCode = 3;
        return HFILE_ERROR;
    }
    // Stored before the file is touched, so the caller has the full path even when opening fails,
    // and can pass the structure back with OF_REOPEN. The size check above leaves room for the
    // closing zero.
    std::memcpy(info->szPathName, full.c_str(), full.size() + 1);
    if (style & OF_PARSE) return 0;
    if (style & OF_DELETE) {
        if (::unlink(full.c_str()) != 0) {
            info->nErrCode = DosError(errno);
            return HFILE_ERROR;
        }
        return 1;
    }
    int flags = (style & OF_READWRITE) ? O_RDWR : (style & OF_WRITE) ? O_WRONLY : O_RDONLY;
    // Creating also empties the file, which needs write access, so O_WRONLY is the least that is
    // used here even if the style asks for reading.
    if (style & OF_CREATE) flags = ((style & OF_READWRITE) ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    const int fd = ::open(full.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        info->nErrCode = DosError(errno);
        return HFILE_ERROR;
    }
    struct stat st {};
    // Linux lets a directory be opened for reading, so open succeeding is not proof of a file.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        info->nErrCode = 5;  // a directory is not a file
        return HFILE_ERROR;
    }
    // The test is a real open, so a file that exists but cannot be opened in the requested mode is
    // reported as an error. The 1 returned is a success flag, not a handle to close.
    if (style & OF_EXIST) {
        ::close(fd);
        return 1;  // exists; nothing stays open
    }
    g_open_files.insert(fd);
    return fd;
}

HFILE _lclose(HFILE file) {
    // The handle leaves the set before the close, so closing it twice fails here instead of
    // hitting a descriptor that the system has since given out again under the same number.
    if (!g_open_files.erase(file)) return HFILE_ERROR;
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    if (!g_open_files.count(file)) return static_cast<UINT>(-1);
    // The count may be smaller than requested, and 0 means the end of the file. Failure is the
    // largest UINT, so callers must compare with that value and not test for a negative one.
    const ssize_t n = ::read(file, buffer, count);
    return n < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(n);
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    if (!g_open_files.count(file)) return static_cast<UINT>(-1);
    // One write call is made, and it may take fewer bytes than count; the caller has to compare
    // the two.
    const ssize_t n = ::write(file, buffer, count);
    return n < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(n);
}

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    char path[4096];
    // readlink adds no closing zero, so one byte is held back for it.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        buffer[0] = 0;
        return 0;
    }
    path[n] = 0;
    return CopyOut(path, buffer, size);
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_text, LPSTR out, int size,
                            LPCSTR file) {
    if (!out || size <= 0) return 0;
    const std::vector<std::string> lines = ReadLines(ProfilePath(file));
    std::string def = default_text ? default_text : "";
    if (!section) {  // all section names, each ended by a zero, then one more
        std::string all;
        for (const std::string& l : lines) {
            std::string name;
            if (SectionName(l, &name)) all += name + '\0';
        }
        // Keeps room for the two closing zeros. Sections "A" and "Bc" make 5 bytes and need 6;
        // with a size of 5 the list is cut to 3 bytes, zeros go to offsets 3 and 4, and 3 is
        // returned.
        if (all.size() + 1 > static_cast<size_t>(size)) all.resize(std::max(0, size - 2));
        std::memcpy(out, all.data(), all.size());
        out[all.size()] = 0;
        // A cut list has lost the zero after its last name, and an empty list never had one, so
        // the second zero is written here.
        if (all.size() + 1 < static_cast<size_t>(size)) out[all.size() + 1] = 0;
        return static_cast<int>(all.size());
    }
    auto [first, end] = FindSection(lines, section);
    // Without a key the result is the list of key names in the section, laid out and cut like the
    // section list above.
    if (!key) {
        std::string all;
        for (int i = std::max(0, first); first >= 0 && i < end; ++i) {
            std::string k, v;
            if (KeyValue(lines[i], &k, &v)) all += k + '\0';
        }
        if (all.size() + 1 > static_cast<size_t>(size)) all.resize(std::max(0, size - 2));
        std::memcpy(out, all.data(), all.size());
        out[all.size()] = 0;
        if (all.size() + 1 < static_cast<size_t>(size)) out[all.size() + 1] = 0;
        return static_cast<int>(all.size());
    }
    // An absent section has first = -1, and the loop condition then keeps the body from running.
    // The first matching key wins, and one with an empty value returns an empty string rather than
    // the default.
    for (int i = std::max(0, first); first >= 0 && i < end; ++i) {
        std::string k, v;
        if (KeyValue(lines[i], &k, &v) && SameName(k, key)) return CopyOut(v, out, size);
    }
    return CopyOut(def, out, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int default_value, LPCSTR file) {
    char buf[32];
    // The empty default makes a length of 0 stand for both a missing and an empty value. Digits
    // are read up to the first other character: "12ab" gives 12, while "ab" gives the default.
    if (!GetPrivateProfileString(section, key, "", buf, sizeof buf, file))
        return static_cast<UINT>(default_value);
    char* end = nullptr;
    const long v = std::strtol(buf, &end, 10);
    return end == buf ? static_cast<UINT>(default_value) : static_cast<UINT>(v);
}

// Edits the file line by line, so comments and lines it does not understand stay as they were;
// the new text replaces the file in one rename.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!section || !file || !*file) return FALSE;
    const std::string path = ProfilePath(file);
    const size_t slash = path.rfind('/');
    // Creates the parent directories from the top down, starting after the root slash. Errors are
    // ignored because most often the directory is already there; a real failure shows when the new
    // file cannot be opened.
    for (size_t at = path.find('/', 1); at != std::string::npos && at <= slash;
         at = path.find('/', at + 1))
        ::mkdir(path.substr(0, at).c_str(), 0755);  // the configuration directory may be new
    std::vector<std::string> lines = ReadLines(path);
    auto [first, end] = FindSection(lines, section);
    if (!key) {
        // The range starts below the header, hence the - 1 to remove the header too. A null key
        // for an absent section changes nothing and still succeeds.
        if (first >= 0) lines.erase(lines.begin() + first - 1, lines.begin() + end);
    } else {
        // last_key starts at the header, so a section without keys gets its new line directly
        // below it. Otherwise the line follows the last key, ahead of any blank lines or comments
        // that close the section.
        int found = -1, last_key = first - 1;
        for (int i = std::max(0, first); first >= 0 && i < end; ++i) {
            std::string k, v;
            if (KeyValue(lines[i], &k, &v)) {
                last_key = i;
                if (SameName(k, key)) {
                    found = i;
                    break;
                }
            }
        }
        // A null value deletes the key, whereas an empty one is stored as "key=".
        const std::string line = std::string(key) + "=" + (value ? value : "");
        if (found >= 0) {
            if (value)
                lines[found] = line;
            else
                lines.erase(lines.begin() + found);
        } else if (value) {
            if (first < 0) {
                if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
                std::string header(1, '[');
                header.append(section).push_back(']');
                lines.push_back(header);
                lines.push_back(line);
            } else {
                lines.insert(lines.begin() + last_key + 1, line);
            }
        }
    }
    // The new file sits in the same directory because rename cannot cross file systems. Readers
    // see either the old text or the new, not a half-written file.
    const std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return FALSE;
        for (const std::string& l : lines) out << l << '\n';
        // Buffered output can fail as late as the flush, for instance on a full disk; checking
        // here keeps a short file from replacing the good one.
        if (!out.flush()) {
            ::unlink(tmp.c_str());
            return FALSE;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return FALSE;
    }
    return TRUE;
}

int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT attributes) {
    std::string given = path_spec && *path_spec ? path_spec : "*";
    std::string dir, pattern = given;
    const size_t slash = given.rfind('/');
    if (slash != std::string::npos) {
        dir = given.substr(0, slash + 1);
        pattern = given.substr(slash + 1);
    }
    if (pattern.empty()) pattern.assign(1, '*');
    HWND list = list_id ? GetDlgItem(dialog, list_id) : nullptr;
    // Checked before chdir, so a wrong list id leaves the working directory alone.
    if (list_id && !list) return FALSE;
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) return FALSE;
    // The directory part has been used up by chdir, so just the pattern is handed back. An empty
    // specification comes back as "*", for which the buffer needs two bytes.
    if (path_spec) std::memmove(path_spec, pattern.c_str(), pattern.size() + 1);
    // To fnmatch "*.*" demands a dot, but in DOS usage it means all files, including names without
    // one.
    const std::string match = pattern == "*.*" ? "*" : pattern;
    if (list) {
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        DIR* d = ::opendir(".");
        char cwd[4096];
        const bool at_root = ::getcwd(cwd, sizeof cwd) && std::strcmp(cwd, "/") == 0;
        if (d) {
            std::vector<std::string> names;
            while (dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n == ".") continue;
                struct stat st {};
                // stat follows links, so a link to a directory is listed as a directory and a
                // dangling link is skipped.
                if (::stat(n.c_str(), &st) != 0) continue;
                const bool is_dir = S_ISDIR(st.st_mode);
                // Handled ahead of the hidden-file test below, which would otherwise drop it for
                // its leading dot.
                if (n == "..") {
                    if ((attributes & DDL_DIRECTORY) && !at_root) names.push_back("[..]");
                    continue;
                }
                if (n[0] == '.' && !(attributes & DDL_HIDDEN)) continue;
                // Directories are listed whatever the pattern says, so the user can still move
                // through the tree.
                if (is_dir) {
                    if (attributes & DDL_DIRECTORY) {
                        std::string shown(1, '[');
                        shown.append(n).push_back(']');
                        names.push_back(shown);
                    }
                } else if (!(attributes & DDL_EXCLUSIVE) && S_ISREG(st.st_mode) &&
                           MatchesAnyPattern(match, n)) {
                    names.push_back(n);
                }
            }
            ::closedir(d);
            std::sort(names.begin(), names.end());  // a fixed order for unsorted boxes too
            for (const std::string& n : names)
                SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
        }
    }
    if (static_id) {
        char cwd[4096];
        // Read after the chdir above, so the label shows the directory that was just listed.
        if (::getcwd(cwd, sizeof cwd)) SetDlgItemText(dialog, static_id, cwd);
    }
    return TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR out, int list_id, int out_size) {
    if (!out || out_size <= 0) return FALSE;
    // FALSE covers both a chosen file and a failure; an empty out tells the caller it was not a
    // file.
    out[0] = 0;
    HWND list = GetDlgItem(dialog, list_id);
    if (!list) return FALSE;
    const LRESULT sel = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (sel == LB_ERR) return FALSE;
    const LRESULT len = SendMessage(list, LB_GETTEXTLEN, sel, 0);
    if (len < 0) return FALSE;
    std::string text(static_cast<size_t>(len) + 1, '\0');
    SendMessage(list, LB_GETTEXT, sel, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(len));
    // Undoes the brackets added by DlgDirList: "[src]" becomes "src/", which can be passed back to
    // it to enter that directory with the pattern "*".
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        CopyOut(text.substr(1, text.size() - 2) + "/", out, out_size);
        return TRUE;
    }
    CopyOut(text, out, out_size);
    return FALSE;
}
