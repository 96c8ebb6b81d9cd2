// Connects the events of the controls the lesson engine handles to its handlers.
#include "engine/lesson_engine.h"

namespace engine {

void LessonEngine::WireEvents() {
    WireLibraryEvents();

    // Sentence study's commands, and the timers of playback.
    w.SenBackCommand.Click = [this] { SenBackCommand_Click(); };
    w.SenNextCommand.Click = [this] { SenNextCommand_Click(); };
    w.SenBegainCommand.Click = [this] { SenBegainCommand_Click(); };
    w.SenPlayCommand.Click = [this] { SenPlayCommand_Click(); };
    w.ReadTimer.Tick = [this] { ReadTimer_Timer(); };
    w.Timer3.Tick = [this] { Timer3_Timer(); };
    w.Timer4.Tick = [this] { Timer4_Timer(); };
    w.Timer6.Tick = [this] { Timer6_Timer(); };
    w.Timer7.Tick = [this] { Timer7_Timer(); };

    // Sentence study's words and note box, and the word card.
    w.SenWordLabel.Click = [this](int index) { SenWordLabel_Click(index); };
    w.NoneNoteLabel.Click = [this] { NoneNoteLabel_Click(); };
    w.NoneNotePicture.Click = [this] { NoneNoteLabel_Click(); };
    w.SenNoteText.GotFocus = [this] { SenNoteText_GotFocus(); };
    w.SenNoteText.LostFocus = [this] { SenNoteText_LostFocus(); };
    w.Timer1.Tick = [this] { Timer1_Timer(); };
    w.WebWordFindLabel.MouseDown = [this](int, int, forms::Twips, forms::Twips) { WebWordFindLabel_MouseDown(); };
    w.WebWordFindLabel.MouseUp = [this](int, int, forms::Twips, forms::Twips) { WebWordFindLabel_MouseUp(); };

    // The other pages' Back, Next and First buttons call sentence study's commands; Back and Next
    // only while sentence study's own button says such a sentence exists. What a page does besides
    // (focus) its own handlers add when they replace these; the video page's buttons are its own,
    // since they stop its reading first.
    for (forms::Button* back : {&w.VoiceBackCommand1, &w.WriteSenBackCommand, &w.WordBackCommand, &w.WriteBackCommand})
        back->Click = [this] {
            if (w.SenBackCommand.enabled()) SenBackCommand_Click();
        };
    for (forms::Button* next : {&w.VoiceNextCommand, &w.WriteSenNextCommand, &w.WordNextCommand, &w.WriteNextCommand})
        next->Click = [this] {
            if (w.SenNextCommand.enabled()) SenNextCommand_Click();
        };
    for (forms::Button* first :
         {&w.VoiceBegainCommand, &w.WriteSenBegainCommand, &w.WordBegainCommand, &w.WriteBegainCommand})
        first->Click = [this] { SenBegainCommand_Click(); };
}

}  // namespace engine
