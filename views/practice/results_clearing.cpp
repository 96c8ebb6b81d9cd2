// Taking dictation results back: the current lesson, or every lesson file of the book and every
// entry of its results file. Neither asks first; both end with the panel closed and the lesson's
// progress at 0 done.
#include <string>
#include <utility>
#include <vector>

#include "content/lesson_text.h"
#include "content/relative_path.h"
#include "engine/content_files.h"
#include "platform/host.h"
#include "platform/text/document.h"
#include "views/practice/dictation_progress.h"
#include "views/practice/results_file.h"
#include "views/practice/results_panel.h"

namespace practice {

namespace {
constexpr std::u16string_view kNotALessonText = u"文件内容不是课文格式，未作改动。";

// The record without its done mark; a record without all its fields stays as it is.
void ClearRecord(std::u16string& record) {
    if (auto cleared = content::ClearDoneFlag(record)) record = std::move(*cleared);
}
}  // namespace

void ResultsPanel::ClearResultsCommand_Click() {
    const text::FileStatus saved = ClearCurrentLesson();
    if (!saved.ok()) ReportResultsFileProblem(saved);
}

text::FileStatus ResultsPanel::ClearCurrentLesson() {
    std::vector<std::u16string> marked = w.BasicLabel;
    for (std::size_t i = 1; i < w.BasicLabel.size(); ++i) ClearRecord(w.BasicLabel[i]);
    // The current sentence's done state goes too: kept, the end of its dictation would skip the
    // scoring, and saving its note would write the cleared mark back.
    std::u16string done_flag = std::exchange(w.SenDoneFlag, std::u16string());
    if (!engine.WriteLessonFile()) {
        // The file keeps its marks (the learner has been told): so do the records, the results
        // entry and the panel.
        w.BasicLabel = std::move(marked);
        w.SenDoneFlag = std::move(done_flag);
        return {};
    }

    const std::u16string title = w.Label1(7).caption();
    const text::FileStatus saved = RewriteResultsFile([&title](std::u16string_view results) {
        return MarkLessonEntry(results, title, kLessonDoneMark, kLessonNotDoneMark);
    });

    ShowResults();
    RecountDictationProgress(w);
    w.WriteDoneCuePicture.setVisible(false);
    ClosePanel();
    return saved;
}

void ResultsPanel::ShowClearedProgress() {
    w.WriteCountLabel = u"0";
    ShowDictationProgress(w);
    w.WriteDoneCuePicture.setVisible(false);
    ClosePanel();
}

std::optional<std::u16string> ResultsPanel::ClearLessonFile(const std::filesystem::path& file) {
    const text::LoadedDocument loaded = text::LoadDocument(file);
    if (!loaded.ok()) return engine::FileProblemText(loaded.status);
    // Only a text that begins and ends with "*" is rebuilt from its records without losing a character.
    const std::u16string_view lesson = content::WithoutTrailingLineBreaks(loaded.document.text);
    if (lesson.size() < 2 || lesson.front() != content::kRecordSeparator || lesson.back() != content::kRecordSeparator)
        return std::u16string(kNotALessonText);
    std::vector<std::u16string> records = content::CutRecords(lesson);
    for (std::u16string& record : records) ClearRecord(record);
    const text::FileStatus saved = text::SaveDocument(file, content::BuildLessonText(records));
    if (!saved.ok()) return engine::FileProblemText(saved);
    return std::nullopt;
}

void ResultsPanel::ClearBookResultsCommand_Click() {
    // The whole results file is rewritten below; a problem with it is reported there.
    ClearCurrentLesson();

    // Lesson files 1, 2, ... up to the first number without a file.
    const auto lesson_file = [this](int n) {
        return engine::ResolveContent(w.host().appFolder(), content::LessonFilePath(w.BookName, n),
                                      text::PathUse::Read);
    };
    std::u16string problems;
    for (int n = 1;; ++n) {
        const text::ContentPath file = lesson_file(n);
        std::optional<std::u16string> problem;
        if (file.ok()) problem = ClearLessonFile(file.path);
        else if (file.status.kind != text::FileErrorKind::Missing) problem = engine::FileProblemText(file.status);
        if (problem) problems += u"\r\n第 " + content::DecimalText(n) + u" 课：" + *problem;
        if (!lesson_file(n + 1).ok()) break;
    }
    ShowClearedProgress();

    const text::FileStatus saved = RewriteResultsFile(UnmarkAllLessons);
    if (!saved.ok()) problems += u"\r\n成绩文件：" + engine::FileProblemText(saved);

    // Success is reported only when every file was written.
    const std::u16string notice = problems.empty() ? u"本册成绩清除完毕" : u"本册成绩未能全部清除：" + problems;
    w.host().messageBox(notice, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace practice
