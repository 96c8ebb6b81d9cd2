#pragma once
// The full-text page (mode 1): the whole lesson as clickable word labels on a page that scrolls in
// a frame, in three layouts; reading it aloud sentence by sentence; word clicks that play a
// sentence, show the word card and mark key words; the page's own scroll bar and key sink.
//
// The engine builds the labels when a lesson loads and calls the layouts, the re-centring and the
// toolbar through its hooks; this class only places, shows and answers them. A layout asked for
// while the page is hidden waits, with the re-centring and toolbar asked after it, until the page
// shows or something reads its geometry (EnsureLaidOut): measuring every word of a lesson is the
// costliest part of opening one, and most lessons are read on another page. It does not open the
// settings menu itself: the frame fills PopupAllModeSet with the menu holder's pop-up.
#include <optional>
#include <string_view>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/forms/types.h"
#include "views/reading/page_scroller.h"
#include "window/form1.h"

namespace reading {

// The read button's caption is the one record of whether the whole text is being read.
inline constexpr std::u16string_view kStartReadingCaption = u"全文朗读";
inline constexpr std::u16string_view kStopReadingCaption = u"停止朗读";
inline constexpr std::u16string_view kPauseReadingCaption = u"暂停朗读";
inline constexpr std::u16string_view kResumeReadingCaption = u"继续朗读";

// An end marker: the hidden label after a sentence's pieces, captioned from its record's first "#".
bool IsEndMarker(const forms::Label& label);

class FullTextView {
public:
    FullTextView(trainer::Form1& w, engine::LessonEngine& engine, engine::EngineHooks& hooks);
    FullTextView(const FullTextView&) = delete;
    FullTextView& operator=(const FullTextView&) = delete;

    // Connects the page's controls to the handlers below. Timer5 is the window's: the frame wires
    // its tick to Timer5_Timer.
    void WireEvents();

    // Pops up the menu holder's "全文模式设置" at the mouse.
    engine::Hook PopupAllModeSet;

    // --- full_text_layouts.cpp ---
    // The three layouts: each puts the page at the top of the frame and places every label; the
    // caller shows or hides the scroll bar and re-centres the page afterwards.
    void ShowEnglishChineseCommand_Click();
    void OnlyShowEnglishCommand_Click();
    void ShowTextModeCommand_Click();
    void AllChineseCheckLabel_Click();
    // Places the toolbars of the full-text and translation pages by whether the full-text thumb shows.
    void ArrangeTextToolbar();
    // Runs the layout, with its scroll bar, re-centring and toolbar, that waits for the page to show;
    // nothing when none waits. The page's showing and every reader of its geometry call it first.
    void EnsureLaidOut();

    // --- full_text_reading.cpp ---
    void AllReadCommand_Click();
    void PauseReadCommand_Click();
    // The reading buttons back to rest ("全文朗读", "暂停朗读" disabled), nothing held.
    void EndWholeTextReading();
    // A reading started or a move during a held pause: the pause is over, and what it held (the
    // pause before the next reading) is let go.
    void DropHeldPause();
    void AllVoiceImage_Click(int index);
    void Timer5_Timer();
    // Centres the page on the current sentence, within the page's travel.
    void ScrollFullTextToSentence();

    // --- full_text_words.cpp ---
    void AllWordTextLabel_MouseUp(int index, int button, int shift, forms::Twips x, forms::Twips y);
    void AllWordTextLabel_DblClick(int index);

    // --- full_text_scrolling.cpp ---
    void AllWordUpCommand_Click();
    void AllWordDownCommand_Click();
    void Combo2_KeyDown(int& keyCode, int shift);
    void AllWordMoveImage_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void AllWordMoveImage_MouseMove(int button, int shift, forms::Twips x, forms::Twips y);
    void AllWordMainPicture_Click();
    void AllWordTextPicture_Click();
    void AllWordModePicture_Click();
    void AllSetImage_Click();

private:
    enum class Layout { EnglishChinese, EnglishOnly, Prose };
    void LayOut(Layout layout);
    // The layout now on a page that shows, or when it shows: a later layout replaces a waiting one.
    void RequestLayout(Layout layout);
    // A layout waits and the page is hidden: what depends on the layout waits too.
    bool LayoutWaits() const;
    void ScrollToLabel(int anchor);
    void PlaceToolbar();
    // The layout the Chinese switch and the book call for.
    void ApplyLayoutChoice();
    void ShowScrollBar();

    // Plays the current sentence from its start and arms the watcher; the reading count is kept.
    void PlayCurrentSentence();
    // Makes `sentence` current on every page and points the fill-in at it.
    void MakeCurrent(int sentence);
    // The sentence a label belongs to, or 0 for the template or an index the lesson does not have.
    int SentenceOfLabel(int index) const;
    void ToggleKeyWord(forms::Label& label);
    bool Reading() const;
    void ScrollBothPagesToTop();

    // The page's scroll bar, shared in kind with the translation page.
    PageScroller Scroller();

    trainer::Form1& w;
    engine::LessonEngine& engine_;
    engine::EngineHooks& hooks_;
    // What the pause button held, to be given back exactly on resume.
    struct HeldReading {
        bool playing = false;      // the players were playing
        bool watcher = false;      // the end-of-sentence watcher was on
        bool pause_timer = false;  // a pause between two readings was running
    };
    HeldReading held_;
    // What waits for the page to show, run in this order: the layout and its scroll bar (every caller
    // shows or hides the scroll bar right after a layout), the re-centring on the label the current
    // sentence had then, the toolbar. Only the layout is ever waiting alone.
    struct Waiting {
        std::optional<Layout> layout;
        std::optional<int> scroll_anchor;
        bool toolbar = false;
    };
    Waiting waiting_;
};

}  // namespace reading
