// The read-count and pause chosen in the sentence page's menu, on the real host: the real player
// reads the sentence three times with two-second pauses.
#include <gtest/gtest.h>

#include <QAction>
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

    // Each reading as the engine runs it: when it started (the click, then the pause timer's tick
    // that reads again), where the player stood at the watcher's first tick, and when and where the
    // watcher stopped it. Times are the model clock's, which the ticks run on.
    struct Reading {
        forms::Ms start_ms = -1;
        double first_position_s = -1;
        forms::Ms stop_ms = -1;
        double stop_position_s = -1;
    };
    std::vector<Reading> readings;
    forms::Clock& clock = host.clock();
    const auto watch = w.ReadTimer.Tick;
    w.ReadTimer.Tick = [&, watch] {
        const int before = w.CurrentReadCount;
        const double position_s = w.WindowsMediaPlayer1.position_s().value_or(-1);
        if (readings.back().first_position_s < 0) readings.back().first_position_s = position_s;
        watch();
        if (w.CurrentReadCount == before) return;
        readings.back().stop_ms = clock.now();
        readings.back().stop_position_s = w.WindowsMediaPlayer1.position_s().value_or(-1);
    };
    const auto pauseEnd = w.Timer3.Tick;
    w.Timer3.Tick = [&, pauseEnd] {
        const forms::Ms at_ms = clock.now();
        pauseEnd();
        if (w.ReadTimer.enabled()) readings.push_back({at_ms});
    };

    readings.push_back({clock.now()});
    host.dispatch([&] { engine.SenPlayCommand_Click(); });
    ASSERT_TRUE(qttest::runUntil([&] { return w.CurrentReadCount == 3 && !w.ReadTimer.enabled(); }, 30000))
        << "three readings did not happen";
    // The pause after the last reading runs out and reads nothing more: the count is reached.
    ASSERT_TRUE(qttest::runUntil([&] { return !w.Timer3.enabled(); }, 30000));
    EXPECT_EQ(w.CurrentReadCount, 3);
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_NE(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);

    ASSERT_EQ(readings.size(), 3u);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(i);
        // Read from the sentence start (not on from where the last reading stopped), to its end; a
        // busy machine may run the watcher a little late.
        EXPECT_GE(readings[i].first_position_s, kStart_s - 0.05);
        EXPECT_LT(readings[i].first_position_s, kEnd_s - 0.05);
        EXPECT_GT(readings[i].stop_position_s, kEnd_s - 0.05);
        EXPECT_LT(readings[i].stop_position_s, kEnd_s + 0.5);
        if (i > 0) {
            // The pause between two readings: two seconds, never less; a busy machine may run the
            // timer's tick late.
            EXPECT_GE(readings[i].start_ms - readings[i - 1].stop_ms, 2000);
            EXPECT_LE(readings[i].start_ms - readings[i - 1].stop_ms, 3000);
        }
    }
}

}  // namespace
