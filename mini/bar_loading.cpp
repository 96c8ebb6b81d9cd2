// Lesson loading of the bar: the lesson's recording and volume, its text and sentence count, the
// first sentence; the change of book from the settings dialog; the deferred second load.
//
// What loading mends: a lesson file that is missing, unreadable or malformed (no opening or closing
// "*", a record with fewer than four "#") is refused before anything changes, so the lesson loaded
// before stays with its recording; the caller decides whether the learner is told. A book whose
// list cannot be read, or holds no lesson, is refused by the book pick in the same way. Moving on in
// the range passes over lessons that cannot be loaded and lessons whose recording cannot play, so
// the loop never stops for good on one of them, and stops, saying so, when none can be read.
#include <optional>
#include <string>
#include <vector>

#include "content/lesson_text.h"
#include "content/lesson_validation.h"
#include "content/recording_choice.h"
#include "content/relative_path.h"
#include "mini/bar.h"
#include "mini/content_files.h"
#include "mini/settings_dialog.h"
#include "platform/host.h"

namespace mini {

LessonLoad Bar::loadlesson() {
    LessonLoad result;
    const int n = List1.listIndex() + 1;
    const std::u16string book = Combo1.text();
    if (n < 1) {
        result.problem = u"没有选中要朗读的课文。";
        return result;
    }
    // The bar names the folder "\book\"; the resolver matches it to the trainer's "\Book\".
    const content::RelativePath path{{u"book", book, content::DecimalText(n) + u".dat"}};
    const text::LoadedDocument file = LoadContent(host().appFolder(), path);
    content::ParsedLesson lesson;
    std::u16string why;
    if (!file.ok()) {
        why = FileProblemText(file.status);
    } else {
        lesson = content::ParseLesson(file.document.text, content::Program::Bar);
        if (!lesson.ok()) why = content::DescribeLessonFault(lesson.check);
    }
    if (!why.empty()) {
        result.problem = u"无法打开课文“" + List1.text() + u"”（" + book + u" 第 " + content::DecimalText(n) +
                         u" 课）：" + why;
        return result;
    }

    result.loaded = true;
    WindowsMediaPlayer1.setAutoStart(false);
    ApplyRecording(n);
    RichTextBox1 = std::move(lesson.text);
    SetCaptionNumber(Label4, static_cast<long long>(content::SentenceCount(RichTextBox1)));
    SetCaptionNumber(Label3, 0);
    RecordEndPos = 1;
    Command1_Click();
    SetBackAndNextAtFirst();
    cc();
    return result;
}

void Bar::ApplyRecording(int lesson_number) {
    const content::RecordingChoice choice =
        content::ChooseLessonRecording(Combo1.text(), lesson_number, content::Program::Bar);
    // A shared-audio lesson that no file covers keeps the recording the player has.
    if (choice.main) {
        WindowsMediaPlayer1.setUrl(MediaPathText(host().appFolder(), *choice.main));
        recordingName_ = choice.main->text();
        playAsked_ = false;
    }
    WindowsMediaPlayer1.setVolume(choice.main_volume);
}

bool Bar::LessonReadable() const { return WindowsMediaPlayer1.playState() != media::PlayState::Undefined; }

void Bar::NoteUnplayableRecording(std::vector<std::u16string>& told) {
    if (!toldRecordings_.insert(WindowsMediaPlayer1.url()).second) return;
    std::u16string why = u"本课没有录音";
    if (!recordingName_.empty()) {
        const std::optional<media::Failure>& failure = WindowsMediaPlayer1.failure();
        const bool missing = !failure || failure->kind == media::FailureKind::MissingFile;
        why = (missing ? u"找不到录音 \\" : u"无法播放录音 \\") + recordingName_;
    }
    told.push_back(u"跳过课文“" + List1.text() + u"”：" + why + u"。");
}

bool Bar::fwa() {
    if (!dialog_) return false;
    SettingsDialog& d = *dialog_;
    const std::u16string book = d.Combo1.text();
    const text::LoadedDocument loaded = LoadContent(host().appFolder(), content::BookListPath(book));
    std::vector<std::u16string> titles;
    if (loaded.ok()) titles = content::CutCaretList(loaded.document.text);
    if (titles.empty()) {
        const std::u16string why = loaded.ok() ? u"列表中没有课文。" : FileProblemText(loaded.status);
        d.Combo1.setText(Combo1.text());
        Notice(u"无法使用书本“" + book + u"”的课文列表 \\SETTING\\BookList\\" + book + u".dat：" + why +
               u"\r\n书本仍为“" + Combo1.text() + u"”。");
        return false;
    }

    Combo1.setText(book);
    RichTextBox2 = loaded.document.text;
    List1.clear();
    d.Combo2.clear();
    d.Combo5.clear();
    for (const std::u16string& title : titles) {
        List1.addItem(title);
        d.Combo2.addItem(title);
        d.Combo5.addItem(title);
    }
    List1.setListIndex(0);
    d.Combo2.setListIndex(0);
    d.Combo5.setListIndex(0);
    return true;
}

void Bar::Timer3_Timer() {
    Timer3.setEnabled(false);
    // The dialog's OK has told the learner about this lesson already.
    loadlesson();
}

bool Bar::MoveOnInRange(bool current_failed, std::vector<std::u16string>& told) {
    if (current_failed) NoteUnplayableRecording(told);
    if (!LoadNextReadableLesson(current_failed, told)) {
        told.push_back(u"阅读范围内没有可以朗读的课文，朗读已停止。");
        return false;
    }
    if (!told.empty()) told.push_back(u"改为朗读“" + List1.text() + u"”。");
    return true;
}

bool Bar::LoadNextReadableLesson(bool current_failed, std::vector<std::u16string>& told) {
    const int count = List1.listCount();
    const int from = List1.listIndex();
    int shown = from;  // the lesson the bar shows: the last that loaded
    int at = from;
    for (int tries = 0; tries < count; ++tries) {
        // The end lesson is found by its title alone; past the last lesson of the list, which a
        // range without an end lesson in this book reaches, the range starts again too.
        at = at >= 0 && List1.list(at) == Combo6.text() ? RangeStart() : at + 1;
        if (at >= count) at = RangeStart();
        if (at == from && current_failed) break;  // round the range to where it failed
        List1.setListIndex(at);
        if (!loadlesson().loaded) continue;
        shown = at;
        if (LessonReadable()) return true;
        NoteUnplayableRecording(told);
    }
    // Nothing to read: the bar rests on the lesson it came from, or, when that cannot be loaded,
    // on the one it shows.
    List1.setListIndex(from);
    if (shown != from && !loadlesson().loaded) List1.setListIndex(shown);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    WindowsMediaPlayer1.pause();
    return false;
}

int Bar::RangeStart() const { return HN >= 0 && HN < List1.listCount() ? HN : 0; }

}  // namespace mini
