/*
 * Clicks through the sentence-study page and checks what is shown or hidden: the word card, the
 * page's menu and, with the Chinese switched off, the Chinese line, the note and the no-note
 * picture. Each test opens its own three-sentence lesson in SenMode and acts on it through the
 * host.
 */
#include <gtest/gtest.h>

#include "reading_app.h"

namespace reading_test {
namespace {

TEST(SentenceStudyPage, ClickOnThePagePutsTheWordCardAway) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 3, trainer::SenMode);
    trainer::Form1& w = app.w;
    app.host.click(w.SenModePicture);  // the card hidden already: nothing changes
    EXPECT_FALSE(w.WordPicture.visible());
    app.host.click(w.SenWordLabel(1));
    ASSERT_TRUE(w.WordPicture.visible());
    app.host.click(w.SenModePicture);
    EXPECT_FALSE(w.WordPicture.visible());
}

TEST(SentenceStudyPage, SettingsImagePopsUpThePagesMenu) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 3, trainer::SenMode);
    int popups = 0;
    app.study.PopupSenModeSetMenu = [&] { ++popups; };
    app.host.click(app.w.SenModeSetImage);
    EXPECT_EQ(popups, 1);
}

TEST(SentenceStudyPage, ChineseSwitchOffKeepsChineseNoteAndPlaceholderHiddenOnEverySentence) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 3, trainer::SenMode);
    trainer::Form1& w = app.w;
    // As the menu's switch leaves the page.
    w.SenChineseCheck = 0;
    for (forms::Control* c : {static_cast<forms::Control*>(&w.SenChineseLabel), static_cast<forms::Control*>(&w.SenNoteText),
                              static_cast<forms::Control*>(&w.NoneNotePicture)})
        c->setVisible(false);
    // The lesson opens at sentence 1, so the two moves reach sentences 2 and 3, and each has to
    // leave the three controls hidden.
    for (int move = 0; move < 2; ++move) {
        app.host.click(w.SenNextCommand);  // sentences without a note
        EXPECT_FALSE(w.SenChineseLabel.visible());
        EXPECT_FALSE(w.SenNoteText.visible());
        EXPECT_FALSE(w.NoneNotePicture.visible());
    }
}

}  // namespace
}  // namespace reading_test
