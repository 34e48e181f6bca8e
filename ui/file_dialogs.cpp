// The open and save dialogs on the Linux file system: a pattern, a directory or a file name
// typed or chosen from the lists; names that cannot be parsed, found or created are refused
// with a beep and the dialog stays open.
#include <string>

#include "ui/dialogs.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

constexpr int NAME_EDIT = 16;
constexpr int DIRECTORY_TEXT = 17;
constexpr int FILE_LIST = 18;
constexpr int DIRECTORY_LIST = 19;
constexpr UINT DIRECTORY_LIST_ATTRIBUTES = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;

// The OFSTRUCT the dialog fills: the caller's, or a scratch one when it gave none.
OFSTRUCT scratch_info;
OFSTRUCT* FileInfo() {
    return exchange.file_info ? exchange.file_info : &scratch_info;
}

std::string EditText(HWND dialog) {
    char text[FILE_TEXT_SIZE];
    GetDlgItemText(dialog, NAME_EDIT, text, sizeof text);
    return text;
}

bool HasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

std::string AfterLastSlash(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// OK is offered exactly while the edit holds text.
void EnableOkByText(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDOK),
                 SendDlgItemMessage(dialog, NAME_EDIT, WM_GETTEXTLENGTH, 0, 0) > 0);
}

// Lists the files of path's directory that match its pattern, and that directory's own
// directories; the directory becomes the current one. On success *pattern gets the pattern
// the path ended with. Nothing changes when the directory cannot be listed.
bool ListDirectory(HWND dialog, const std::string& path, std::string* pattern) {
    if (path.size() >= FILE_TEXT_SIZE) return false;
    char spec[FILE_TEXT_SIZE];
    CopyText(spec, sizeof spec, path.c_str());
    if (!DlgDirList(dialog, spec, FILE_LIST, DIRECTORY_TEXT, exchange.file_attributes))
        return false;
    *pattern = spec;
    // The directory list follows the move: it lists the new current directory.
    char directories[FILE_TEXT_SIZE];
    CopyText(directories, sizeof directories, spec);
    DlgDirList(dialog, directories, DIRECTORY_LIST, 0, DIRECTORY_LIST_ATTRIBUTES);
    return true;
}

// After a listing the edit shows the pattern now in use.
void UsePattern(HWND dialog, const std::string& pattern) {
    CopyText(exchange.file_spec, sizeof exchange.file_spec, pattern.c_str());
    SetDlgItemText(dialog, NAME_EDIT, exchange.file_spec);
}

// The entry selected in a list: a file name, or "name/" for a directory (then true).
bool SelectedEntry(HWND dialog, int list, std::string* entry) {
    char text[FILE_TEXT_SIZE];
    const bool directory = DlgDirSelect(dialog, text, list, sizeof text);
    *entry = text;
    return directory;
}

// The dialog's result: the file's name without its directory; the full path stays in the
// OFSTRUCT.
void EndWithFile(HWND dialog) {
    const std::string name = AfterLastSlash(FileInfo()->szPathName);
    char oem[sizeof exchange.file_name];
    CopyText(oem, sizeof oem, name.c_str());
    OemToAnsi(oem, exchange.file_name);
    EndDialog(dialog, 1);
}

// Open: OK on a pattern, a directory or a file name ---------------------------------------------
void OpenDialogOk(HWND dialog) {
    std::string name = EditText(dialog);
    if (name.empty()) {
        MessageBeep(0);
        return;
    }
    const size_t typed = name.size();
    // Step 1: a name ending in a directory separator lists that directory.
    if (name.back() == '/') name += exchange.file_spec;
    // Step 2: a pattern lists the files that match it; the dialog stays open.
    std::string pattern;
    if (HasWildcard(name)) {
        if (ListDirectory(dialog, name, &pattern))
            UsePattern(dialog, pattern);
        else
            MessageBeep(0);
        return;
    }
    // Step 3: the name of a directory changes to it, with the pattern in use.
    if (ListDirectory(dialog, name + "/" + exchange.file_spec, &pattern)) {
        UsePattern(dialog, pattern);
        return;
    }
    // Step 4: a file, as typed or with the default extension.
    name.resize(typed);
    OFSTRUCT* info = FileInfo();
    if (OpenFile(name.c_str(), info, OF_EXIST) == HFILE_ERROR &&
        OpenFile((name + exchange.default_extension).c_str(), info, OF_EXIST) == HFILE_ERROR) {
        MessageBeep(0);
        return;
    }
    EndWithFile(dialog);
}

void OpenDialogCommand(HWND dialog, WPARAM id, WORD notification) {
    std::string entry, pattern;
    switch (id) {
        case NAME_EDIT:
            if (notification == EN_CHANGE) EnableOkByText(dialog);
            break;
        case DIRECTORY_LIST:
            if (notification == LBN_DBLCLK && SelectedEntry(dialog, DIRECTORY_LIST, &entry) &&
                ListDirectory(dialog, entry + exchange.file_spec, &pattern))
                UsePattern(dialog, pattern);
            break;
        case FILE_LIST:
            if (notification == LBN_SELCHANGE) {
                if (SelectedEntry(dialog, FILE_LIST, &entry)) entry += exchange.file_spec;
                SetDlgItemText(dialog, NAME_EDIT, entry.c_str());
            } else if (notification == LBN_DBLCLK) {
                if (SelectedEntry(dialog, FILE_LIST, &entry)) {
                    if (ListDirectory(dialog, entry + exchange.file_spec, &pattern))
                        UsePattern(dialog, pattern);
                } else {
                    SetDlgItemText(dialog, NAME_EDIT, entry.c_str());
                    SendMessage(dialog, WM_COMMAND, IDOK, 0);
                }
            }
            break;
        case IDOK:
            OpenDialogOk(dialog);
            break;
        case IDCANCEL:
            EndDialog(dialog, 0);
            break;
        default:
            break;
    }
}

