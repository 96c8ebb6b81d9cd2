/*
 * Shows which sentences of the lesson and which lessons of the book are done, and lets a click on
 * a sentence jump to it. The lesson's lists come from the records in memory, the book's lists and
 * progress bar from the results file, and both are rebuilt each time the panel is shown. Empty
 * lists get a placeholder line that the jump recognises by its text. Changes to the results file
 * share one load, edit and save routine, and the ways of closing end in the same step, which
 * returns the focus to the typing box.
 */
#include "views/practice/results_panel.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "content/lesson_text.h"
#include "content/relative_path.h"
#include "content/settings_text.h"
#include "engine/content_files.h"
#include "platform/host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "views/practice/dictation_progress.h"
#include "views/practice/results_file.h"
#include "views/practice/typing_box.h"

namespace practice {

namespace {

constexpr std::u16string_view kAllSentencesPassed = u"本课已听写完成";
constexpr std::u16string_view kNoSentencePassed = u"没有听写完成的句子";
constexpr std::u16string_view kNoLessonCompleted = u"没有听写完成的课程";
constexpr std::u16string_view kAllLessonsCompleted = u"本册已听写完成";
constexpr std::u16string_view kResultsUnreadable = u"无法读取本册的成绩文件";

std::u16string Decimal(double n) { return content::WriteNumber(n); }

// Half of a length in whole twips, rounded towards 0.
forms::Twips HalfOf(forms::Twips length) { return std::trunc(std::trunc(length) / 2); }

}  // namespace

// The window, engine and hooks are held by reference and must outlive the panel.
ResultsPanel::ResultsPanel(trainer::Form1& window, engine::LessonEngine& lesson_engine, engine::EngineHooks& engine_hooks)
    : w(window), engine(lesson_engine), hooks(engine_hooks) {}

void ResultsPanel::WireEvents() {
    w.Option1.Click = [this] { Option1_Click(); };
    w.Option2.Click = [this] { Option2_Click(); };
    // The sentence lists act on the release of the mouse, when the selection has already been
    // made.
    w.List1.MouseUp = [this](int, int, forms::Twips, forms::Twips) { List1_MouseUp(); };
    w.List2.MouseUp = [this](int, int, forms::Twips, forms::Twips) { List2_MouseUp(); };
    w.CloseResultsCommand.Click = [this] { CloseResultsCommand_Click(); };
    w.Command4.Click = [this] { Command4_Click(); };
    w.ExitResultsCommand.Click = [this] { ExitResultsCommand_Click(); };
    w.ClearResultsCommand.Click = [this] { ClearResultsCommand_Click(); };
    w.ClearBookResultsCommand.Click = [this] { ClearBookResultsCommand_Click(); };
}

void ResultsPanel::ShowResults() {
    w.ResultsPicture.setVisible(true);
    // Above every page, whichever was built last.
    w.ResultsPicture.bringToFront();
    FillLessonLists();
    FillBookLists();
    // Centres the panel in the window: a width of 1001 and a panel of 400 give 500 - 200 = 300.
    w.ResultsPicture.setLeft(HalfOf(w.width()) - HalfOf(w.ResultsPicture.width()));
    w.ResultsPicture.setTop(HalfOf(w.height()) - HalfOf(w.ResultsPicture.height()));
}

// Record 0 is skipped, and the loop stops at the shorter of the records and the sentence count.
void ResultsPanel::FillLessonLists() {
    w.List1.clear();
    w.List2.clear();
    const double count = CountValue(w.SenCountLabel);
    for (std::size_t i = 1; i < w.BasicLabel.size() && static_cast<double>(i) <= count; ++i) {
        const int n = static_cast<int>(i);
        const std::u16string english = w.EnglishTextLabel.exists(n) ? w.EnglishTextLabel(n).caption() : u"";
        const std::u16string item = Decimal(n) + u"." + english;
        // An empty flag means still open and a done flag means passed; a sentence with some other
        // flag goes into neither list.
        const std::u16string flag = content::SplitRecord(w.BasicLabel[i]).done_flag;
        if (flag.empty()) w.List1.addItem(item);
        else if (content::IsDone(flag)) w.List2.addItem(item);
    }
    // Placeholders are added only after the loop, so an empty list can still be recognised as
    // such.
    if (w.List1.listCount() == 0) w.List1.addItem(std::u16string(kAllSentencesPassed));
    if (w.List2.listCount() == 0) w.List2.addItem(std::u16string(kNoSentencePassed));
}

void ResultsPanel::FillBookLists() {
    w.WriteLessonCountLabel = u"0";
    w.BookLessonCountLabel = u"0";
    w.List3.clear();
    w.List4.clear();

    const text::ContentPath file = engine::ResolveContent(
        w.host().appFolder(), content::RelativePath{{u"SETTING", u"Results", w.BookName + u".dat"}},
        text::PathUse::Read);
    // A file that cannot be found or read becomes an empty text with its status kept, so the lists
    // are built the same way and the status picks the message at the end.
    const text::LoadedDocument loaded = file.ok() ? text::LoadDocument(file.path) : text::LoadedDocument{file.status, {}};
    const BookResults book = ListBookResults(loaded.ok() ? std::u16string_view(loaded.document.text) : u"");
    for (const std::u16string& title : book.completed) w.List3.addItem(title);
    for (const std::u16string& title : book.open) w.List4.addItem(title);
    w.BookLessonCountLabel = Decimal(book.marked_entries);
    // This count has to be taken before the placeholder goes into the list, or a book with nothing
    // completed would show 1.
    w.WriteLessonCountLabel = Decimal(w.List3.listCount());

    // A book without entries shows an empty bar rather than dividing by nothing.
    const double completed = CountValue(w.WriteLessonCountLabel);
    const double lessons = CountValue(w.BookLessonCountLabel);
    const double share = lessons > 0 ? completed / lessons : 0.0;
    // Slides the bar so that its right edge marks the share: with both widths 3000 and 5 of 20
    // lessons done, the left is 750 - 3000 = -2250.
    w.BookWidthPicture.setLeft(w.BookProgressPicture.width() * share - w.BookWidthPicture.width());
    w.Label1(34).setCaption(u"本册共有" + w.BookLessonCountLabel + u"课，已听写完成" + w.WriteLessonCountLabel + u"课");

    if (w.List3.listCount() == 0) w.List3.addItem(std::u16string(kNoLessonCompleted));
    // An empty list of open lessons means the book is finished only if the file was read;
    // otherwise the line says that it could not be.
    if (w.List4.listCount() == 0)
        w.List4.addItem(std::u16string(loaded.ok() ? kAllLessonsCompleted : kResultsUnreadable));
}

void ResultsPanel::Option1_Click() { w.BookPicture.setVisible(true); }

void ResultsPanel::Option2_Click() { w.BookPicture.setVisible(false); }

void ResultsPanel::List1_MouseUp() { JumpToSentence(w.List1, kAllSentencesPassed); }

void ResultsPanel::List2_MouseUp() { JumpToSentence(w.List2, kNoSentencePassed); }

void ResultsPanel::JumpToSentence(const forms::ListBox& list, std::u16string_view placeholder) {
    // Without a selection, or on the placeholder line, there is no sentence to go to.
    if (list.listIndex() < 0 || list.text() == placeholder) return;
    const std::u16string item = list.text();
    // The first dot ends the number, so dots within the sentence do no harm: "12.Mr. Hill" gives
    // 12.
    const std::size_t dot = text::Find(item, u'.');
    const std::u16string_view number = dot == 0 ? std::u16string_view(item) : text::Head(item, dot - 1);
    const double sentence = CountValue(number);
    // A number the lesson cannot hold is corrected to sentence 1 by the hub.
    w.CurrentSenIndex = sentence >= 1 && sentence <= CountValue(w.SenCountLabel) ? static_cast<int>(sentence) : 0;

    // The sentence is made current before the fill-in page is set up from it and before it is
    // played. Closing comes last, so the focus is set after the page has been shown.
    engine.ShowCurrentSentence();
    hooks.SetupFillIn();
    engine.PlayCurrentSentence();
    hooks.ShowModePage();
    // The progress as counted before; the results icon stays where it is.
    ShowDictationProgress(w);
    ClosePanel();
}

void ResultsPanel::ClosePanel() {
    w.ResultsPicture.setVisible(false);
    FocusTypingBox(w);
}

void ResultsPanel::CloseResultsCommand_Click() { ClosePanel(); }

void ResultsPanel::Command4_Click() { ClosePanel(); }

void ResultsPanel::ExitResultsCommand_Click() { ClosePanel(); }

// Stops at the first step that fails and returns its status, so nothing is written unless the file
// was loaded. A missing file is reported, not created. An edit that matches nothing still saves
// the text and counts as success.
text::FileStatus ResultsPanel::RewriteResultsFile(const std::function<std::u16string(std::u16string_view)>& edit) {
    const text::ContentPath file = engine::ResolveContent(
        w.host().appFolder(), content::RelativePath{{u"SETTING", u"Results", w.BookName + u".dat"}},
        text::PathUse::Read);
    if (!file.ok()) return file.status;
    const text::LoadedDocument loaded = text::LoadDocument(file.path);
    if (!loaded.ok()) return loaded.status;
    return text::SaveDocument(file.path, edit(loaded.document.text));
}

// Callers come here only with a failed status, whose text ends the message.
void ResultsPanel::ReportResultsFileProblem(const text::FileStatus& status) {
    w.host().messageBox(u"无法更新本册的成绩文件（" + w.BookName + u"）：" + engine::FileProblemText(status),
                        u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

// The title shown on the window is the key into the file. Only an open mark is changed, so calling
// this for a completed lesson leaves its entry as it is. The lists are not refreshed here; they
// pick up the change at the next showing.
void ResultsPanel::MarkLessonCompleted() {
    const std::u16string title = w.Label1(7).caption();
    const text::FileStatus saved = RewriteResultsFile([&title](std::u16string_view results) {
        return MarkLessonEntry(results, title, kLessonNotDoneMark, kLessonDoneMark);
    });
    if (!saved.ok()) ReportResultsFileProblem(saved);
}

}  // namespace practice
