#pragma once
// BarWindow: the sentence bar's window (Form1 of mini) as designed: the visible strip (title,
// English and Chinese lines, close and minimise buttons), the data holders below it, the pop-up
// menu, the three timers, the player and the sound effects, and the window's variables. It holds
// no recorder: nothing of the bar records, and the trainer's follow-read needs the scratch file.
// It has no behaviour: mini::Bar (bar.h) holds the procedures.
//
// Several controls only hold data, as the bar keeps them: Combo1's text is the book title, List1
// the lesson titles and the current lesson, Combo6's text the end lesson, Combo2 and Combo3 the
// read count and pause in force, Label3 and Label4 the sentence number and count, Check1 and
// Check2 the two line switches, and the enabled states of Command1 and Command2 whether a next
// and a previous sentence exist. The rich-text buffers are plain texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/forms/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/media/media_player.h"
#include "platform/media/sound_effects.h"

namespace platform {
class Host;
}

namespace mini {

// Geometry of the visible strip, in twips.
inline constexpr forms::Twips kLineLeft = 210;
inline constexpr forms::Twips kEnglishTopWithChinese = 405;
inline constexpr forms::Twips kEnglishTopAlone = 450;
inline constexpr forms::Twips kBarMinWidth = 2560;
inline constexpr forms::Twips kStartLeft = 90;
inline constexpr forms::Twips kStartTop = 60;
inline constexpr std::uint32_t kPresetBackColor = 0x00C08080u;

class BarWindow : public forms::Form {
public:
    explicit BarWindow(platform::Host& host);

    // --- the visible strip ---
    forms::Shape& TitleStrip;  // stands in for the background picture's blue strip
    forms::Image& Image23;
    forms::Label& Label27;     // the title
    forms::Label& Label1;      // the English line
    forms::Label& Label2;      // the Chinese line
    forms::ControlArray<forms::Button>& Command17;  // 0 closes, 1 minimises
    forms::Line& Line1;

    // --- data holders and hidden commands, below the visible strip ---
    forms::ComboBox& Combo1;   // book title
    forms::ComboBox& Combo6;   // end lesson of the range
    forms::ComboBox& Combo2;   // read count in force
    forms::ComboBox& Combo3;   // pause in force, seconds
    forms::ListBox& List1;     // lesson titles; the selection is the current lesson
    forms::CheckBox& Check1;   // English switch
    forms::CheckBox& Check2;   // Chinese switch
    forms::Label& Label3;      // current sentence number, as text
    forms::Label& Label4;      // sentence count, as text
    forms::Button& Command1;   // Next; enabled while a next sentence exists
    forms::Button& Command2;   // Previous; enabled while a previous sentence exists
    forms::Button& Command3;   // First
    forms::Button& Command4;   // Read
    forms::Button& Command5;   // the typing hint
    forms::TextBox& Text2;     // the typing box

    // --- the pop-up menu ---
    forms::Menu& AR1;
    forms::Menu& AR2;  // 上一句(&B)
    forms::Menu& AR3;  // 下一句(&N)
    forms::Menu& AR6;  // 朗读(&R)
    forms::Menu& AR9;  // 中文(&C)
    forms::Menu& AR5;  // 选项(&S)
    forms::Menu& AR4;  // 退出(&E)

    // --- timers, all disabled at first ---
    forms::Timer& Timer1;  // 30 ms end-of-sentence watcher
    forms::Timer& Timer2;  // one-shot pause: seconds x 1000 + 10 ms
    forms::Timer& Timer3;  // 10 ms one-shot deferred lesson load

    media::MediaPlayer& WindowsMediaPlayer1;
    media::SoundEffects Sounds;

    // --- variables ---
    std::u16string RichTextBox1;  // the lesson text
    std::u16string RichTextBox2;  // the book list's text
    std::u16string RichTextBox3;  // the settings file's text
    std::size_t RecordStartPos = 0;  // 1-based "*" before the current record
    std::size_t RecordEndPos = 0;    // 1-based "*" after it
    std::u16string SenStartTime;
    std::u16string SenEndTime;
    int ReadCounter = 0;
    double Mode1Count = 1;
    double Mode1Pause = 0;
    double Mode2Count = 1;
    double Mode2Pause = 0;
    int HN = 0;                 // 0-based start lesson of the range
    forms::Twips MouseDownX = 0;  // drag origin, relative to the element pressed
    forms::Twips MouseDownY = 0;
};

}  // namespace mini
