#include "mechanics/shipped_files.h"

#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

// The data directory of each install layout relative to its program directory, separated by
// ':'; the build gives them from its install rules.
#ifndef BRISANE_INSTALLED_DATA_DIRS
#define BRISANE_INSTALLED_DATA_DIRS "../share/brisane"
#endif

namespace brisane {

std::string ProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    path[length] = '\0';
    char* slash = std::strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    *slash = '\0';
    return path;
}

std::vector<std::string> DataDirectories(const std::string& program_directory) {
    namespace fs = std::filesystem;
    std::vector<std::string> directories{program_directory};
    const std::string relative = BRISANE_INSTALLED_DATA_DIRS;
    for (size_t at = 0; at <= relative.size();) {
        size_t end = relative.find(':', at);
        if (end == std::string::npos) end = relative.size();
        if (end > at)
            directories.push_back(
                (fs::path(program_directory) / relative.substr(at, end - at)).lexically_normal());
        at = end + 1;
    }
    // A normalised directory ends in '/' when it ends in "..": all of them are kept without it.
    for (std::string& d : directories)
        if (d.size() > 1 && d.back() == '/') d.pop_back();
    return directories;
}

std::string FindDataFile(const std::string& program_directory, const char* name) {
    namespace fs = std::filesystem;
    const std::vector<std::string> directories = DataDirectories(program_directory);
    std::error_code error;
    for (const std::string& d : directories)
        if (fs::is_regular_file(fs::path(d) / name, error)) return (fs::path(d) / name).string();
    for (size_t i = 1; i < directories.size(); ++i)
        if (fs::is_directory(directories[i], error))
            return (fs::path(directories[i]) / name).string();
    return (fs::path(program_directory) / name).string();
}

std::string FindDataFile(const char* name) {
    return FindDataFile(ProgramDirectory(), name);
}

}  // namespace brisane
