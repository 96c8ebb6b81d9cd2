#pragma once
// The full-text page on a trainer window with its lesson engine, wired as the frame wires it
// (layouts, re-centring and toolbar in the engine's hooks, Timer5's tick), shown in mode 1 on a
// temporary app folder. The fill-in hooks stay empty.
#include <string>
#include <string_view>

#include "content/book_table.h"
#include "engine/lesson_app.h"
#include "platform/text/substr.h"
#include "views/reading/full_text_view.h"

namespace full_text_test {

using engine_test::kPlainBook;
using engine_test::kProseBook;

// With the test metric: "r" of the template is 142.5 wide, a row 315 high, a Chinese line 210.
inline constexpr forms::Twips kRow = 315;
inline constexpr forms::Twips kChineseLine = 210;

class FullTextApp : public engine_test::LessonApp {
public:
    FullTextApp() : view(w, engine, hooks) {
        w.AllWordTextLabel(0).setFontName(u"Times New Roman");  // as start-up does
        engine.WireEvents();
        view.WireEvents();
        hooks.ShowEnglishChineseCommand_Click = [this] { view.ShowEnglishChineseCommand_Click(); };
        hooks.OnlyShowEnglishCommand_Click = [this] { view.OnlyShowEnglishCommand_Click(); };
        hooks.ShowTextModeCommand_Click = [this] { view.ShowTextModeCommand_Click(); };
        hooks.ScrollFullTextToSentence = [this] { view.ScrollFullTextToSentence(); };
        hooks.ArrangeTextToolbar = [this] { view.ArrangeTextToolbar(); };
        w.Timer5.Tick = [this] { view.Timer5_Timer(); };
        w.ModeIndex = trainer::AllWordMode;
        w.show();
        w.AllWordModePicture.setVisible(true);
    }

    // Lesson 1 of `book` with a recording of 600 s, opened at sentence 1.
    void OpenLesson(std::u16string_view lesson, std::u16string_view book = kPlainBook) {
        WriteLesson(book, 1, lesson);
        AddRecording(book, u"1.mp3");
        Open(content::FindBook(book)->book_node + 1);
    }

    forms::Label& Label(int i) { return w.AllWordTextLabel(i); }
    std::u16string LessonFileText() const {
        const text::LoadedDocument saved = text::LoadDocument(At({u"Book", kPlainBook, u"1.dat"}));
        return saved.ok() ? saved.document.text : u"<unreadable>";
    }

    reading::FullTextView view;
};

// A lesson of `count` one-row sentences "Line k." with a second of recording each, from 1 s on.
inline std::u16string LessonOfLines(int count) {
    std::u16string lesson = u"*";
    for (int k = 1; k <= count; ++k) {
        const std::u16string n = text::FromUtf8(std::to_string(k));
        const std::u16string start = text::FromUtf8(std::to_string(2 * k - 1));
        const std::u16string end = text::FromUtf8(std::to_string(2 * k));
        lesson += u"^Line$line$^ ^" + n + u"$" + n + u"$^.^#第" + n + u"行#" + start + u"#" + end + u"###*";
    }
    return lesson;
}

}  // namespace full_text_test
