// The reading loop: Read, the 30 ms end-of-sentence watcher and the one-shot pause timer, which
// reads a sentence its count of times and then moves to the next sentence, the next lesson, or
// after the end lesson back to the start lesson; Next, Previous and First; and the read count and
// pause in force.
//
// What the loop mends: a recording that ends before the sentence's end time, a position that
// cannot be read and a sentence time that is not a number all end the reading, so the loop never
// waits for ever on a sentence; a recording that is missing or cannot be played has its lesson
// passed over (bar_loading.cpp); a reading started and a sentence shown end the pause under way,
// which would otherwise start the new reading again or move on past it. The pause timer's interval
// stays within what a timer can take.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/lesson_text.h"
#include "content/record_time.h"
#include "content/settings_text.h"
#include "mini/bar.h"
#include "mini/settings_dialog.h"
#include "platform/text/substr.h"

namespace mini {

void Bar::Command4_Click() { StartReading(); }

void Bar::StartReading() {
    // A pause under way belongs to the reading before: left armed, its end would start this reading
    // again from its start while it sounds.
    Timer2.setEnabled(false);
    Timer1.setEnabled(true);
    if (const std::optional<double> start_s = content::ParseSeconds(SenStartTime)) {
        // The player ends the sound at the sentence's end itself where it can.
        if (const std::optional<double> end_s = content::ParseSeconds(SenEndTime))
            WindowsMediaPlayer1.setStretch_s(*start_s, *end_s);
        else
            WindowsMediaPlayer1.setPosition_s(*start_s);
        WindowsMediaPlayer1.play();
        playAsked_ = true;
    }
}

bool Bar::ReadingEnded() const {
    const std::optional<double> start_s = content::ParseSeconds(SenStartTime);
    const std::optional<double> end_s = content::ParseSeconds(SenEndTime);
    if (!start_s || !end_s) return true;  // a sentence without times is not played
    const media::PlayState state = WindowsMediaPlayer1.playState();
    if (state == media::PlayState::Opening) return false;
    const std::optional<double> position_s = WindowsMediaPlayer1.position_s();
    if (!position_s) return true;
    // The end of the recording before the sentence's end time is the sentence's end; a recording
    // just opened, which no play has been asked of, has played nothing yet.
    if (state == media::PlayState::Stopped && playAsked_) return true;
    return *position_s >= *end_s;
}

void Bar::Timer1_Timer() {
    // Without media the position stays at 0 s and the sentence's end never comes.
    if (!LessonReadable()) {
        PassOverUnplayableLesson();
        return;
    }
    if (!ReadingEnded()) return;
    Timer1.setEnabled(false);
    WindowsMediaPlayer1.pause();
    ++ReadCounter;
    Timer2.setEnabled(true);
}

void Bar::Timer2_Timer() {
    Timer2.setEnabled(false);
    if (ReadCounter < ReadCount()) {
        StartReading();
        return;
    }
    if (Command1.enabled()) {
        Command1_Click();
        return;
    }
    std::vector<std::u16string> told;
    MoveOnInRange(false, told);
    Notice(told);
}

void Bar::PassOverUnplayableLesson() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    std::vector<std::u16string> told;
    MoveOnInRange(true, told);
    Notice(told);
}

void Bar::Command1_Click() {
    const std::size_t next = text::Find(RichTextBox1, content::kRecordSeparator, RecordEndPos + 1);
    if (next == 0) return;  // no record after this one
    RecordStartPos = RecordEndPos;
    RecordEndPos = next;
    SetCaptionNumber(Label3, CaptionNumber(Label3) + 1);
    ty();
    if (CaptionNumber(Label3) == CaptionNumber(Label4)) SetNext(false);
    SetBack(true);
    if (ReadCount() > 0) Command4_Click();
}

void Bar::Command2_Click() {
    if (RecordStartPos <= 1) return;  // no record before this one
    RecordEndPos = RecordStartPos;
    std::size_t before = RecordEndPos - 1;
    while (before > 0 && RichTextBox1[before - 1] != content::kRecordSeparator) --before;
    if (before == 0) return;
    RecordStartPos = before;
    SetCaptionNumber(Label3, CaptionNumber(Label3) - 1);
    ty();
    if (CaptionNumber(Label3) == 1) SetBack(false);
    SetNext(true);
    if (ReadCount() > 0) Command4_Click();
}

void Bar::Command3_Click() {
    RecordEndPos = 1;
    SetCaptionNumber(Label3, 0);
    Command1_Click();
    SetBackAndNextAtFirst();
}

void Bar::SetBack(bool on) {
    Command2.setEnabled(on);
    AR2.setEnabled(on);
}

void Bar::SetNext(bool on) {
    Command1.setEnabled(on);
    AR3.setEnabled(on);
}

void Bar::SetBackAndNextAtFirst() {
    SetBack(false);
    SetNext(CaptionNumber(Label4) > 1);
}

void Bar::SetPauseInterval() {
    const double ms = std::round(PauseSeconds() * 1000 + 10);
    const double limit = static_cast<double>(content::kMaxTimerIntervalMs);
    Timer2.setInterval(static_cast<forms::Ms>(ms < 10 ? 10 : ms > limit ? limit : ms));
}

void Bar::cc() {
    ReadCounter = 0;
    Combo2.setText(content::WriteNumber(Mode1Count));
    Combo3.setText(content::WriteNumber(Mode1Pause));
    SetPauseInterval();
    Timer2.setEnabled(false);
}

void Bar::setnum() {
    if (!Form2()) return;
    Combo2.setText(Form2()->Combo3.text());
    ReadCounter = 0;
    Mode1Count = ReadCount();
}

void Bar::settime() {
    if (!Form2()) return;
    Combo3.setText(Form2()->Combo4.text());
    Mode1Pause = PauseSeconds();
    SetPauseInterval();
}

}  // namespace mini
