#pragma once
// The trainer's settings file \SETTING\Set.dat as text: 33 values, each closed by "/". Reading gives
// every value with, per field, whether it was read or took its default; writing gives the 33 values
// back. No file I/O and no controls: start-up applies the values in its three stages, shut-down
// collects them and saves the text through the safe whole-file replace.
//
// What the reader mends: a missing or short file, and a field that holds no usable value (rules
// above TrainerSettingsRead), take the field's default, so the trainer always starts and the next
// save writes all 33 fields. Values that are merely no menu's value (a count 4, a pause 1500 ms,
// a pass mark 85, a cover mode 4) are kept: they are used as they stand.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/settings_text.h"

namespace frame {

inline constexpr char16_t kSettingsSeparator = u'/';
inline constexpr std::size_t kSettingsFieldCount = 33;

// Bounds of a usable value, beyond the menus' lists.
inline constexpr int kMaxReadCount = 1000;      // far past the menus' 20; more is no learner's choice
inline constexpr long long kMinPauseMs = 1;     // a timer of interval 0 never fires: the mode would stall
inline constexpr long long kMaxPauseMs = content::kMaxTimerIntervalMs;
inline constexpr int kMinSwitch = -32768;       // show switches and the play mode: 16-bit integers
inline constexpr int kMaxSwitch = 32767;
inline constexpr double kMaxScrollTwips = 2147483647.0;  // a control top the window system can hold

// Every value of the file. The member initialisers are the defaults a missing or unusable field
// takes; a complete, sound file overwrites them all. Names are those of the variables, controls and
// menu items the values live in while the trainer runs.
struct TrainerSettings {
    int LessonNodeIndex = 2;            // 1: the first lesson of the first book of the tree
    int StartSenIndex = 1;              // 2: the lesson opens at its first sentence
    int ModeIndex = 2;                  // 3: sentence study, the leftmost tab
    double MainPictureTop = 0;          // 4, twips: the translation canvas at its top
    double MoveImageTop = 255;          // 5, twips: its scroll thumb at the top of the track
    std::u16string MaxFlag = u"0";      // 6: the window opens at its normal size
    std::u16string AllChineseCheck = u"1";  // 7: as start-up sets it before the file is read
    std::u16string PointMode = u"1";    // 8: "点出中文", the first cover-mode item
    std::u16string SetFraction = u"60"; // 9: "60分", the first pass-mark item of its menu
    int SenReadCount = 1;               // 10: each sentence read once by itself, as the bar's preset
    int SenPauseMs = 10;                // 11: Timer3 interval; 10 ms as designed, "无间隔"
    int WriteReadCount = 1;             // 12
    int WritePauseMs = 10;              // 13: Timer4 interval
    int AllReadCount = 1;               // 14
    int AllPauseMs = 10;                // 15: Timer5 interval
    int ClickReadCount = 1;             // 16
    int ClickPauseMs = 10;              // 17: Timer6 interval
    int PenReadCount = 1;               // 18
    int PenPauseMs = 10;                // 19: Timer7 interval
    int SenChineseCheck = 1;            // 20: as start-up sets it before the file is read
    int ClickChineseCheck = 1;          // 21: Chinese lines shown, like the two start-up sets
    int WordChineseCheck = 1;           // 22
    int WriteEnglishCheck = 0;          // 23: as start-up sets it before the file is read
    int WriteChineseCheck = 1;          // 24: as start-up sets it before the file is read
    int PlayMode = 0;                   // 25: "手动进入下一句", the first play-mode item
    int VideoEnglishCheck = 1;          // 26: both subtitle strips open
    int VideoChineseCheck = 1;          // 27
    std::uint32_t KeyWordColor = 0x00FFC0C0u;  // 28: Label6's colour as designed
    bool CurrentWordChinese = true;     // 29: the four fill-in hints are checked as designed
    bool CurrentWordPron = true;        // 30
    bool CurrentWordEnglish = true;     // 31
    bool CurrentWordRead = true;        // 32
    std::u16string WriteMode = u"2";    // 33: the dictation test holds the shared tab, as designed

    bool operator==(const TrainerSettings&) const = default;
};

// Unusable values, which take their default (content::FieldState::Bad): a number field that does
// not begin with a number or is too large to convert; a text field 7, 8, 9 or 33 whose whole text
// is not a number (start-up compares them with numbers); field 1 not a lesson node of the book
// table; field 2 below 1; field 3 outside 1 to 9; field 33 naming neither variant (1 or 2); a read count outside 0..kMaxReadCount; a pause
// outside kMinPauseMs..kMaxPauseMs once rounded; a switch or play mode outside 16 bits; a key-word
// colour outside 0..0xFFFFFF or black, the words' own colour, which would hide every mark; a truth
// value that is neither "True", "False" nor a number. Field 6 takes any text.
using TrainerSettingsRead = content::SettingsRead<TrainerSettings, kSettingsFieldCount>;

// `plain_text`: the file's plain text; empty for a missing or unreadable file.
TrainerSettingsRead ReadTrainerSettings(std::u16string_view plain_text);

// The 33 values, each followed by "/", nothing before or after. Numbers in plain decimal, texts as
// held (without any "/", which would cut the file apart), truth values as "True" or "False".
std::u16string WriteTrainerSettings(const TrainerSettings& settings);

// ---- Comparisons of start-up

// A text field compared with a number (fields 7, 8, 9 and 33): as numbers, so "1.0" and " 1"
// equal 1. A text that is no number equals nothing.
bool TextFieldEquals(std::u16string_view field_text, int number);

// The maximise timer compares field 6 as text: only exactly "1" maximises.
bool MaximiseAtStart(std::u16string_view max_flag_text);

}  // namespace frame
