// The UCI options: one table of every option (its name, type, default and range, and the
// operation that sets it on the engine), from which the "uci" reply, setoption and the values
// at start come. A new option is one entry of the table and its operation.
#pragma once

#include <array>
#include <string>

#include "state/engine.h"

namespace brisane {

enum class UciOptionType { CHECK, SPIN };

// The options by their place in the table.
enum UciOptionId : int {
    OPTION_HASH,
    OPTION_OWN_BOOK,
    OPTION_CONTEMPT,
    OPTION_RANDOM,
    OPTION_LIMIT_STRENGTH,
    OPTION_ELO,
    OPTION_MULTI_PV,
    OPTION_COUNT
};

struct UciOption {
    UciOptionId id;
    const char* name;
    UciOptionType type;
    int default_value;  // a check option's: 1 true, 0 false
    int min, max;       // a spin option's range (a check option's: 0 and 1)
    // Sets the value, within its range, on the engine before every search; none for an option the
    // interpreter keeps itself.
    void (*apply)(Engine& e, int value);
};

extern const std::array<UciOption, OPTION_COUNT> UCI_OPTIONS;

// The values the GUI has set: the defaults until it sets others. They outlive every new game.
struct UciOptionValues {
    std::array<int, OPTION_COUNT> value;
    UciOptionValues();
    int operator[](UciOptionId id) const { return value[id]; }
};

// The "uci" reply's option lines, one per option of the table.
std::string UciOptionLines();

// setoption: the option of that name (in any case) takes the value's text. An empty string when
// it did; otherwise what is wrong, and nothing changes.
std::string SetUciOption(UciOptionValues& values, const std::string& name,
                         const std::string& value);

// Every option's value set on the engine through its operation.
void ApplyUciOptions(Engine& e, const UciOptionValues& values);

}  // namespace brisane
