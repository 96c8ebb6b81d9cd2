#pragma once
// A trainer window with a lesson put in place by hand, as the lesson load leaves it (records,
// count, translation rows, full-text labels with their end markers, timeline markers) and both
// lesson players on one fake recording, so the current sentence, its words, its playback and the
// moves between sentences can be tested without the load.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/lesson_text.h"
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/testing/test_host.h"
#include "platform/text/substr.h"
#include "window/form1.h"

namespace engine_test {

// Sentence times 0.5-1.75, 2-3.25 and 4-5.5 s of a 60 s recording.
inline constexpr std::u16string_view kStation = u"^Where$where$^ ^is$is$^ ^the$the$^ ^station$station$◆^?^#车站在哪里？#0.5#1.75###";
inline constexpr std::u16string_view kHello = u"^Hello$hello$^,^world$world$◆^#你好，世界#2#3.25#a note#1#";
inline constexpr std::u16string_view kTwelve = u"^It's$it's$^ ^12$twelve$^.^#十二点。#4#5.5# #1#tail#x#";

inline constexpr std::u16string_view kRecording = u"lesson.mp3";

class SentenceWindow {
public:
    explicit SentenceWindow(std::initializer_list<std::u16string_view> records = {kStation, kHello, kTwelve},
                            double recording_length_s = 60)
        : w(host), engine(w, hooks) {
        // As start-up does: the word templates take "Arial".
        for (auto* words : {&w.SenWordLabel, &w.ClickWordLabel, &w.CurrentWordSenLabel, &w.WriteWordLabel,
                            &w.VideoWordLabel})
            (*words)(0).setFontName(u"Arial");
        engine.WireEvents();
        SetLesson(records);
        host.fakeMedia().addMedia(std::u16string(kRecording), testing::FakeMediaFile{.length_s = recording_length_s});
        for (media::MediaPlayer* player : {&w.WindowsMediaPlayer1, &w.WindowsMediaPlayer3}) {
            player->setAutoStart(false);
            player->setUrl(std::u16string(kRecording));
        }
    }

    // The records and the rows the lesson load builds from them.
    void SetLesson(std::initializer_list<std::u16string_view> records) {
        w.BasicLabel.assign(1, std::u16string());
        int full_text = 0;
        int i = 0;
        for (std::u16string_view record : records) {
            ++i;
            w.BasicLabel.emplace_back(record);
            w.EnglishTextLabel.load(i).setCaption(content::SentenceDisplayText(record));
            w.ChineseTextLabel.load(i).setCaption(content::SplitRecord(record).chinese);
            w.SenLine.load(i);
            w.Label3.load(i);
            for (const std::u16string& piece : content::CutPieces(record)) {
                w.AllWordTextLabel.load(++full_text).setCaption(std::u16string(content::PieceDisplayText(piece)));
                w.AllWordLine.load(full_text);
            }
            w.AllWordTextLabel.load(++full_text).setCaption(std::u16string(content::SentenceIdentity(record)));
            w.AllWordLine.load(full_text);
        }
        w.SenCountLabel = text::FromUtf8(std::to_string(i));
    }

    void Show(int sentence) {
        w.CurrentSenIndex = sentence;
        engine.ShowCurrentSentence();
    }

    // Sentence `sentence` made current in `mode` and handed to automatic play.
    void PlayIn(int mode, int sentence) {
        w.ModeIndex = mode;
        Show(sentence);
        engine.PlayCurrentSentence();
    }

    testing::TestHost host;
    trainer::Form1 w;
    engine::EngineHooks hooks;
    engine::LessonEngine engine;
};

}  // namespace engine_test
