// LoadLesson: reads a lesson, chooses its recording, lists the book's results, rebuilds every page's
// rows and brings every page to the new lesson. A lesson that cannot be read or breaks the lesson
// invariants is refused before anything changes, and the lesson open before stays open.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/book_table.h"
#include "content/lesson_text.h"
#include "content/lesson_validation.h"
#include "content/record_time.h"
#include "content/recording_choice.h"
#include "engine/content_files.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"

namespace engine {

namespace {
constexpr forms::Twips kThumbTop = 255;       // the scroll thumb at the top of its track
constexpr forms::Twips kScrollBarWidth = 300;  // kept free right of the canvas
constexpr forms::Twips kRowWrapMargin = 60;
constexpr forms::Twips kResultsIconGap = 120;

void ShowScrollBar(bool on, std::initializer_list<forms::Control*> controls) {
    for (forms::Control* c : controls) c->setVisible(on);
}
}  // namespace

void LessonEngine::LoadLesson() { OpenLesson(); }

bool LessonEngine::OpenLesson() {
    const std::filesystem::path app = w.host().appFolder();

    // --- Reading, into fresh values: nothing of the window changes before the lesson is accepted.
    const text::ContentPath file =
        ResolveContent(app, content::LessonFilePath(w.BookName, w.LessonNumber), text::PathUse::Read);
    if (!file.ok()) {
        RefuseLesson(FileProblemText(file.status));
        return false;
    }
    const text::LoadedDocument loaded = text::LoadDocument(file.path);
    if (!loaded.ok()) {
        RefuseLesson(FileProblemText(loaded.status));
        return false;
    }
    content::ParsedLesson lesson = content::ParseLesson(loaded.document.text);
    if (!lesson.ok()) {
        RefuseLesson(content::DescribeLessonFault(lesson.check));
        return false;
    }
    const std::vector<std::u16string>& records = lesson.records;
    const int sentence_count = static_cast<int>(records.size());

    // --- Before reading: the video bar shows "pause", both canvases go to their top.
    w.VideoReadCommand.setVisible(false);
    w.VideoPauseCommand.setVisible(true);
    w.MoveImage.setTop(kThumbTop);
    w.MainPicture.setTop(0);
    w.MainPicture.setLeft(0);
    w.MainPicture.setWidth(w.TextPicture.width() - kScrollBarWidth);
    w.AllWordMainPicture.setLeft(0);
    w.AllWordMainPicture.setTop(0);
    w.AllWordMainPicture.setWidth(w.AllWordTextPicture.width() - kScrollBarWidth);
    w.AllWordMoveImage.setTop(kThumbTop);
    w.RowWrapWidth = w.MainPicture.width() - w.EnglishTextLabel(0).left() - kRowWrapMargin;

    // --- Reading
    w.LessonText = std::move(lesson.text);
    ApplyLessonRecording();
    w.WriteCountLabel = u"0";
    const std::u16string title = LessonTitle();
    w.Label1(13).setCaption(title);
    w.Label1(7).setCaption(w.Label1(13).caption());
    w.Label1(1).setCaption(w.Label1(13).caption());
    w.Label1(45).setCaption(w.Label1(1).caption());
    ListBookResults();
    w.SenCountLabel = content::DecimalText(sentence_count);
    w.WordCountLabel = content::DecimalText(static_cast<long long>(text::Count(w.LessonText, content::kKeyWordMark)));

    // --- Rebuilding; the note box's sentence belonged to the lesson closed here.
    note_box_fill_.reset();
    RemoveLessonRows();
    long long done_count = 0;
    for (int i = 1; i <= sentence_count; ++i) {
        const std::u16string& record = records[static_cast<std::size_t>(i - 1)];
        w.BasicLabel.push_back(record);
        w.HashPos = content::FindHashPos(record);
        if (content::IsDone(content::SplitRecord(record).done_flag)) ++done_count;
        BuildSentenceRows(i, record);
    }
    w.WriteCountLabel = content::DecimalText(done_count);

    // --- After loading
    if (w.AllChineseCheck == 0 && content::IsProseBook(w.BookName)) {
        hooks.ShowTextModeCommand_Click();
    } else if (w.AllChineseCheck == 0) {
        hooks.OnlyShowEnglishCommand_Click();
    } else {
        w.AllChineseCheck = 1;
        hooks.ShowEnglishChineseCommand_Click();
        w.TipPicture.setVisible(false);
    }
    ShowScrollBar(w.MainPicture.height() > w.TextPicture.height(),
                  {&w.UpCommand, &w.DownCommand, &w.MoveImage, &w.VScrollImage});
    ShowScrollBar(w.AllWordMainPicture.height() > w.AllWordTextPicture.height(),
                  {&w.AllWordUpCommand, &w.AllWordDownCommand, &w.AllWordMoveImage, &w.AllWordVScrollImage});

    w.CurrentSenIndex = w.StartSenIndex;

    // The video mode serves only the video books. Falling back here, before the sentence is shown
    // and played, rather than in ShowModePage after it, keeps a book without video from playing in
    // the video mode; the fall-back also ends the video page's continuous reading as a tab change
    // does, so it does not go on stepping through the new lesson.
    if (w.ModeIndex == trainer::VideoMode && !content::IsVideoBook(w.BookName)) {
        w.ModeIndex = trainer::SenMode;
        w.TabShape.setLeft(w.TabImage(trainer::SenMode).left());
        w.CurrentSelectImage.setLeft(w.TabImage(trainer::SenMode).left() - 30);
        w.AllReadTimer.setEnabled(false);
        w.VideoReadCommand.setVisible(true);
        w.VideoPauseCommand.setVisible(false);
        w.WindowsMediaPlayer1.pause();
        w.WindowsMediaPlayer3.pause();
    }

    DisarmPauseTimers();
    ShowCurrentSentence();
    PlayCurrentSentence();
    hooks.ShowModePage();

    // Dictation progress: done " / " total, and the bar slid in by the done share.
    w.Label1(27).setCaption(w.WriteCountLabel + u" / " + w.SenCountLabel);
    hooks.ArrangeDictationProgress();
    w.Image1.setLeft(w.ProgressPicture.left() + w.ProgressPicture.width() + kResultsIconGap);
    w.WidthPicture.setLeft(w.ProgressPicture.width() * static_cast<double>(done_count) / sentence_count -
                           w.WidthPicture.width());

    // The lesson's span, from the sentence shown at load to the end of the last one.
    const double start_s = content::ParseSeconds(w.SenStartTime).value_or(0);
    const double end_s = content::ParseSeconds(content::SplitRecord(records.back()).end_time).value_or(0);
    w.LessonStartTime = start_s;
    w.LessonLength = end_s - start_s;

    // The cover mode as saved; any other value leaves the rows as built.
    const auto point_mode = content::ParseSeconds(w.PointMode);
    if (point_mode == 1.0) hooks.PointChinese();
    else if (point_mode == 2.0) hooks.PointEnglish();
    else if (point_mode == 3.0) hooks.PointEnglishChinese();

    w.WriteText.setText(u"");

    if (w.ModeIndex == trainer::VideoMode) {
        w.ReadTimer.setEnabled(false);
        w.AllReadTimer.setEnabled(true);
        w.VideoReadCommand.setVisible(true);
        w.VideoPauseCommand.setVisible(false);
        const double at_s = content::ParseSeconds(w.SenStartTime).value_or(0);
        w.WindowsMediaPlayer1.setPosition_s(at_s);
        w.WindowsMediaPlayer3.setPosition_s(at_s);
        hooks.VideoReadCommand_Click();
    }

    hooks.SetPos();
    hooks.SetupFillIn();
    hooks.UpdateFillInButtons();
    hooks.ArrangeTextToolbar();
    w.IconImage(7).setVisible(!content::IsVideoBook(w.BookName));

    open_lesson_ = OpenLessonMark{w.LessonNodeIndex, w.BookName, w.LessonNumber};
    return true;
}

void LessonEngine::RefuseLesson(std::u16string_view reason) {
    std::u16string notice = u"无法打开课程“" + LessonTitle() + u"”（" + w.BookName + u" 第 " +
                            content::DecimalText(w.LessonNumber) + u" 课）：" + std::u16string(reason);

    // Point back at the lesson that stays open, so the settings and every later save name it.
    if (open_lesson_) {
        w.LessonNodeIndex = open_lesson_->node_index;
        w.BookName = open_lesson_->book;
        w.LessonNumber = open_lesson_->lesson_number;
        w.StartSenIndex = w.CurrentSenIndex;
        if (w.LessonNodeIndex >= 1 && w.LessonNodeIndex <= w.TreeView1.nodeCount())
            w.TreeView1.select(w.TreeView1.node(w.LessonNodeIndex));
        notice += u"\r\n当前课程保持不变。";
    }
    w.host().messageBox(notice, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void LessonEngine::ApplyLessonRecording() {
    const content::RecordingChoice choice =
        content::ChooseLessonRecording(w.BookName, w.LessonNumber, content::Program::Trainer);
    w.WindowsMediaPlayer1.setAutoStart(false);
    w.WindowsMediaPlayer3.setAutoStart(false);
    w.WindowsMediaPlayer1.setVolume(choice.main_volume);
    if (choice.preview_volume) w.WindowsMediaPlayer3.setVolume(*choice.preview_volume);
    if (choice.word_volume) w.WindowsMediaPlayer2.setVolume(*choice.word_volume);

    // A recording that is not there still goes to the player, which then has nothing to play; a
    // name that would leave the app folder gives it no recording at all.
    const auto url = [&](const content::RelativePath& path) -> std::u16string {
        const text::ContentPath found = ResolveContent(w.host().appFolder(), path, text::PathUse::Read);
        if (found.ok()) return PathText(found.path);
        if (found.status.kind != text::FileErrorKind::Missing) return {};
        std::filesystem::path literal = w.host().appFolder();
        for (const std::u16string& name : path.components) literal /= text::ToUtf8(name);
        return PathText(literal);
    };
    // A shared-audio lesson that no file covers keeps the recording the player has.
    if (choice.main) {
        w.WindowsMediaPlayer1.setUrl(url(*choice.main));
        recording_name_ = choice.main->text();
    }
    recording_told_ = false;
    if (choice.preview) w.WindowsMediaPlayer3.setUrl(url(*choice.preview));
}

void LessonEngine::ListBookResults() {
    w.List3.clear();
    const content::RelativePath path{{u"SETTING", u"Results", w.BookName + u".dat"}};
    const text::ContentPath file = ResolveContent(w.host().appFolder(), path, text::PathUse::Read);
    if (!file.ok()) return;
    const text::LoadedDocument loaded = text::LoadDocument(file.path);
    if (!loaded.ok()) return;
    for (std::u16string& entry : content::CutCaretList(loaded.document.text)) w.List3.addItem(std::move(entry));
}

std::u16string LessonEngine::LessonTitle() const {
    if (w.LessonNodeIndex < 1 || w.LessonNodeIndex > w.TreeView1.nodeCount()) return {};
    const std::u16string path = w.TreeView1.node(w.LessonNodeIndex).fullPath();
    // The text after the path's first "\"; a path without one is taken whole.
    return std::u16string(text::From(path, text::Find(path, u'\\') + 1));
}

}  // namespace engine
