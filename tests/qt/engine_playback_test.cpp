// The lesson engine on the real host: a sentence of a real recording plays from its start and the
// 10 ms watcher pauses the real player just past its end.
#include <gtest/gtest.h>


#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/qt/qt_host.h"
#include "qt_test_support.h"
#include "text/files.h"
#include "window/form1.h"

namespace {

constexpr std::u16string_view kBook = u"新概念英语第一册";  // own recording per lesson, volume 100

TEST(EnginePlayback, WatcherPausesTheRealPlayerJustPastTheSentenceEnd) {
    qttest::app();
    text::testing::TempFolder folder;
    ASSERT_TRUE(qttest::layOutLesson(folder.path(), kBook, u"*^Hello$hello$^#你好#0.3#1.2###*^Bye$bye$^#再见#1.4#2.5###*",
                                     "sentence.mp3"));

    qthost::QtHost host(u"Sorvane", folder.path());
    trainer::Form1 w(host);
    engine::EngineHooks hooks;
    engine::LessonEngine engine(w, hooks);
    engine.WireEvents();

    host.dispatch([&] {
        w.LessonNodeIndex = 1244;  // lesson 1 of the book
        engine.GetBookAndLesson();
        w.ModeIndex = trainer::SenMode;
        w.SenReadCount = 1;
        w.StartSenIndex = 1;
        engine.LoadLesson();  // shows sentence 1 and reads it once
    });
    ASSERT_EQ(w.BookName, kBook);
    ASSERT_TRUE(w.ReadTimer.enabled()) << "the load did not start a reading";

    ASSERT_TRUE(qttest::runUntil([&] { return !w.ReadTimer.enabled(); }))
        << "the watcher never saw the sentence end";
    const std::optional<double> stopped_at = w.WindowsMediaPlayer1.position_s();
    ASSERT_TRUE(stopped_at.has_value());
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_GT(*stopped_at, 1.2);
    EXPECT_EQ(w.CurrentReadCount, 1);
    // The figure, for the record; the benchmark bench_qt_watcher measures it over many stops.
    ::testing::Test::RecordProperty("overshoot_ms", static_cast<int>((*stopped_at - 1.2) * 1000));
}

}  // namespace
