#pragma once
// A trainer window with a lesson loaded from a temporary app folder and the free-spelling, recall,
// fill-in and follow-read pages wired to it as the frame wires them (engine hooks, menu marks,
// the shared cue box), for tests that drive those pages through their controls.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lesson_app.h"
#include "views/practice/fill_in_view.h"
#include "views/practice/pen_view.h"
#include "views/practice/recall_view.h"
#include "views/practice/voice_view.h"
#include "views/practice/word_cue.h"
#include "menus/form2.h"

namespace practice_test {

using engine_test::kPlainBook;
inline constexpr int kPlainLesson1 = 81;

// Key words: "station" (sentence 1, piece 7); none in sentence 2; "fed", looked up as "feed", and
// "cats", looked up as "cat" (sentence 3, pieces 3 and 5).
inline constexpr std::u16string_view kKeyWordLesson =
    u"*^Where$where$^ ^is$is$^ ^the$the$^ ^station$station$◆^?^#车站在哪里？#0.5#1.75###"
    u"*^Hi$hi$^#你好#2#3.25###"
    u"*^We$we$^ ^fed$feed$◆^ ^cats$cat$◆^.^#我们喂了猫#4#5.5###*";

inline constexpr std::u16string_view kDictionary =
    u"$where[weə]adv. 哪里$station[ˈsteɪʃn]n. 车站$feed[fiːd]v. 喂$cat[kæt]n. 猫$we[wiː]pron. 我们$";

class WordPagesApp {
public:
    explicit WordPagesApp(std::u16string_view lesson = kKeyWordLesson)
        : w(app.w), cue(w, app.engine), pen(w, app.engine), recall(w, app.engine, cue),
          fill_in(w, app.engine, holder), voice(w, app.engine) {
        app.Write({u"lib.dll"}, kDictionary);
        app.WriteLesson(kPlainBook, 1, lesson);
        recording = app.AddRecording(kPlainBook, u"1.mp3");
        // As start-up does: the word templates take "Arial".
        for (auto* words : {&w.SenWordLabel, &w.ClickWordLabel, &w.CurrentWordSenLabel, &w.WriteWordLabel})
            (*words)(0).setFontName(u"Arial");
        app.engine.WireEvents();
        app.engine.LoadWordLibrary();
        pen.WireEvents();
        recall.WireEvents();
        fill_in.WireEvents();
        voice.WireEvents();
        app.hooks.MaskEnglishSentence = [this] { pen.MaskEnglishSentence(); };
        app.hooks.SetupFillIn = [this] { fill_in.SetupFillIn(); };
        app.hooks.UpdateFillInButtons = [this] { fill_in.UpdateFillInButtons(); };
        w.show();
    }

    // Opens lesson 1 at `sentence` with the page of `mode` shown.
    void Open(int mode, int sentence = 1) {
        w.ModeIndex = mode;
        for (int m = trainer::AllWordMode; m <= trainer::CurrentWordMode; ++m) w.ModePage(m)->setVisible(m == mode);
        app.Open(kPlainLesson1, sentence);
    }

    // The sound effects asked for so far, by file name, missing files included.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const testing::MediaOp& op : app.host.fakeMedia().log())
            if (op.device == "sound") names.push_back(std::filesystem::path(op.arg).filename().string());
        return names;
    }

    // The lesson player's operations from now on.
    std::size_t MarkMainPlayer() { return app.host.fakeMedia().ops("WindowsMediaPlayer1").size(); }
    std::vector<std::string> MainPlayerOpsSince(std::size_t mark) {
        const std::vector<std::string> ops = app.host.fakeMedia().ops("WindowsMediaPlayer1");
        return {ops.begin() + static_cast<std::ptrdiff_t>(mark), ops.end()};
    }

    engine_test::LessonApp app;
    trainer::Form1& w;
    menus::Form2 holder{app.host};  // the menu holder, whose marks are the fill-in hints
    practice::WordCue cue;
    practice::PenView pen;
    practice::RecallView recall;
    practice::FillInView fill_in;
    practice::VoiceView voice;
    std::u16string recording;
};

}  // namespace practice_test
