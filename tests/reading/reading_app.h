#pragma once
// The trainer window with its lesson engine and the translation, sentence-study and video pages
// wired as the trainer wires them, on a temporary app folder with the two click sounds. Lessons
// are made of numbered sentences: sentence i is "Line i." with Chinese "第i句", read from i to
// i + 0.8 s of a 600 s recording.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/book_table.h"
#include "content/relative_path.h"
#include "engine/lesson_app.h"
#include "views/reading/hover_focus.h"
#include "views/reading/sentence_study_view.h"
#include "views/reading/translation_view.h"
#include "views/reading/video_view.h"
#include "menus/form2.h"

namespace reading_test {

using engine_test::kPlainBook;  // nodes 81..140
using engine_test::kVideoBook;  // nodes 2..79
inline constexpr int kPlainLesson1 = 81;
inline constexpr int kVideoLesson1 = 2;

inline double SentenceStart(int i) { return i; }
inline double SentenceEnd(int i) { return i + 0.8; }

// A lesson of `count` sentences: "^Line$line$^ ^i^.^#第i句#<i>#<i + 0.8>###".
inline std::u16string NumberedLesson(int count) {
    std::u16string lesson = u"*";
    for (int i = 1; i <= count; ++i) {
        const std::u16string n = content::DecimalText(i);
        lesson += u"^Line$line$^ ^" + n + u"^.^#第" + n + u"句#" + n + u"#" + n + u".8###*";
    }
    return lesson;
}

class ReadingApp : public engine_test::LessonApp {
public:
    ReadingApp() : translation(w, engine, hooks, holder), study(w), video(w, engine, hooks), hover(w) {
        engine.WireEvents();
        translation.WireEvents();
        study.WireEvents();
        video.WireEvents();
        hover.WireEvents();
        hooks.PointChinese = [this] { translation.PointChinese(); };
        hooks.PointEnglish = [this] { translation.PointEnglish(); };
        hooks.PointEnglishChinese = [this] { translation.PointEnglishChinese(); };
        hooks.ScrollTextToSentence = [this] { translation.ScrollTextToSentence(); };
        hooks.VideoReadCommand_Click = [this] { video.VideoReadCommand_Click(); };
        hooks.SetPos = [this] { video.SetPos(); };
        w.AllReadTimer.Tick = [this] { video.AllReadTimer_Timer(); };
        // The frame's part, as far as these pages need it: the page of the mode shown, the others hidden.
        hooks.ShowModePage = [this] {
            for (int mode = 1; mode <= 9; ++mode)
                if (forms::PictureBox* page = w.ModePage(mode)) page->setVisible(mode == w.ModeIndex);
        };
        for (std::u16string_view sound : {u"MouDown.wav", u"MouUp.wav"}) AddSound(sound);
        w.show();  // so the key sinks can take the focus
    }

    // Opens lesson 1 of `book` (its list, file and recording laid out) in `mode` at sentence `start`.
    void OpenLesson(std::u16string_view book, int sentences, int mode, int start = 1) {
        OpenLessonText(book, NumberedLesson(sentences), mode, start);
    }
    void OpenLessonText(std::u16string_view book, std::u16string_view lesson, int mode, int start = 1,
                        double recording_s = 600) {
        WriteLesson(book, 1, lesson);
        const bool has_video = content::IsVideoBook(book);
        recording = AddRecording(book, has_video ? u"1.wmv" : u"1.mp3", has_video);
        host.fakeMedia().addMedia(recording, testing::FakeMediaFile{.length_s = recording_s, .has_video = has_video});
        BuildTree(book, 3);
        w.ModeIndex = mode;
        Open(book == kVideoBook ? kVideoLesson1 : kPlainLesson1, start);
    }

    // The sound effects played so far, by file name ("MouDown.wav").
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const testing::MediaOp& op : host.fakeMedia().log())
            if (op.device == "sound") names.push_back(std::filesystem::path(op.arg).filename().string());
        return names;
    }

    void AddSound(std::u16string_view name) {
        const std::filesystem::path p = At({u"SETTING", u"Sound", name});
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, "RIFF");
        host.fakeMedia().addMedia(text::FromUtf8(p.string()), testing::FakeMediaFile{.length_s = 0.05});
    }

    std::u16string recording;
    menus::Form2 holder{host};  // the menu holder, for the cover-mode marks
    reading::TranslationView translation;
    reading::SentenceStudyView study;
    reading::VideoView video;
    reading::HoverFocus hover;
};

}  // namespace reading_test
