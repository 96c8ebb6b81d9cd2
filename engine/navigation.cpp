// Sentence navigation: back one, on one, to the first. The enabled state of the Back and Next
// buttons is the record of whether a previous and a next sentence exist; the commands clamp and
// leave the enabled tests to their callers.
#include <algorithm>

#include "engine/lesson_engine.h"

namespace engine {

void LessonEngine::EnableBackButtons(bool on) {
    for (forms::Button* back :
         {&w.SenBackCommand, &w.VoiceBackCommand1, &w.WriteSenBackCommand, &w.WordBackCommand, &w.WriteBackCommand})
        back->setEnabled(on);
}

void LessonEngine::EnableNextButtons(bool on) {
    for (forms::Button* next :
         {&w.SenNextCommand, &w.VoiceNextCommand, &w.WriteSenNextCommand, &w.WordNextCommand, &w.WriteNextCommand})
        next->setEnabled(on);
}

void LessonEngine::SenBackCommand_Click() {
    w.CurrentSenIndex = std::max(1, w.CurrentSenIndex - 1);
    if (w.CurrentSenIndex == 1) EnableBackButtons(false);
    DisarmPauseTimers();
    ShowCurrentSentence();
    hooks.SetupFillIn();
    PlayCurrentSentence();
    EnableNextButtons(true);
}

void LessonEngine::SenNextCommand_Click() {
    const int count = SentenceCount();
    w.CurrentSenIndex = std::min(w.CurrentSenIndex + 1, count);
    if (w.CurrentSenIndex == count) EnableNextButtons(false);
    DisarmPauseTimers();
    ShowCurrentSentence();
    hooks.SetupFillIn();
    PlayCurrentSentence();
}

void LessonEngine::SenBegainCommand_Click() {
    w.CurrentSenIndex = 1;
    EnableNextButtons(true);
    EnableBackButtons(false);
    DisarmPauseTimers();
    ShowCurrentSentence();
    hooks.SetupFillIn();
    PlayCurrentSentence();
}

}  // namespace engine
