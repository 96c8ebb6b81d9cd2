/*
 * Builds a Form1 on a TestHost and checks its starting state: the place and identity of its mode
 * pages, its timers and its media players.
 */
#include "window/form1.h"

#include <gtest/gtest.h>

#include "platform/testing/test_host.h"

namespace {

TEST(Form1, EveryModeHasItsOwnPageAtTheDesignPlace) {
    testing::TestHost host;
    // host is declared first so that it outlives the form.
    trainer::Form1 w(host);
    for (int mode = 1; mode <= 9; ++mode) {
        SCOPED_TRACE(mode);
        forms::PictureBox* page = w.ModePage(mode);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->left(), 2895);
        EXPECT_EQ(page->top(), 1425);
        // Comparing with the lower modes only still covers every pair once.
        for (int other = 1; other < mode; ++other) EXPECT_NE(page, w.ModePage(other));
    }
    // 0 and 10 lie just outside the valid modes 1 to 9 and give null.
    EXPECT_EQ(w.ModePage(0), nullptr);
    EXPECT_EQ(w.ModePage(10), nullptr);
}

TEST(Form1, TimersStartDisabledAndPlayersAreNamedForTheMediaLog) {
    testing::TestHost host;
    trainer::Form1 w(host);
    for (forms::Timer* t : {&w.ReadTimer, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.AllReadTimer,
                            &w.Timer1, &w.SetFocusTimer, &w.WinTimer})
        EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_EQ(w.SetFocusTimer.interval(), 100);
    EXPECT_EQ(w.WindowsMediaPlayer3.name(), "WindowsMediaPlayer3");
    EXPECT_EQ(w.WindowsMediaPlayer3.container(), &w.Picture6);
    EXPECT_FALSE(w.WindowsMediaPlayer2.visible());
}

}  // namespace
