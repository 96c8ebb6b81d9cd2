// The read-count and pause chosen in the sentence page's menu, on the real host: the real player
// reads the sentence three times with two-second pauses.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <vector>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "menus/form2.h"
#include "menus/settings_menus.h"
#include "platform/qt/qt_host.h"
#include "qt_test_support.h"
#include "text/files.h"
#include "window/form1.h"

namespace {

constexpr std::u16string_view kBook = u"新概念英语第一册";  // own recording per lesson, volume 100
constexpr double kStart_s = 0.3;
constexpr double kEnd_s = 1.2;

// Picks `item` under the submenu `submenu` of the pop-up shown.
qthost::MenuRunner Pick(const QString& submenu, const QString& item) {
    return [=](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->menu() && a->text() == submenu)
                for (QAction* sub : a->menu()->actions())
                    if (sub->text() == item) return sub;
        return nullptr;
    };
}

TEST(MenuPlayback, ThreeReadingsWithTwoSecondPausesOnTheRealPlayer) {
    qttest::app();
    text::testing::TempFolder folder;
    ASSERT_TRUE(qttest::layOutLesson(folder.path(), kBook, u"*^Hello$hello$^#你好#0.3#1.2###*^Bye$bye$^#再见#1.4#2.5###*",
                                     "sentence.mp3"));

    qthost::QtHost host(u"Sorvane", folder.path());
    trainer::Form1 w(host);
    menus::Form2 holder(host);
    engine::EngineHooks hooks;
    engine::LessonEngine engine(w, hooks);
    menus::MenuHooks menu_hooks;
    menus::SettingsMenus settings_menus(w, holder, engine, hooks, menu_hooks);
    engine.WireEvents();
    settings_menus.WireEvents();

    host.dispatch([&] {
        w.LessonNodeIndex = 1244;  // lesson 1 of the book
        engine.GetBookAndLesson();
        w.ModeIndex = trainer::SenMode;
        w.SenReadCount = 0;  // the load reads nothing by itself
        w.Timer3.setInterval(10);
        w.StartSenIndex = 1;
        engine.LoadLesson();
    });
    host.setMenuRunner(Pick(QStringLiteral("朗读次数"), QStringLiteral("3次")));
    host.dispatch([&] { w.popupMenu(holder.SenModeSet); });
    host.setMenuRunner(Pick(QStringLiteral("间隔时间"), QStringLiteral("2秒")));
    host.dispatch([&] { w.popupMenu(holder.SenModeSet); });
    ASSERT_EQ(w.SenReadCount, 3);
    ASSERT_EQ(w.Timer3.interval(), 2000);
    ASSERT_TRUE(holder.menu("SenModeRead3").checked());
    ASSERT_TRUE(holder.menu("SenReadTime2").checked());

    // Each start and stop of the player, with the time and the position the player reports.
    struct Edge {
        bool playing;
        qint64 at_ms;
        double position_s;
    };
    std::vector<Edge> edges;
    QElapsedTimer clock;
    clock.start();
    bool playing = false;
    host.dispatch([&] { engine.SenPlayCommand_Click(); });
    const bool done = qttest::runUntil(
        [&] {
            const bool now = w.WindowsMediaPlayer1.playState() == media::PlayState::Playing;
            if (now != playing) {
                playing = now;
                edges.push_back({now, clock.elapsed(), w.WindowsMediaPlayer1.position_s().value_or(-1)});
            }
            return w.CurrentReadCount == 3 && !w.ReadTimer.enabled();
        },
        20000);
    ASSERT_TRUE(done) << "three readings did not happen";

    std::vector<Edge> starts, stops;
    for (const Edge& e : edges) (e.playing ? starts : stops).push_back(e);
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(stops.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(starts[i].position_s, kStart_s, 0.25);  // read from the sentence start
        EXPECT_GT(stops[i].position_s, kEnd_s - 0.05);       // and to its end
        EXPECT_LT(stops[i].position_s, kEnd_s + 0.3);
        if (i > 0) {
            // The pause between two readings: two seconds, give or take the players' start-up.
            EXPECT_GE(starts[i].at_ms - stops[i - 1].at_ms, 1900);
            EXPECT_LE(starts[i].at_ms - stops[i - 1].at_ms, 2600);
        }
    }
    // Nothing more: the count is reached.
    const int reads = w.CurrentReadCount;
    qttest::runUntil([] { return false; }, 2500);
    EXPECT_EQ(w.CurrentReadCount, reads);
    EXPECT_NE(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
}

}  // namespace
