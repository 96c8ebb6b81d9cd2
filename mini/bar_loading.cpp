// Lesson loading of the bar: the lesson's recording and volume, its text and sentence count, the
// first sentence; the change of book from the settings dialog; the deferred second load.
//
// What loading mends: a lesson file that is missing, unreadable or malformed (no opening or closing
// "*", a record with fewer than four "#") is refused before anything changes, so the lesson loaded
// before stays with its recording; the caller decides whether the learner is told. A book whose
// list cannot be read, or holds no lesson, is refused by the book pick in the same way.
#include <string>
#include <vector>

#include "engine/content/lesson_text.h"
#include "engine/content/lesson_validation.h"
#include "engine/content/recording_choice.h"
#include "engine/content/relative_path.h"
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
    ApplyRecording(n, result);
    RichTextBox1 = std::move(lesson.text);
    SetCaptionNumber(Label4, static_cast<long long>(content::SentenceCount(RichTextBox1)));
    SetCaptionNumber(Label3, 0);
    RecordEndPos = 1;
    Command1_Click();
    SetBackAndNextAtFirst();
    cc();
    return result;
}

void Bar::ApplyRecording(int lesson_number, LessonLoad& result) {
    const content::RecordingChoice choice =
        content::ChooseLessonRecording(Combo1.text(), lesson_number, content::Program::Bar);
    // A shared-audio lesson that no file covers keeps the recording the player has.
    if (choice.main) {
        const std::filesystem::path app = host().appFolder();
        WindowsMediaPlayer1.setUrl(MediaPathText(app, *choice.main));
        playAsked_ = false;
        if (!ResolveContent(app, *choice.main, text::PathUse::Read).ok())
            result.problem = u"找不到本课的录音 \\" + choice.main->text() + u"，本课不能朗读。";
    }
    WindowsMediaPlayer1.setVolume(choice.main_volume);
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

bool Bar::LoadNextLessonOfRange() {
    const int count = List1.listCount();
    const int loaded_at = List1.listIndex();
    int at = loaded_at;
    for (int tries = 0; tries < count; ++tries) {
        // The end lesson is found by its title alone; past the last lesson of the list, which a
        // range without an end lesson in this book reaches, the range starts again too.
        at = at >= 0 && List1.list(at) == Combo6.text() ? RangeStart() : at + 1;
        if (at >= count) at = RangeStart();
        List1.setListIndex(at);
        if (loadlesson().loaded) return true;
    }
    if (loaded_at >= 0) List1.setListIndex(loaded_at);
    return false;
}

int Bar::RangeStart() const { return HN >= 0 && HN < List1.listCount() ? HN : 0; }

}  // namespace mini
