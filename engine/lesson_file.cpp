// Writing the open lesson back: LessonText is rebuilt from the records and saved whole, through the
// safe replace, to the file of the lesson the tree names.
#include <span>

#include "content/lesson_text.h"
#include "content/relative_path.h"
#include "engine/content_files.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"
#include "platform/text/document.h"

namespace engine {

text::FileStatus LessonEngine::SaveLessonFile() {
    // Without an open lesson there is nothing to write: a bare "*" would replace a lesson file.
    if (!LessonOpen()) return text::FileStatus::Failed(text::FileErrorKind::Missing, "no lesson is open");

    w.LessonText = content::BuildLessonText(std::span<const std::u16string>(w.BasicLabel).subspan(1));
    GetBookAndLesson();
    const text::ContentPath file = ResolveContent(
        w.host().appFolder(), content::LessonFilePath(w.BookName, w.LessonNumber), text::PathUse::Write);
    return file.ok() ? text::SaveDocument(file.path, w.LessonText) : file.status;
}

std::u16string LessonEngine::LessonFileProblemText(const text::FileStatus& status) const {
    return u"无法保存课文（" + w.BookName + u" 第 " + content::DecimalText(w.LessonNumber) + u" 课）：" +
           FileProblemText(status);
}

bool LessonEngine::WriteLessonFile() {
    if (!LessonOpen()) return false;
    const text::FileStatus saved = SaveLessonFile();
    if (saved.ok()) return true;
    // The change stays in memory and the file keeps its last good text; the learner should know.
    w.host().messageBox(LessonFileProblemText(saved) + u"刚才的修改没有保存。", u"提示",
                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return false;
}

}  // namespace engine
