// The video page: its control bar, the continuous reading, the strip switches, the timeline with
// its tooltip, the clicks on subtitle words and the handlers that put the word card and the tooltip
// away.
#include "views/reading/video_view.h"

#include <algorithm>
#include <optional>

#include "content/record_time.h"
#include "views/reading/full_text_view.h"
#include "views/reading/lesson_players.h"
#include "views/reading/page_files.h"

namespace reading {

namespace {
constexpr forms::Twips kStripsAboveBottom = 880;  // the strips end this far above the page's bottom
constexpr forms::Twips kClosedStrip = 15;         // a closed strip keeps a black line this high
constexpr forms::Twips kEnglishStripMargin = 30;  // below the English strip's last line of words
constexpr forms::Twips kChineseStripMargin = 90;  // below the Chinese line
constexpr forms::Twips kMarkerOverlap = 15;       // each marker overlaps the one before
constexpr forms::Twips kTooltipBelowMarkers = 230;
constexpr forms::Twips kTooltipPadding = 210;     // the tooltip is this much wider than its text
constexpr forms::Twips kTooltipEdgeGap = 60;      // kept inside the page's right edge
}  // namespace

VideoView::VideoView(trainer::Form1& w_, engine::LessonEngine& engine_, engine::EngineHooks& hooks_)
    : w(w_), engine(engine_), hooks(hooks_) {}

void VideoView::WireEvents() {
    w.VideoReadCommand.Click = [this] { VideoReadCommand_Click(); };
    w.VideoPauseCommand.Click = [this] { VideoPauseCommand_Click(); };
    w.VideoBackCommand.Click = [this] { VideoBackCommand_Click(); };
    w.VideoNextCommand.Click = [this] { VideoNextCommand_Click(); };
    w.VideoBegainCommand.Click = [this] { VideoBegainCommand_Click(); };
    w.VideoPlayCommand.Click = [this] { VideoPlayCommand_Click(); };
    w.Image12.Click = [this] { Image12_Click(); };
    w.Image13.Click = [this] { Image13_Click(); };
    w.Label3.Click = [this](int i) { Label3_Click(i); };
    w.Label3.MouseMove = [this](int i, int, int, forms::Twips, forms::Twips) { Label3_MouseMove(i); };
    w.VideoWordLabel.Click = [this](int k) { VideoWordLabel_Click(k); };
    w.WindowsMediaPlayer1.Click = [this](int, int, forms::Twips, forms::Twips) { WindowsMediaPlayer1_Click(); };
    w.WindowsMediaPlayer1.MouseMove = [this](int, int, forms::Twips, forms::Twips) { WindowsMediaPlayer1_MouseMove(); };
    w.Picture2.Click = [this] { Picture2_Click(); };
    w.Picture3.Click = [this] { Picture3_Click(); };
    w.VideoChineseLabel.Click = [this] { VideoChineseLabel_Click(); };
    w.VideoModePicture.Click = [this] { VideoModePicture_Click(); };
    w.Picture2.MouseMove = [this](int, int, forms::Twips, forms::Twips) { Picture2_MouseMove(); };
    w.Picture3.MouseMove = [this](int, int, forms::Twips, forms::Twips) { Picture3_MouseMove(); };
    w.VideoModePicture.MouseMove = [this](int, int, forms::Twips, forms::Twips) { VideoModePicture_MouseMove(); };
}

void VideoView::ShowPlaying(bool playing) {
    w.VideoReadCommand.setVisible(!playing);
    w.VideoPauseCommand.setVisible(playing);
}

bool VideoView::PastLessonEnd() const {
    const std::optional<double> position_s = w.WindowsMediaPlayer1.position_s();
    return position_s && *position_s - w.LessonStartTime > w.LessonLength;
}

// --- the control bar ---

void VideoView::VideoReadCommand_Click() {
    ShowPlaying(true);
    w.ReadTimer.setEnabled(false);
    if (PastLessonEnd()) {
        w.CurrentSenIndex = 1;
        engine.ShowCurrentSentence();
        hooks.SetupFillIn();
        SeekLessonPlayers(w);
    }
    engine.ShowCurrentSentence();
    hooks.SetupFillIn();
    PlayLessonPlayers(w);
    w.AllReadTimer.setEnabled(true);
}

void VideoView::VideoPauseCommand_Click() {
    ShowPlaying(false);
    PauseLessonPlayers(w);
    w.AllReadTimer.setEnabled(false);
}

void VideoView::StopReadingForMove() {
    w.ReadTimer.setEnabled(false);
    w.AllReadTimer.setEnabled(false);
    PauseLessonPlayers(w);
    ShowPlaying(true);
}

void VideoView::VideoBackCommand_Click() {
    StopReadingForMove();
    if (w.SenBackCommand.enabled()) engine.SenBackCommand_Click();
}

void VideoView::VideoNextCommand_Click() {
    StopReadingForMove();
    if (w.SenNextCommand.enabled()) engine.SenNextCommand_Click();
}

void VideoView::VideoBegainCommand_Click() {
    StopReadingForMove();
    engine.SenBegainCommand_Click();
}

void VideoView::VideoPlayCommand_Click() {
    w.ReadTimer.setEnabled(false);
    w.AllReadTimer.setEnabled(false);
    engine.SenPlayCommand_Click();
}

// --- the continuous reading ---

void VideoView::AllReadTimer_Timer() {
    // A recording that ends before the lesson's last end time stops where the lesson would have:
    // otherwise the reading would wait for a position the player never reaches, showing "暂停".
    if (PastLessonEnd() || w.WindowsMediaPlayer1.playState() == media::PlayState::Stopped) EndContinuousReading();
    // Without media nothing will ever pass a sentence's end: the reading ends, and the learner is told.
    if (w.WindowsMediaPlayer1.playState() == media::PlayState::Undefined) {
        EndContinuousReading();
        engine.TellRecordingUnplayable();
        return;
    }

    // No seek: the recording plays on. One sentence per tick at most.
    const std::optional<double> position_s = w.WindowsMediaPlayer1.position_s();
    const std::optional<double> end_s = content::ParseSeconds(w.SenEndTime);
    if (position_s && end_s && *position_s > *end_s && w.CurrentSenIndex < engine.SentenceCount()) {
        w.CurrentSenIndex += 1;
        engine.ShowCurrentSentence();
        hooks.SetupFillIn();
    }
}

void VideoView::EndContinuousReading() {
    w.AllReadTimer.setEnabled(false);
    PauseLessonPlayers(w);
    // The full-text page's reading buttons go back to rest as well.
    w.AllReadCommand.setCaption(std::u16string(kStartReadingCaption));
    w.PauseReadCommand.setCaption(std::u16string(kPauseReadingCaption));
    w.PauseReadCommand.setEnabled(false);
    ShowPlaying(false);
    // No row of the translation page stays underlined until the next sentence change.
    for (int i : w.SenLine.indices())
        if (i >= 1) w.SenLine(i).setVisible(false);
}

// --- the strips ---

void VideoView::StackStrips() {
    const forms::Twips page_height = w.VideoModePicture.height();
    w.Picture2.setTop(page_height - kStripsAboveBottom - w.Picture2.height() - w.Picture3.height());
    w.Picture3.setTop(w.Picture2.top() + w.Picture2.height());
    w.WindowsMediaPlayer1.setHeight(std::max<forms::Twips>(
        0, page_height - kStripsAboveBottom - w.Picture2.height() - w.WindowsMediaPlayer1.top() - w.Picture3.height()));
}

void VideoView::Image12_Click() {
    if (w.VideoEnglishCheck == 1) {
        w.VideoEnglishCheck = 0;
        w.Image12.setPicture(BitmapPath(w, u"EnglishCheck_0.jpg"));
        w.Picture2.setHeight(kClosedStrip);
    } else {
        w.VideoEnglishCheck = 1;
        w.Image12.setPicture(BitmapPath(w, u"EnglishCheck_1.jpg"));
        // The last word label sits on the strip's last line; a sentence without words has only the template.
        const int last = w.VideoWordLabel.exists(w.LastWordLabelIndex) ? w.LastWordLabelIndex : 0;
        const forms::Label& words_end = w.VideoWordLabel(last);
        w.Picture2.setHeight(words_end.top() + words_end.height() + kEnglishStripMargin);
    }
    StackStrips();
}

void VideoView::Image13_Click() {
    if (w.VideoChineseCheck == 1) {
        w.VideoChineseCheck = 0;
        w.Image13.setPicture(BitmapPath(w, u"ChineseCheck_0.jpg"));
        w.Picture3.setHeight(kClosedStrip);
    } else {
        w.VideoChineseCheck = 1;
        w.Image13.setPicture(BitmapPath(w, u"ChineseCheck_1.jpg"));
        w.Picture3.setHeight(w.VideoChineseLabel.top() + w.VideoChineseLabel.height() + kChineseStripMargin);
    }
    StackStrips();
}

// --- the timeline ---

void VideoView::SetPos() {
    forms::Label& tmpl = w.Label3(0);
    tmpl.setTop(w.Picture3.top() + w.Picture3.height());
    // Without markers (no lesson open) there is nothing to spread: the template itself must keep its
    // place and width, since the next lesson's first marker starts from them.
    const int n = w.Label3.count() - 1;
    if (n >= 1) {
        const forms::Twips player_width = w.WindowsMediaPlayer1.width();
        for (int i = 1; i <= n; ++i) {
            const forms::Label& before = w.Label3(i - 1);
            forms::Label& marker = w.Label3(i);
            marker.setWidth(player_width / n + kMarkerOverlap);
            marker.setLeft(before.left() + before.width() - kMarkerOverlap);
            marker.setTop(before.top());
            marker.setVisible(true);
        }
        forms::Label& last = w.Label3(n);
        last.setWidth(w.WindowsMediaPlayer1.left() + player_width - last.left());
    }
    w.Picture5.setTop(tmpl.top() + kTooltipBelowMarkers);
    Text7 = 0;
}

void VideoView::Label3_Click(int i) {
    ShowPlaying(true);
    w.ReadTimer.setEnabled(false);
    w.CurrentSenIndex = i;
    engine.ShowCurrentSentence();
    hooks.SetupFillIn();
    PlayLessonFromSentenceStart(w);
    w.AllReadTimer.setEnabled(true);
}

void VideoView::Label3_MouseMove(int i) {
    w.Picture5.setVisible(true);
    if (Text7 == i) return;
    Text7 = i;
    w.Label4.setCaption(w.EnglishTextLabel.exists(i) ? w.EnglishTextLabel(i).caption() : std::u16string());
    w.Picture5.setWidth(w.Label4.width() + kTooltipPadding);
    w.Picture5.setLeft(w.Label3(i).left());
    const forms::Twips page_width = w.VideoModePicture.width();
    if (w.Picture5.left() + w.Picture5.width() > page_width)
        w.Picture5.setLeft(page_width - w.Picture5.width() - kTooltipEdgeGap);
}

// --- words, player and page ---

void VideoView::VideoWordLabel_Click(int k) {
    // Word pieces carry the click pointer; punctuation and blanks the arrow.
    if (!w.VideoWordLabel.exists(k) || w.VideoWordLabel(k).mousePointer() != forms::MousePointer::Custom) return;
    w.SenWordPos = k;
    engine.LocateWordEntry();
    w.LookupWord = w.WordKey;
    engine.ShowWordCard();
    engine.ReadWord();
    w.WordPicture.setVisible(true);
}

void VideoView::WindowsMediaPlayer1_Click() {
    if (w.VideoReadCommand.visible()) VideoReadCommand_Click();
    else VideoPauseCommand_Click();
    HideWordCard();
}

void VideoView::HideWordCard() { w.WordPicture.setVisible(false); }

void VideoView::HideTooltip() {
    if (w.Picture5.visible()) w.Picture5.setVisible(false);
}

void VideoView::WindowsMediaPlayer1_MouseMove() { HideTooltip(); }
void VideoView::Picture2_Click() { HideWordCard(); }
void VideoView::Picture3_Click() { HideWordCard(); }
void VideoView::VideoChineseLabel_Click() { HideWordCard(); }
void VideoView::VideoModePicture_Click() { HideWordCard(); }
void VideoView::Picture2_MouseMove() { HideTooltip(); }
void VideoView::Picture3_MouseMove() { HideTooltip(); }
void VideoView::VideoModePicture_MouseMove() { HideTooltip(); }

}  // namespace reading
