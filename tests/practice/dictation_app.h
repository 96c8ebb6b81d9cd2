#pragma once
// A trainer window on a temporary app folder with the lesson engine, the dictation test, the word
// hints and the results panel wired as the frame wires them, the sound effects in place, and a
// lesson of the plain book open in the dictation test.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lesson_app.h"
#include "platform/text/document.h"
#include "views/practice/dictation_view.h"
#include "views/practice/results_panel.h"
#include "views/practice/word_cue.h"

namespace practice_test {

using engine_test::kPlainBook;

// Sentence 1: two words to type around a blank and a full stop, with a note. Sentence 2: one word
// and "!". Sentence 3: passed before, with a Tail holding a further "#".
inline constexpr std::u16string_view kGoodMorning = u"^Good$good$^ ^morning$morning$^.^#早上好#0#1#note one##";
inline constexpr std::u16string_view kHi = u"^Hi$hi$^!^#你好#1#2###";
inline constexpr std::u16string_view kYesDone = u"^Yes$yes$^#是#2#3##1#tail#x#";
inline constexpr std::u16string_view kNo = u"^No$no$^#不#3#4###";
inline constexpr std::u16string_view kNumbersOnly = u"^12^.^#十二#3#4###";

inline std::u16string LessonOf(std::initializer_list<std::u16string_view> records) {
    std::u16string text = u"*";
    for (std::u16string_view r : records) text += std::u16string(r) + u"*";
    return text;
}

class DictationApp : public engine_test::LessonApp {
public:
    DictationApp() : cue(w, engine), results(w, engine, hooks), dictation(w, engine, cue, results) {
        engine.WireEvents();
        dictation.WireEvents();
        results.WireEvents();
        hooks.NextDictationWord = [this] { dictation.NextDictationWord(); };
        hooks.ArrangeDictationProgress = [this] { dictation.ArrangeDictationProgress(); };
        // As the frame shows a page: the dictation test covers its sentence again.
        hooks.ShowModePage = [this] {
            w.WriteWordModePicture.setVisible(w.ModeIndex == trainer::WriteWordMode);
            if (w.ModeIndex == trainer::WriteWordMode) dictation.WriteRestCommand_Click();
        };
        for (std::u16string_view sound : {u"type.wav", u"wrong.wav"}) {
            Write({u"SETTING", u"Sound", sound}, u"wave");
            host.fakeMedia().addMedia(text::FromUtf8(At({u"SETTING", u"Sound", sound}).string()),
                                      testing::FakeMediaFile{.length_s = 0.05});
        }
        w.WordLibText = u"$good[gʊd]好的$morning[ˈmɔːnɪŋ]早上$hi[haɪ]你好$";
        w.ModeIndex = trainer::WriteWordMode;
        w.show();
        // Lessons "Unit 1" to "Unit 12" of the plain book; its other books' lists are missing.
        BuildTree(kPlainBook, 12);
    }

    // Lesson `n` of the plain book open at `start`, in the dictation test; notices from before are dropped.
    void OpenLesson(int n, int start = 1) {
        Open(80 + n, start);
        notices_seen_ = host.messageBoxes().size();
    }

    void Type(std::u16string_view typed) {
        if (!w.WriteWordText.hasFocus()) w.WriteWordText.setFocus();
        host.typeText(w, typed);
    }

    // The notices shown since the lesson opened (or since the last call).
    std::vector<testing::MessageBoxCall> NewNotices() {
        const auto& all = host.messageBoxes();
        std::vector<testing::MessageBoxCall> out(all.begin() + static_cast<std::ptrdiff_t>(notices_seen_), all.end());
        notices_seen_ = all.size();
        return out;
    }

    // The file names of the sound effects played, in order.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const testing::MediaOp& op : host.fakeMedia().log())
            if (op.device == "sound" && op.op == "play") out.push_back(std::filesystem::path(op.arg).filename().string());
        return out;
    }

    std::u16string FileText(std::initializer_list<std::u16string_view> names) const {
        return text::LoadDocument(At(names)).document.text;
    }
    std::u16string LessonFile(int n) const {
        return FileText({u"Book", kPlainBook, text::FromUtf8(std::to_string(n) + ".dat")});
    }
    std::u16string ResultsFile() const {
        return FileText({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"});
    }

    practice::WordCue cue;
    practice::ResultsPanel results;
    practice::DictationView dictation;

private:
    std::size_t notices_seen_ = 0;
};

}  // namespace practice_test
