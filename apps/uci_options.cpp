// The UCI options' table, the "uci" reply's lines and setoption.
#include "apps/uci_options.h"

#include <cctype>
#include <cstdlib>

#include "mechanics/fen.h"
#include "state/controls.h"
#include "state/levels.h"
#include "state/options.h"

namespace brisane {

namespace {

// The operations a value is set through.
void ApplyHash(Engine& e, int on) {
    SetHashTable(e, on != 0);
}
void ApplyContempt(Engine& e, int value) {
    // The table carries each value as int. SetUciOption has checked the range by now, so the
    // narrowing keeps the value as long as CONTEMPT_MIN and CONTEMPT_MAX fit in 16 bits;
    // MAX_MULTI_PV has the same bound below.
    SetContempt(e, static_cast<int16_t>(value));
}
void ApplyRandom(Engine& e, int on) {
    SetRandomPlay(e, on != 0);
}
void ApplyMultiPv(Engine& e, int lines) {
    e.multi_pv = static_cast<int16_t>(lines);
}

// Compares without regard to case, for option names and for the words true and false. The casts
// matter because tolower is undefined for a negative char.
bool SameName(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both texts must end together: "Has" against "Hash" stops with b[3] still at 'h' and is no
    // match.
    return i == a.size() && b[i] == '\0';
}

// A whole number of at most twelve characters; false when the text is not one.
bool ParseWhole(const std::string& text, long long& value) {
    // Twelve digits always fit in long long, so strtoll cannot overflow and the caller's range
    // check sees the number as typed.
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0';
}

}  // namespace

// The book is the interpreter's own: it reads OwnBook at every go, and the strength limit with the
// rating asked for, which set the level.
const std::array<UciOption, OPTION_COUNT> UCI_OPTIONS = {{
    {OPTION_HASH, "Hash", UciOptionType::CHECK, DEFAULT_HASH_TABLE, 0, 1, ApplyHash},
    {OPTION_OWN_BOOK, "OwnBook", UciOptionType::CHECK, 1, 0, 1, nullptr},
    {OPTION_CONTEMPT, "Contempt", UciOptionType::SPIN, DEFAULT_CONTEMPT, CONTEMPT_MIN, CONTEMPT_MAX,
     ApplyContempt},
    {OPTION_RANDOM, "Random", UciOptionType::CHECK, DEFAULT_RANDOM_PLAY, 0, 1, ApplyRandom},
    {OPTION_LIMIT_STRENGTH, "UCI_LimitStrength", UciOptionType::CHECK, 0, 0, 1, nullptr},
    {OPTION_ELO, "UCI_Elo", UciOptionType::SPIN, HighestRating(), LowestRating(), HighestRating(),
     nullptr},
    {OPTION_MULTI_PV, "MultiPV", UciOptionType::SPIN, 1, 1, MAX_MULTI_PV, ApplyMultiPv},
}};

// Values are stored by id, not by position in the table. The array has no other initialiser, so an
// id without a table entry would be left undefined.
UciOptionValues::UciOptionValues() {
    for (const UciOption& o : UCI_OPTIONS) value[o.id] = o.default_value;
}

// A check option gives a line like "option name OwnBook type check default true"; a spin option
// adds its min and max. Each line ends in a newline, the last one too.
std::string UciOptionLines() {
    std::string lines;
    for (const UciOption& o : UCI_OPTIONS) {
        lines += std::string("option name ") + o.name;
        if (o.type == UciOptionType::CHECK)
            lines += std::string(" type check default ") + (o.default_value ? "true" : "false");
        else
            lines += " type spin default " + std::to_string(o.default_value) + " min " +
                     std::to_string(o.min) + " max " + std::to_string(o.max);
        lines += '\n';
    }
    return lines;
}

// The first entry with a matching name decides. The value is stored only once it has passed its
// check, and the engine is not touched here: ApplyUciOptions carries the values over.
std::string SetUciOption(UciOptionValues& values, const std::string& name,
                         const std::string& value) {
    for (const UciOption& o : UCI_OPTIONS) {
        if (!SameName(name, o.name)) continue;
        if (o.type == UciOptionType::CHECK) {
            // "TRUE" is taken as well as "true", but 1 and 0 are refused.
            const bool on = SameName(value, "true");
            if (!on && !SameName(value, "false"))
                return std::string("option ") + o.name + " takes true or false, not '" +
                       QuotedInput(value) + "'";
            values.value[o.id] = on ? 1 : 0;
            return "";
        }
        long long number = 0;
        if (!ParseWhole(value, number) || number < o.min || number > o.max)
            return std::string("option ") + o.name + " takes a whole number from " +
                   std::to_string(o.min) + " to " + std::to_string(o.max) + ", not '" +
                   QuotedInput(value) + "'";
        values.value[o.id] = static_cast<int>(number);
        return "";
    }
    return "unknown option '" + QuotedInput(name) + "'";
}

// Sets the values again whether or not they changed, in table order; an entry with a null
// operation is passed over.
void ApplyUciOptions(Engine& e, const UciOptionValues& values) {
    for (const UciOption& o : UCI_OPTIONS)
        if (o.apply) o.apply(e, values[o.id]);
}

}  // namespace brisane
