#pragma once
// The translation page: one row per sentence (English line, Chinese line, speaker icon) on a canvas
// that scrolls inside its window. The cover mode PointMode hides the Chinese lines (1), the English
// lines (2) or both (3) under grey bars; a click on a line of the covered side uncovers or re-covers
// it, and a click on a speaker icon reads its sentence once.
//
// A line's cover state lives in its label alone: covered is the text painted in the template's
// back colour on an opaque ground. The rows are the lesson load's; the cover-mode menu is the menu
// holder's, which this page only pops up.
#include <vector>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "views/reading/page_scroller.h"
#include "window/form1.h"

namespace reading {

class TranslationView {
public:
    TranslationView(trainer::Form1& w, engine::LessonEngine& engine, engine::EngineHooks& hooks,
                    forms::Form& menu_holder);
    TranslationView(const TranslationView&) = delete;
    TranslationView& operator=(const TranslationView&) = delete;

    // Connects the rows, the two buttons, the scroll bar, the canvas and the key sink Combo1.
    void WireEvents();

    // --- cover modes: each covers its side on every row, uncovers the other and sets PointMode ---
    void PointChinese();         // 1: Chinese covered
    void PointEnglish();         // 2: English covered
    void PointEnglishChinese();  // 3: both covered

    // --- rows; i is the sentence of the row ---
    // The Chinese line and its cover band act alike, in cover modes 1 and 3.
    void ChineseTextLabel_MouseDown(int i);
    void ChineseTextLabel_MouseUp(int i);
    // In cover modes 2 and 3; the release also makes the sentence current, without playing it.
    void EnglishTextLabel_MouseDown(int i);
    void EnglishTextLabel_MouseUp(int i);
    // Shows the Chinese in a notice while the full-text page hides its Chinese lines.
    void EnglishTextLabel_DblClick(int i);
    void HornImage_MouseDown(int i);
    void HornImage_MouseUp(int i);

    // "恢复": the rows as the cover mode leaves them, the canvas at its top, the keys to Combo1.
    // Maximise and restore run it too.
    void ResetCommand_Click();
    // "设置": pops up the cover-mode menu, then marks the item of the cover mode now in force.
    void OptionCommand_Click();

    // --- scrolling (translation_scrolling.cpp) ---
    // Brings the current sentence's English line to the middle of the window, within the canvas.
    void ScrollTextToSentence();
    void UpCommand_Click();
    void DownCommand_Click();
    void Combo1_KeyDown(int& keyCode, int shift);
    void MoveImage_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void MoveImage_MouseMove(int button, int shift, forms::Twips x, forms::Twips y);
    void MainPicture_Click();
    void TextPicture_Click();

    // Pops up the menu holder's cover-mode menu YL at the pointer and returns once an item's action
    // has run or the menu was dismissed.
    engine::Hook PopupCoverModeMenu;

private:
    // The cover mode PointMode holds, 1 to 3; 0 for any other text.
    int CoverMode() const;
    // Gives every row the looks cover mode `mode` leaves; no row changes for another value.
    void CoverRows(int mode);
    bool HasRow(int i) const;
    bool ChineseClickable(int i) const;
    bool EnglishClickable(int i) const;
    void SetChineseCovered(int i, bool covered);
    void SetEnglishCovered(int i, bool covered);
    void ToggleChinese(int i);
    void ToggleEnglish(int i);

    // translation_scrolling.cpp: the page's scroll bar.
    PageScroller Scroller();

    trainer::Form1& w;
    engine::LessonEngine& engine;
    engine::EngineHooks& hooks;
    forms::Form& menuHolder;  // its items RS1-RS3 mark the cover mode in force
    // Speaker icons pressed in by a press and not yet let out: a double click's second release
    // comes without a press of its own.
    std::vector<int> pressed_horns_;
};

}  // namespace reading
