#pragma once
// The bar's settings file \SETTING\mnset.dat as text: 12 values, each closed by "\". Reading gives
// every value with, per field, whether it was read or took its default; writing gives the 12 values
// back. No file I/O and no controls: start-up applies the values, shut-down collects them.
//
// Number fields read their leading number, so "7x" is 7. What the reader mends: a missing, short or
// damaged file, and a field whose value the bar cannot use (rules above BarSettingsRead), take the
// field's default. Whether field 1 is a position of the book's list, and whether that list exists,
// only the caller can tell.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/book_table.h"
#include "content/settings_text.h"

namespace mini {

inline constexpr char16_t kBarSettingsSeparator = u'\\';
inline constexpr std::size_t kBarSettingsFieldCount = 12;

// Bounds of a usable value beyond the dialog's lists (counts 0 to 10; pauses 0 to 10, 20, 30, 60).
inline constexpr double kMaxBarReadCount = 1000;
// The pause timer runs for seconds x 1000 + 10 ms, which must stay within a timer's interval.
inline constexpr double kMaxBarPauseS = static_cast<double>((content::kMaxTimerIntervalMs - 10) / 1000);

// Every value of the file. The member initialisers are the defaults a missing or unusable field
// takes: the bar's presets where it has them, the start of the first book elsewhere.
struct BarSettings {
    int CurrentLesson = 0;          // 1: List1's selected position, 0-based; -1 for none
    int EnglishSwitch = 1;          // 2: Check1; the English line shown (preset)
    int ChineseSwitch = 1;          // 3: Check2 and AR9; the Chinese line shown (preset)
    double Mode1Count = 1;          // 4: the read count's preset "1"
    double Mode1Pause = 0;          // 5, seconds: the pause's preset "0"
    double Mode2Count = 1;          // 6: kept and written back
    double Mode2Pause = 0;          // 7, seconds
    std::u16string EndLesson;       // 8: Combo6's text; empty names no lesson
    int HN = 0;                     // 9: the start lesson, 0-based
    std::u16string BookTitle{content::BookTable()[0].title};  // 10: Combo1's text; the first book
    std::uint32_t BackColor = 0x00C08080u;  // 11: the bar's preset background
    std::uint32_t TextColor = 0x00000000u;  // 12: black text (preset)

    bool operator==(const BarSettings&) const = default;
};

// Unusable values, which take their default (content::FieldState::Bad): a number field that does
// not begin with a number, save fields 6 and 7, which are never used and read 0 then; field 1 below
// -1 or too large; fields 2 and 3 other than 0 or 1 once rounded; field 9 below 0 or too large; a
// count below 0 or above kMaxBarReadCount; a pause below 0 or above kMaxBarPauseS; a number too
// large to convert; fields 11 and 12 that are not a decimal whole number from 0 to 0xFFFFFF, and
// both when they are equal (text the colour of its background); field 10 when it is none of the
// 23 book titles once the blanks around it are trimmed. Field 8 takes any text, exactly as it stands.
//
// A damaged file, one that holds fewer than 12 separators (a file saved in another encoding, where
// a double-byte character swallowed a "\", or one cut short), has its fields shifted from some
// unknown point on; only fields 2 to 7 come before the first title, which is where a character
// can swallow a separator, and only they are taken from it. The other fields take their
// defaults, and the next save writes a whole file.
struct BarSettingsRead : content::SettingsRead<BarSettings, kBarSettingsFieldCount> {
    bool damaged = false;
};

// `plain_text`: the file's plain text; empty for a missing or unreadable file.
BarSettingsRead ReadBarSettings(std::u16string_view plain_text);

// The 12 values, each followed by "\", nothing before or after: whole numbers and colours in
// decimal, counts and pauses in their shortest decimal form, titles as held (without any "\",
// which would cut the file apart).
std::u16string WriteBarSettings(const BarSettings& settings);

}  // namespace mini
