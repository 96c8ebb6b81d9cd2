// Reading the full text aloud: the read and pause buttons, the speaker icons, the page's pause
// timer that repeats a sentence and moves the reading on, and keeping the current sentence in view.
#include <cmath>
#include <string>
#include <utility>

#include "views/reading/full_text_view.h"
#include "views/reading/lesson_players.h"

namespace reading {

void FullTextView::AllReadCommand_Click() {
    if (!Reading()) {
        w.AllReadCommand.setCaption(std::u16string(kStopReadingCaption));
        w.PauseReadCommand.setEnabled(true);
        held_ = {};
        MakeCurrent(1);
        // The reading starts with the first sentence even when the page reads nothing by itself.
        PlayCurrentSentence();
        ScrollBothPagesToTop();
        w.Combo2.setFocus();
        return;
    }

    EndWholeTextReading();
    // Stopping ends the reading: neither the watcher of the reading under way nor a pending pause may
    // start sentence 1 by itself afterwards.
    w.ReadTimer.setEnabled(false);
    w.Timer5.setEnabled(false);
    PauseLessonPlayers(w);
    MakeCurrent(1);
    const int rows = w.EnglishTextLabel.count() - 1;
    for (int i : w.SenLine.indices())
        if (i >= 1 && i <= rows) w.SenLine(i).setVisible(false);
    ScrollBothPagesToTop();
    w.Combo2.setFocus();
}

void FullTextView::EndWholeTextReading() {
    w.AllReadCommand.setCaption(std::u16string(kStartReadingCaption));
    w.PauseReadCommand.setCaption(std::u16string(kPauseReadingCaption));
    w.PauseReadCommand.setEnabled(false);
    held_ = {};
}

void FullTextView::PauseReadCommand_Click() {
    if (w.PauseReadCommand.caption() == kPauseReadingCaption) {
        // What runs now is held, to be given back exactly on resume: otherwise a reading resumed
        // after a tab change (which stops the watcher) would play on with nobody watching its end,
        // and a pause between two readings would start the next one while the button says paused.
        held_.playing = w.WindowsMediaPlayer1.playState() == media::PlayState::Playing;
        held_.watcher = w.ReadTimer.enabled();
        held_.pause_timer = w.Timer5.enabled();
        PauseLessonPlayers(w);
        w.ReadTimer.setEnabled(false);
        w.Timer5.setEnabled(false);
        w.PauseReadCommand.setCaption(std::u16string(kResumeReadingCaption));
    } else {
        const HeldReading held = std::exchange(held_, {});
        if (held.playing) PlayLessonPlayers(w);
        if (held.watcher) w.ReadTimer.setEnabled(true);
        if (held.pause_timer) w.Timer5.setEnabled(true);
        w.PauseReadCommand.setCaption(std::u16string(kPauseReadingCaption));
    }
    w.Combo2.setFocus();
}

void FullTextView::DropHeldPause() {
    if (w.PauseReadCommand.caption() != kResumeReadingCaption) return;
    held_ = {};
    w.PauseReadCommand.setCaption(std::u16string(kPauseReadingCaption));
}

void FullTextView::AllVoiceImage_Click(int index) {
    if (index < 1 || index > engine_.SentenceCount()) return;
    // A reading under way goes on from this sentence, and no longer stands paused (the reading
    // drops the held pause).
    MakeCurrent(index);
    PlayCurrentSentence();
}

void FullTextView::Timer5_Timer() {
    EnsureLaidOut();
    w.Timer5.setEnabled(false);
    const int sentences = engine_.SentenceCount();

    if (w.CurrentReadCount < w.AllReadCount) {
        // Shown again, then read again: the hub clears the count, which the repeat keeps.
        const int readings = w.CurrentReadCount;
        engine_.ShowCurrentSentence();
        hooks_.SetupFillIn();
        w.CurrentReadCount = readings;
        PlayCurrentSentence();
    }
    // Only an exact count moves on: a count lowered below the readings done ends the reading here.
    if (w.CurrentSenIndex < sentences && Reading() && w.CurrentReadCount == w.AllReadCount) {
        MakeCurrent(w.CurrentSenIndex + 1);
        if (w.AllReadCount > 0) PlayCurrentSentence();
        w.WordPicture.setVisible(false);
    }
    // The last sentence has become current: the buttons go back to idle while it is still read.
    if (sentences == w.CurrentSenIndex) {
        w.AllReadCommand.setCaption(std::u16string(kStartReadingCaption));
        w.PauseReadCommand.setEnabled(false);
    }

    // Keep the current sentence in view, half a frame at a time and never past the bottom.
    if (!w.AllWordTextLabel.exists(w.AllWordOffset)) return;
    const forms::Label& anchor = w.AllWordTextLabel(w.AllWordOffset);
    const forms::Twips frame = w.AllWordTextPicture.height();
    const forms::Twips page = w.AllWordMainPicture.height();
    const forms::Twips offset = w.AllWordMainPicture.top();
    // A page that fits its frame has nowhere to go.
    if (page <= frame || anchor.top() + offset + anchor.height() <= frame) return;
    const auto half_frame = static_cast<forms::Twips>(static_cast<long long>(std::nearbyint(frame)) / 2);
    if (page - frame + offset >= half_frame) w.AllWordMainPicture.setTop(offset - half_frame);
    else w.AllWordMainPicture.setTop(frame - page);
    Scroller().PlaceThumb();
}

void FullTextView::ScrollFullTextToSentence() {
    if (LayoutWaits()) {
        waiting_.scroll_anchor = w.AllWordOffset;
        return;
    }
    EnsureLaidOut();
    ScrollToLabel(w.AllWordOffset);
}

void FullTextView::ScrollToLabel(int anchor) {
    const forms::Twips frame = w.AllWordTextPicture.height();
    const forms::Twips page = w.AllWordMainPicture.height();
    if (page <= frame || !w.AllWordTextLabel.exists(anchor)) return;
    w.AllWordMainPicture.setTop(frame / 2 - w.AllWordTextLabel(anchor).top());
    Scroller().PlaceThumb();
    if (w.AllWordMainPicture.top() < frame - page) {
        w.AllWordMainPicture.setTop(frame - page);
        Scroller().PlaceThumb();
    }
    if (w.AllWordMainPicture.top() > 0) {
        w.AllWordMainPicture.setTop(0);
        Scroller().PlaceThumb();
    }
}

void FullTextView::ScrollBothPagesToTop() {
    w.AllWordMainPicture.setTop(0);
    w.AllWordMoveImage.setTop(PageScroller::kTrackTop);
    w.MainPicture.setTop(0);
    w.MoveImage.setTop(PageScroller::kTrackTop);
}

}  // namespace reading
