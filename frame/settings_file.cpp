/*
 * Turns the settings text into a TrainerSettings value and back. Reading starts from the struct's
 * defaults and overwrites a member only when its field is usable, so one bad field does not cost
 * the others. A field is known only by its position, counted from 1, so the reader's numbers and
 * the writer's order must change together. Fields 7, 8, 9 and 33 stay text in memory and are
 * compared as numbers through TextFieldEquals.
 */
#include "frame/settings_file.h"

#include <cmath>
#include <limits>

#include "content/book_table.h"

namespace frame {

namespace {

using content::Program;

// The trainer's readings of a field, each marking the field Bad when its value is unusable.
class FieldReader {
public:
    // Only the states of `out` are used here; values go through the targets handed to each reading
    // method.
    FieldReader(std::u16string_view text, TrainerSettingsRead& out) : fields_(text, kSettingsSeparator, out.states) {}

    std::optional<std::u16string_view> Field(std::size_t k) { return fields_.take(k); }
    void Bad(std::size_t k) { fields_.markBad(k); }

    // A number field held as a whole number: its leading number rounded half to even, within
    // [low, high] and passing `usable`.
    template <typename Usable>
    void Whole(std::size_t k, int& target, long long low, long long high, Usable usable) {
        // A field that yields no text returns early, so the target keeps its default and is not
        // marked Bad here.
        const auto text = Field(k);
        if (!text) return;
        const content::LeadingNumber n = content::ReadLeadingNumber(*text, Program::Trainer);
        const auto rounded = n.found ? content::RoundHalfEven(n.value) : std::nullopt;
        // The range is tested after rounding: with a low bound of 1, "0.5" rounds to 0 and is Bad,
        // while "1.5" becomes 2. `usable` runs last and so sees only values in range. The cast
        // below is exact as long as callers pass bounds that fit an int.
        if (!rounded || *rounded < low || *rounded > high || !usable(*rounded)) return Bad(k);
        target = static_cast<int>(*rounded);
    }
    void Whole(std::size_t k, int& target, long long low, long long high) {
        Whole(k, target, low, high, [](long long) { return true; });
    }

    void Decimal(std::size_t k, double& target) {
        const auto text = Field(k);
        if (!text) return;
        const content::LeadingNumber n = content::ReadLeadingNumber(*text, Program::Trainer);
        // Written as a negated "<=" so that a NaN, which fails every comparison, is refused as
        // well.
        if (!n.found || !(std::fabs(n.value) <= kMaxScrollTwips)) return Bad(k);
        target = n.value;
    }

    // A text field start-up compares with numbers: kept as it stands when it reads as one.
    void NumberText(std::size_t k, std::u16string& target) {
        NumberText(k, target, [](double) { return true; });
    }
    template <typename Usable>
    void NumberText(std::size_t k, std::u16string& target, Usable usable) {
        const auto text = Field(k);
        if (!text) return;
        const auto value = content::ReadNumberText(*text, Program::Trainer);
        if (!value || !usable(*value)) return Bad(k);
        // The text is stored, not the parsed number, so "1.0" is written back as "1.0" on the next
        // save.
        target = std::u16string(*text);
    }

