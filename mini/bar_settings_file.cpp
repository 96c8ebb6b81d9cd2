/*
 * Turns the settings text into a BarSettings value and back. The reader starts from a value that
 * already holds the defaults, and FieldReader overwrites a member only when its field passes the
 * checks, so a refused field needs no reset. Checks that span several fields come afterwards:
 * equal colours, then a text with too few fields; both keep the values and the per-field states in
 * step. Field numbers count from 1 and must match the order in which the writer emits the values.
 */
#include "mini/bar_settings_file.h"

#include <cmath>
#include <limits>
#include <optional>

namespace mini {

namespace {

using content::FieldState;
using content::Program;

constexpr long long kIntMax = std::numeric_limits<int>::max();

// The bar's readings of a field, each marking the field Bad when its value is unusable.
class FieldReader {
public:
    // The states live in the caller's `out`, so a mark made through this reader shows in
    // read.state(k).
    FieldReader(std::u16string_view text, BarSettingsRead& out) : fields_(text, kBarSettingsSeparator, out.states) {}

    // A leading number rounded half to even, within [low, high].
    void Rounded(std::size_t k, int& target, long long low, long long high) {
        const auto number = Number(k, true);
        if (!number) return;
        const auto rounded = content::RoundHalfEven(*number);
        // The range is tested after rounding: with 0 to 1 allowed, "1.5" rounds to 2 and is
        // refused, while "0.5" rounds to 0 and is taken.
        if (!rounded || *rounded < low || *rounded > high) return fields_.markBad(k);
        target = static_cast<int>(*rounded);
    }

    // A leading number as it reads, within [0, high]. `needed`: a field that holds no number is
    // unusable; otherwise it reads 0.
    void Leading(std::size_t k, double& target, double high, bool needed = true) {
        const auto number = Number(k, needed);
        if (!number) return;
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(*number >= 0 && *number <= high)) return fields_.markBad(k);
        target = *number;
    }

    void Text(std::size_t k, std::u16string& target) {
        if (const auto text = fields_.take(k)) target = std::u16string(*text);
    }

    // One of the 23 book titles, the blanks around it trimmed.
    void BookTitle(std::size_t k, std::u16string& target) {
        const auto text = fields_.take(k);
        if (!text) return;
        std::u16string_view title = *text;
        while (!title.empty() && IsBlank(title.front())) title.remove_prefix(1);
        while (!title.empty() && IsBlank(title.back())) title.remove_suffix(1);
        if (!content::FindBook(title)) return fields_.markBad(k);
        target = std::u16string(title);
    }

    // The whole field a decimal whole number that is a colour.
    void Color(std::size_t k, std::uint32_t& target) {
        const auto text = fields_.take(k);
        if (!text) return;
        const auto value = content::ReadNumberText(*text, Program::Bar);
        if (!value || *value != std::floor(*value) || *value < 0 || *value > content::kMaxColor)
            return fields_.markBad(k);
        target = static_cast<std::uint32_t>(*value);
    }

    void MarkBad(std::size_t k) { fields_.markBad(k); }

private:
    static bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

    std::optional<double> Number(std::size_t k, bool needed) {
        const auto text = fields_.take(k);
        if (!text) return std::nullopt;
        const content::LeadingNumber number = content::ReadLeadingNumber(*text, Program::Bar);
        if (needed && !number.found) {
            fields_.markBad(k);
            return std::nullopt;
        }
        return number.value;
    }

    content::SettingsFields fields_;
};

// The fields a damaged file still gives: those before its first title.
constexpr std::size_t kFirstTrusted = 2;
constexpr std::size_t kLastTrusted = 7;

}  // namespace

BarSettingsRead ReadBarSettings(std::u16string_view plain_text) {
    BarSettingsRead read;
    BarSettings& s = read.values;
    FieldReader f(plain_text, read);
    // -1 must pass, since a bar closed with no lesson selected saves that position.
    f.Rounded(1, s.CurrentLesson, -1, kIntMax);
    f.Rounded(2, s.EnglishSwitch, 0, 1);
    f.Rounded(3, s.ChineseSwitch, 0, 1);
    f.Leading(4, s.Mode1Count, kMaxBarReadCount);
    f.Leading(5, s.Mode1Pause, kMaxBarPauseS);
    f.Leading(6, s.Mode2Count, kMaxBarReadCount, false);
    f.Leading(7, s.Mode2Pause, kMaxBarPauseS, false);
    f.Text(8, s.EndLesson);
    f.Rounded(9, s.HN, 0, kIntMax);
    f.BookTitle(10, s.BookTitle);
    f.Color(11, s.BackColor);
    f.Color(12, s.TextColor);

    const BarSettings defaults;
    // The values are compared after defaulting: if field 11 is unusable and field 12 reads
    // 12615808 (0xC08080, the default background), both return to their defaults. Only a field in
    // state Read is marked, so one already refused or absent keeps its state.
    if (s.BackColor == s.TextColor) {
        s.BackColor = defaults.BackColor;
        s.TextColor = defaults.TextColor;
        for (std::size_t k : {11, 12})
            if (read.state(k) == FieldState::Read) f.MarkBad(k);
    }

    // Empty text has too few fields as well, but counts as no file rather than a damaged one.
    read.damaged = !plain_text.empty() &&
                   content::CutFields(plain_text, kBarSettingsSeparator, kBarSettingsFieldCount).size() <
                       kBarSettingsFieldCount;
    if (read.damaged) {
        // The kept fields are copied onto fresh defaults, so a field missing from these copies
        // falls back to its default.
        BarSettings trusted = defaults;
        trusted.EnglishSwitch = s.EnglishSwitch;
        trusted.ChineseSwitch = s.ChineseSwitch;
        trusted.Mode1Count = s.Mode1Count;
        trusted.Mode1Pause = s.Mode1Pause;
        trusted.Mode2Count = s.Mode2Count;
        trusted.Mode2Pause = s.Mode2Pause;
        s = trusted;
        // The bounds must name the same fields as the copies above, or a state would contradict
        // its value.
        for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k)
            if ((k < kFirstTrusted || k > kLastTrusted) && read.state(k) == FieldState::Read) f.MarkBad(k);
    }
    return read;
}

std::u16string WriteBarSettings(const BarSettings& s) {
    content::SettingsWriter w(kBarSettingsSeparator);
    w.number(s.CurrentLesson);
    w.number(s.EnglishSwitch);
    w.number(s.ChineseSwitch);
    for (double value : {s.Mode1Count, s.Mode1Pause, s.Mode2Count, s.Mode2Pause}) w.number(value);
    w.text(s.EndLesson);
    w.number(s.HN);
    w.text(s.BookTitle);
    w.number(s.BackColor);
    w.number(s.TextColor);
    return w.result();
}

}  // namespace mini