// Save: OK on a name ----------------------------------------------------------------------------
void SaveDialogOk(HWND dialog) {
    std::string name = EditText(dialog);
    OFSTRUCT* info = FileInfo();
    // Step 1: the name must make a path, and its last part must name a file.
    const std::string last = AfterLastSlash(name);
    if (OpenFile(name.c_str(), info, OF_PARSE) == HFILE_ERROR || last.empty() || last == "." ||
        last == "..") {
        MessageBeep(0);
        return;
    }
    // Step 2: a name without a dot gets the default extension.
    if (AfterLastSlash(info->szPathName).find('.') == std::string::npos)
        name += exchange.default_extension;
    // Step 3: an existing file is reported, never touched; only a missing one is created,
    // empty. A file that is there but cannot be written is refused.
    constexpr WORD FILE_NOT_FOUND = 2;
    if (OpenFile(name.c_str(), info, OF_EXIST | OF_WRITE) != HFILE_ERROR) {
        exchange.file_exists = 1;
    } else if (info->nErrCode == FILE_NOT_FOUND &&
               OpenFile(name.c_str(), info, OF_CREATE | OF_EXIST) != HFILE_ERROR) {
        exchange.file_exists = 0;
    } else {
        MessageBeep(0);
        return;
    }
    EndWithFile(dialog);
}

}  // namespace

// Run operations ------------------------------------------------------------------------------

int RunOpenFileDialog(HINSTANCE instance, HWND owner, const char* spec,
                      const char* default_extension, WORD attributes, char* name_out,
                      OFSTRUCT* info) {
    CopyText(exchange.file_spec, sizeof exchange.file_spec, spec);
    CopyText(exchange.default_extension, sizeof exchange.default_extension, default_extension);
    exchange.file_attributes = attributes;
    exchange.file_info = info;
    exchange.file_name[0] = 0;
    DLGPROC procedure = MakeProcInstance(FILEOPENDLGPROC, instance);
    const int result = DialogBox(instance, DLG_OPEN_FILE, owner, procedure);
    FreeProcInstance(procedure);
    CopyText(name_out, sizeof exchange.file_name, exchange.file_name);
    exchange.file_info = nullptr;
    return result == 1 ? 1 : 0;
}

int RunSaveFileDialog(HINSTANCE instance, HWND owner, const char* default_name,
                      const char* default_extension, int16_t* existed_out, char* name_out,
                      OFSTRUCT* info) {
    CopyText(exchange.file_spec, sizeof exchange.file_spec, default_name);
    CopyText(exchange.default_extension, sizeof exchange.default_extension, default_extension);
    exchange.file_info = info;
    exchange.file_name[0] = 0;
    exchange.file_exists = 0;
    DLGPROC procedure = MakeProcInstance(FILESAVEDLGPROC, instance);
    const int result = DialogBox(instance, DLG_SAVE_FILE, owner, procedure);
    FreeProcInstance(procedure);
    CopyText(name_out, sizeof exchange.file_name, exchange.file_name);
    if (existed_out) *existed_out = exchange.file_exists;
    exchange.file_info = nullptr;
    return result == 1 ? 1 : 0;
}

// Dialog procedures ---------------------------------------------------------------------------

BOOL FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, NAME_EDIT, EM_LIMITTEXT, FILE_EDIT_LIMIT, 0);
        DlgDirList(dialog, exchange.file_spec, FILE_LIST, DIRECTORY_TEXT, exchange.file_attributes);
        char directories[FILE_TEXT_SIZE];
        CopyText(directories, sizeof directories, exchange.file_spec);
        DlgDirList(dialog, directories, DIRECTORY_LIST, 0, DIRECTORY_LIST_ATTRIBUTES);
        SetDlgItemText(dialog, NAME_EDIT, exchange.file_spec);
        return TRUE;
    }
    // The box has no caption; closing it from the host is its Cancel.
    if (IsCloseRequest(message, wParam)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        OpenDialogCommand(dialog, wParam, HIWORD(lParam));
        return TRUE;
    }
    return FALSE;
}

BOOL FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, NAME_EDIT, EM_LIMITTEXT, FILE_EDIT_LIMIT, 0);
        DlgDirList(dialog, exchange.file_spec, 0, DIRECTORY_TEXT, 0);
        SetDlgItemText(dialog, NAME_EDIT, exchange.file_spec);
        return TRUE;
    }
    if (IsCloseRequest(message, wParam)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (wParam == NAME_EDIT && HIWORD(lParam) == EN_CHANGE) {
        EnableOkByText(dialog);
    } else if (wParam == IDOK) {
        SaveDialogOk(dialog);
    } else if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
    }
    return TRUE;
}

}  // namespace brisane