    void Truth(std::size_t k, bool& target) {
        const auto text = Field(k);
        if (!text) return;
        const auto value = content::ReadTruthValue(*text);
        if (!value) return Bad(k);
        target = *value;
    }

private:
    content::SettingsFields fields_;
};

constexpr long long kIntMax = std::numeric_limits<int>::max();

}  // namespace

TrainerSettingsRead ReadTrainerSettings(std::u16string_view plain_text) {
    TrainerSettingsRead read;
    TrainerSettings& s = read.values;
    FieldReader f(plain_text, read);

    f.Whole(1, s.LessonNodeIndex, 1, kIntMax, [](long long node) { return content::MapLessonNode(node).has_value(); });
    f.Whole(2, s.StartSenIndex, 1, kIntMax);
    f.Whole(3, s.ModeIndex, 1, 9);
    f.Decimal(4, s.MainPictureTop);
    f.Decimal(5, s.MoveImageTop);
    // No check and no Bad mark: whatever text stands here is kept for MaximiseAtStart to compare.
    if (const auto max_flag = f.Field(6)) s.MaxFlag = std::u16string(*max_flag);
    f.NumberText(7, s.AllChineseCheck);
    f.NumberText(8, s.PointMode);
    f.NumberText(9, s.SetFraction);

    // References into `s`, so the loop below fills the settings directly.
    struct Repeat {
        int& count;
        int& pause_ms;
    };
    const Repeat repeats[] = {{s.SenReadCount, s.SenPauseMs},     {s.WriteReadCount, s.WritePauseMs},
                              {s.AllReadCount, s.AllPauseMs},     {s.ClickReadCount, s.ClickPauseMs},
                              {s.PenReadCount, s.PenPauseMs}};
    // k runs on through both loops: five pairs take fields 10 to 19 and eight switches take 20 to
    // 27. The literal numbers from 28 on rely on that, so a new entry in either table shifts them.
    std::size_t k = 10;
    for (const Repeat& r : repeats) {
        f.Whole(k++, r.count, 0, kMaxReadCount);
        f.Whole(k++, r.pause_ms, kMinPauseMs, kMaxPauseMs);
    }

    int* const switches[] = {&s.SenChineseCheck,   &s.ClickChineseCheck, &s.WordChineseCheck,
                             &s.WriteEnglishCheck, &s.WriteChineseCheck, &s.PlayMode,
                             &s.VideoEnglishCheck, &s.VideoChineseCheck};
    for (int* value : switches) f.Whole(k++, *value, kMinSwitch, kMaxSwitch);

    // Whole needs an int target, so the unsigned colour passes through one. A Bad field leaves
    // `color` at the default it was loaded with, and copying it back changes nothing.
    int color = static_cast<int>(s.KeyWordColor);
    f.Whole(28, color, 1, content::kMaxColor);
    s.KeyWordColor = static_cast<std::uint32_t>(color);

    f.Truth(29, s.CurrentWordChinese);
    f.Truth(30, s.CurrentWordPron);
    f.Truth(31, s.CurrentWordEnglish);
    f.Truth(32, s.CurrentWordRead);
    // Neither variant would leave both dictation tabs shown, one over the other, and no mark set.
    f.NumberText(33, s.WriteMode, [](double variant) { return variant == 1 || variant == 2; });
    return read;
}

std::u16string WriteTrainerSettings(const TrainerSettings& s) {
    content::SettingsWriter w(kSettingsSeparator);
    // From here to the end the order of the calls is the file format: each call writes the next
    // field, 1 to 33.
    w.number(s.LessonNodeIndex);
    w.number(s.StartSenIndex);
    w.number(s.ModeIndex);
    w.number(s.MainPictureTop);
    w.number(s.MoveImageTop);
    for (const std::u16string* text : {&s.MaxFlag, &s.AllChineseCheck, &s.PointMode, &s.SetFraction}) w.text(*text);
    for (int value : {s.SenReadCount, s.SenPauseMs, s.WriteReadCount, s.WritePauseMs, s.AllReadCount, s.AllPauseMs,
                      s.ClickReadCount, s.ClickPauseMs, s.PenReadCount, s.PenPauseMs, s.SenChineseCheck,
                      s.ClickChineseCheck, s.WordChineseCheck, s.WriteEnglishCheck, s.WriteChineseCheck, s.PlayMode,
                      s.VideoEnglishCheck, s.VideoChineseCheck})
        w.number(value);
    // Written apart from the list above, whose elements must all be int; the colour is unsigned.
    w.number(s.KeyWordColor);
    for (bool mark : {s.CurrentWordChinese, s.CurrentWordPron, s.CurrentWordEnglish, s.CurrentWordRead}) w.truth(mark);
    w.text(s.WriteMode);
    return w.result();
}

bool TextFieldEquals(std::u16string_view field_text, int number) {
    const auto value = content::ReadNumberText(field_text, Program::Trainer);
    // The comparison is exact, without rounding: "1.4" does not equal 1.
    return value && *value == number;
}

bool MaximiseAtStart(std::u16string_view max_flag_text) { return max_flag_text == u"1"; }

}  // namespace frame
