// Writing the open lesson back: LessonText is rebuilt from the records and saved whole, through the
// safe replace, to the file of the lesson the tree names.
#include <span>

#include "engine/content/lesson_text.h"
#include "engine/content/relative_path.h"
#include "engine/content_files.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"
#include "platform/text/document.h"

namespace engine {

bool LessonEngine::WriteLessonFile() {
    // Without an open lesson there is nothing to write: a bare "*" would replace a lesson file.
    if (w.BasicLabel.size() < 2) return false;

    w.LessonText = content::BuildLessonText(std::span<const std::u16string>(w.BasicLabel).subspan(1));
    GetBookAndLesson();
    const text::ContentPath file = ResolveContent(
        w.host().appFolder(), content::LessonFilePath(w.BookName, w.LessonNumber), text::PathUse::Write);
    const text::FileStatus saved = file.ok() ? text::SaveDocument(file.path, w.LessonText) : file.status;
    if (saved.ok()) return true;

    // The change stays in memory and the file keeps its last good text; the learner should know.
    w.host().messageBox(u"无法保存课文（" + w.BookName + u" 第 " + content::DecimalText(w.LessonNumber) +
                            u" 课），刚才的修改没有写入文件：" + FileProblemText(saved),
                        u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return false;
}

}  // namespace engine
