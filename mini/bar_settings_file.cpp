#include "mini/bar_settings_file.h"

#include <cmath>
#include <limits>

namespace mini {

namespace {

using content::Program;

constexpr long long kIntMax = std::numeric_limits<int>::max();

// The bar's readings of a field, each marking the field Bad when its value is unusable.
class FieldReader {
public:
    FieldReader(std::u16string_view text, BarSettingsRead& out) : fields_(text, kBarSettingsSeparator, out.states) {}

    // A leading number rounded half to even, within [low, high].
    void Rounded(std::size_t k, int& target, long long low, long long high) {
        const auto text = fields_.take(k);
        if (!text) return;
        const auto rounded = content::RoundHalfEven(content::ReadLeadingNumber(*text, Program::Bar).value);
        if (!rounded || *rounded < low || *rounded > high) return fields_.markBad(k);
        target = static_cast<int>(*rounded);
    }

    // A leading number as it reads, within [0, high].
    void Leading(std::size_t k, double& target, double high) {
        const auto text = fields_.take(k);
        if (!text) return;
        const double value = content::ReadLeadingNumber(*text, Program::Bar).value;
        if (!(value >= 0 && value <= high)) return fields_.markBad(k);
        target = value;
    }

    void Text(std::size_t k, std::u16string& target) {
        if (const auto text = fields_.take(k)) target = std::u16string(*text);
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

private:
    content::SettingsFields fields_;
};

}  // namespace

BarSettingsRead ReadBarSettings(std::u16string_view plain_text) {
    BarSettingsRead read;
    BarSettings& s = read.values;
    FieldReader f(plain_text, read);
    f.Rounded(1, s.CurrentLesson, -1, kIntMax);
    f.Rounded(2, s.EnglishSwitch, 0, 1);
    f.Rounded(3, s.ChineseSwitch, 0, 1);
    f.Leading(4, s.Mode1Count, kMaxBarReadCount);
    f.Leading(5, s.Mode1Pause, kMaxBarPauseS);
    f.Leading(6, s.Mode2Count, kMaxBarReadCount);
    f.Leading(7, s.Mode2Pause, kMaxBarPauseS);
    f.Text(8, s.EndLesson);
    f.Rounded(9, s.HN, 0, kIntMax);
    f.Text(10, s.BookTitle);
    f.Color(11, s.BackColor);
    f.Color(12, s.TextColor);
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
