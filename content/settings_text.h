#pragma once
// The text forms the two programs' settings files share: a text cut into fields each closed by one
// separator character, the number and truth-value readings of a field, rounding half to even, and
// the plain number form the writers use. Pure functions of text: the files' own fields, defaults
// and checks live with each program (frame/settings_file.h, mini/bar_settings_file.h).
#include <cstddef>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/program.h"

namespace content {

// The window timers the settings were made for took 16-bit intervals; a saved pause whose timer
// interval would pass this is refused by both programs rather than handed to a timer.
inline constexpr long long kMaxTimerIntervalMs = 65535;

// Colours are 0x00BBGGRR values.
inline constexpr std::uint32_t kMaxColor = 0x00FFFFFFu;

// The first `count` fields of a text whose fields are each closed by `separator`. Field 1 runs from
// the start of the text to the first separator; each further separator is searched from one past
// the previous one. Text after the count-th separator is ignored (a 34th value, a line break).
// A short text gives fewer fields, only those a separator closes: a cut-off last value is not
// taken for a whole one, and fields.size() tells how many separators were found.
// The views point into `text`.
std::vector<std::u16string_view> CutFields(std::u16string_view text, char16_t separator, std::size_t count);

// How a settings field's value came about; a reader that finds a field missing or unusable puts
// the field's default in its place.
enum class FieldState {
    Read,     // the file's value
    Missing,  // the text ended before a separator closed the field
    Bad,      // present, but the program cannot use it
};

// A settings text as read: every value (defaults where a field was missing or bad) and each
// field's state.
template <typename Values, std::size_t FieldCount>
struct SettingsRead {
    Values values;
    std::array<FieldState, FieldCount> states{};  // field k at [k - 1]

    FieldState state(std::size_t field) const { return states.at(field - 1); }
    bool tookDefault(std::size_t field) const { return state(field) != FieldState::Read; }
};

// Hands out the fields of a settings text by number and records each one's state in `states`
// (field k at [k - 1], one entry per field of the format; all start as Read).
class SettingsFields {
public:
    SettingsFields(std::u16string_view text, char16_t separator, std::span<FieldState> states);
    // Field k (1-based); nullopt, and Missing, when the text ended before it.
    std::optional<std::u16string_view> take(std::size_t k);
    void markBad(std::size_t k) { states_[k - 1] = FieldState::Bad; }

private:
    std::vector<std::u16string_view> fields_;
    std::span<FieldState> states_;
};

// The number a field begins with. The trainer skips blanks wherever they stand and takes a sign,
// digits, at most one "." and an exponent ("1 500" is 1500, "1.5e3" is 1500); the bar skips only
// leading blanks and takes no exponent ("1 500" is 1, "1.5e3" is 1.5). Reading stops at the first
// other character, whatever the locale says.
struct LeadingNumber {
    double value = 0;        // 0 when the text does not begin with a number; +-infinity when too large
    bool found = false;      // the text begins with a number: this is what the mends test
    std::size_t length = 0;  // characters taken, blanks included; 0 when none was found
};
LeadingNumber ReadLeadingNumber(std::u16string_view text, Program program);

// The whole text as one number, blanks around it allowed: "1.0" and " 1" are 1. nullopt when the
// text holds anything else, no number at all, or a number too large to hold.
std::optional<double> ReadNumberText(std::u16string_view text, Program program);

// Rounded to the nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
// nullopt for infinity, NaN and anything a 64-bit integer cannot hold.
std::optional<long long> RoundHalfEven(double value);

// "True" or "False" in any letter case, or a number (0 false, any other true); blanks around are
// allowed. nullopt for anything else, the empty text included.
std::optional<bool> ReadTruthValue(std::u16string_view text);

// Decimal text: "-" when negative, "." as the decimal point, no point for whole numbers, never an
// exponent, and the fewest digits that read back as exactly the same value. -0 is "0"; a value
// that is not finite, which no settings field holds, is "0".
std::u16string WriteNumber(double value);

// Builds a settings text: each value followed by the separator, nothing before the first.
class SettingsWriter {
public:
    explicit SettingsWriter(char16_t separator) : separator_(separator) {}
    void number(double value) { text(WriteNumber(value)); }
    // "True" or "False", as the trainer writes its truth values.
    void truth(bool value) { text(value ? u"True" : u"False"); }
    // The value as held, but without the separator, so no value can cut the file into more
    // fields than it holds.
    void text(std::u16string_view value);
    const std::u16string& result() const { return out_; }

private:
    char16_t separator_;
    std::u16string out_;
};

}  // namespace content
