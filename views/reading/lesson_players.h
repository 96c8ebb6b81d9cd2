#pragma once
// The two lesson players as the reading pages drive them: the main player, whose position the
// watchers read, and the muted preview above the tree, which follows it. Every play, pause and
// seek goes to the main player first, then to the preview.
#include "window/form1.h"

namespace reading {

void PauseLessonPlayers(trainer::Form1& w);
// Plays both from where they stand.
void PlayLessonPlayers(trainer::Form1& w);
// Seeks both to the current sentence's start (SenStartTime); a start that is not a number seeks nothing.
void SeekLessonPlayers(trainer::Form1& w);
// Seeks each player to the current sentence's start and plays it.
void PlayLessonFromSentenceStart(trainer::Form1& w);

}  // namespace reading
