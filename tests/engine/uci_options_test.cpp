// The UCI options' table: the engine's own defaults agree with it, and the README and the man
// page list exactly its options, each as the table has it.
#include "apps/uci_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../support/board_text.h"

namespace brisane {
namespace {

std::string ReadSourceFile(const std::string& path) {
    std::ifstream in(std::string(BRISANE_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const UciOption& o : UCI_OPTIONS) names.insert(o.name);
    return names;
}

// How the man page describes an option: "check, default true", "spin, \-1000 to 1000, default 0".
std::string ManDescription(const UciOption& o) {
    const auto number = [](int n) { return (n < 0 ? "\\-" : "") + std::to_string(n < 0 ? -n : n); };
    if (o.type == UciOptionType::CHECK)
        return std::string("check, default ") + (o.default_value ? "true" : "false");
    return "spin, " + number(o.min) + " to " + number(o.max) + ", default " +
           number(o.default_value);
}

TEST(UciOptions, TableIsInTheOrderOfItsIds) {
    for (int i = 0; i < OPTION_COUNT; ++i) EXPECT_EQ(UCI_OPTIONS[i].id, i) << UCI_OPTIONS[i].name;
}

TEST(UciOptions, DefaultsAreTheEnginesOwn) {
    // A freshly started engine already holds every option's default: setting the defaults
    // through the options' operations changes nothing.
    const auto fresh = testing::NewEngine();
    auto applied = testing::NewEngine();
    ApplyUciOptions(*applied, UciOptionValues{});
    EXPECT_EQ(applied->hash_enabled, fresh->hash_enabled);
    EXPECT_EQ(applied->contempt, fresh->contempt);
    EXPECT_EQ(applied->random_range, fresh->random_range);
    EXPECT_EQ(applied->level, fresh->level);
}

TEST(UciOptions, ReadmeListsExactlyTheTablesOptions) {
    // "`setoption` (Hash, OwnBook, ...)" in the engine's section.
    const std::string readme = ReadSourceFile("README.md");
    const std::string start = "`setoption` (";
    const size_t at = readme.find(start);
    ASSERT_NE(at, std::string::npos) << "README.md names no setoption options";
    const size_t end = readme.find(')', at);
    std::set<std::string> names;
    std::istringstream list(readme.substr(at + start.size(), end - at - start.size()));
    for (std::string name; std::getline(list, name, ',');) {
        const size_t first = name.find_first_not_of(" \n");
        const size_t last = name.find_last_not_of(" \n");
        if (first != std::string::npos) names.insert(name.substr(first, last - first + 1));
    }
    EXPECT_EQ(names, TableNames());
}

TEST(UciOptions, ManPageListsExactlyTheTablesOptions) {
    // Each option is a ".B NAME \fRdescription\fP" line of the section UCI OPTIONS.
    const std::string page = ReadSourceFile("docs/man/brisane-uci.6");
    const size_t section = page.find(".SH UCI OPTIONS\n");
    ASSERT_NE(section, std::string::npos) << "the man page has no section UCI OPTIONS";
    const size_t section_end = page.find("\n.SH ", section + 1);
    std::istringstream lines(page.substr(section, section_end - section));
    std::set<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".B ", 0) != 0) continue;
        const size_t space = line.find(' ', 3);
        const std::string name = line.substr(3, space - 3);
        listed.insert(name);
        const std::string described = space == std::string::npos ? "" : line.substr(space + 1);
        bool known = false;
        for (const UciOption& o : UCI_OPTIONS) {
            if (name != o.name) continue;
            known = true;
            EXPECT_EQ(described, "\\fR" + ManDescription(o) + "\\fP") << name;
        }
        EXPECT_TRUE(known) << "the man page lists " << name << ", which the engine does not offer";
    }
    EXPECT_EQ(listed, TableNames()) << "the man page's options are not the engine's";
}

}  // namespace
}  // namespace brisane
