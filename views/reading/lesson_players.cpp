/*
 * Drives the main player and the preview in pairs, so that both stand at the same place in the
 * lesson.
 */
#include "views/reading/lesson_players.h"

#include <optional>

#include "content/record_time.h"

namespace reading {

void PauseLessonPlayers(trainer::Form1& w) {
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
}

void PlayLessonPlayers(trainer::Form1& w) {
    w.WindowsMediaPlayer1.play();
    w.WindowsMediaPlayer3.play();
}

void SeekLessonPlayers(trainer::Form1& w) {
    const std::optional<double> start_s = content::ParseSeconds(w.SenStartTime);
    if (!start_s) return;
    w.WindowsMediaPlayer1.setPosition_s(*start_s);
    w.WindowsMediaPlayer3.setPosition_s(*start_s);
}

// Unlike SeekLessonPlayers, a start that does not parse does not end the call: both players still
// play, from where they stand.
void PlayLessonFromSentenceStart(trainer::Form1& w) {
    const std::optional<double> start_s = content::ParseSeconds(w.SenStartTime);
    for (media::MediaPlayer* player : {&w.WindowsMediaPlayer1, &w.WindowsMediaPlayer3}) {
        if (start_s) player->setPosition_s(*start_s);
        player->play();
    }
}

}  // namespace reading
