/*
 * Builds the window's parts and then connects them by storing lambdas in three kinds of place: the
 * events of the window and its controls, the hook tables, and the popup callbacks of the views. An
 * event runs from a control into the part that handles it. A call from the engine, the key map or
 * the menus into a page goes through engineHooks_, frameHooks_ or menuHooks_, so the caller needs
 * no reference to that page. The lambdas refer to parts inside this window, so none may run once
 * those parts are gone. The engine is wired first because later wiring replaces some of its
 * handlers.
 */
#include "frame/main_window.h"

namespace frame {

// The Form1 base is built before the members, so its controls exist when *this is handed to the
// parts. The members are then built in the order the header declares them, whatever the order of
// this list, so a new part goes in the same place in both. Wiring waits for the body, where every
// part exists.
MainWindow::MainWindow(platform::Host& host)
    : trainer::Form1(host),
      holder_(host),
      engine_(*this, engineHooks_),
      menus_(*this, holder_, engine_, engineHooks_, menuHooks_),
      tabs_(*this, frameHooks_),
      settings_(*this, holder_, menus_),
      startUp_({*this, engine_, engineHooks_, frameHooks_, holder_, menus_, tabs_, settings_}),
      keyboardMap_(*this, engine_, frameHooks_),
      windowHandling_(*this, frameHooks_, tabs_),
      reflow_(*this, engine_, engineHooks_, frameHooks_, tabs_),
      layout_(*this, tabs_, reflow_),
      wordCue_(*this, engine_),
      results_(*this, engine_, engineHooks_),
      dictation_(*this, engine_, wordCue_, results_),
      fullText_(*this, engine_, engineHooks_),
      translation_(*this, engine_, engineHooks_, holder_),
      sentenceStudy_(*this),
      video_(*this, engine_, engineHooks_),
      hoverFocus_(*this),
      penView_(*this, engine_),
      recallView_(*this, engine_, wordCue_),
      fillInView_(*this, engine_, holder_),
      voiceView_(*this, engine_) {
    // Has to stay ahead of the video and spelling pages' wiring: both assign sentence-button
    // handlers over the engine's, and the last assignment wins. Run after them, it would put the
    // plain handlers back.
    WireEngine();
    WireModeTabs();
    WireStartUpAndShutDown();
    WireKeyboardMap();
    WireWindowHandling();
    WireWindowLayout();
    WireDictation();
    WireFullText();
    WireTranslationStudyAndVideoPages();
    WireSpellingRecallFillInFollowRead();
    WireMenus();
}

// The engine is built before tabs_ and is given only the window and engineHooks_, so these two
// hooks are its way to the tabs. The tabs in turn are given frameHooks_, which leads on to the
// pages' resets.
void MainWindow::WireEngine() {
    engine_.WireEvents();
    engineHooks_.ShowModePage = [this] { tabs_.ShowModePage(); };
    engineHooks_.SetModeFocus = [this] { tabs_.SetModeFocus(); };
}

// TabImage and Label1 are control arrays: one handler serves a whole array, and the index tells
// which element was clicked.
void MainWindow::WireModeTabs() {
    TabImage.Click = [this](int index) { tabs_.TabImage_Click(index); };
    Label1.Click = [this](int index) { tabs_.TabCaption_Click(index); };
    SetFocusTimer.Tick = [this] { tabs_.SetFocusTimer_Timer(); };
}

// Storing the handlers runs nothing. Form_Load waits until the window is shown, so makeMainWindow
// can still set the caption and all the wiring is complete by then.
void MainWindow::WireStartUpAndShutDown() {
    Load = [this] { startUp_.Form_Load(); };
    Unload = [this] { startUp_.Form_Unload(); };
    WinTimer.Tick = [this] { startUp_.WinTimer_Timer(); };
    ExitCommand.Click = [this] { startUp_.ExitCommand_Click(); };
}

// Ctrl needs all three events: KeyDown sets the held flags and the other two clear them. Without
// Deactivate, CtrlDown would stay true when the key is released in another window.
void MainWindow::WireKeyboardMap() {
    KeyDown = [this](int& keyCode, int shift) { keyboardMap_.Form_KeyDown(keyCode, shift); };
    KeyUp = [this](int& keyCode, int shift) { keyboardMap_.Form_KeyUp(keyCode, shift); };
    Deactivate = [this] { keyboardMap_.Form_Deactivate(); };
}

void MainWindow::WireWindowHandling() {
    // The lambdas below outlive this function, but h is itself a reference, so capturing it by
    // reference binds them to windowHandling_ and not to a local. Turning h into a local copy
    // would leave them dangling.
    WindowHandling& h = windowHandling_;
    MouseDown = [&h](int button, int shift, forms::Twips x, forms::Twips y) { h.Form_MouseDown(button, shift, x, y); };
    MouseMove = [&h](int buttons, int shift, forms::Twips x, forms::Twips y) { h.Form_MouseMove(buttons, shift, x, y); };
    DblClick = [&h] { h.Form_DblClick(); };
    IconImage.MouseDown = [&h](int index, int button, int shift, forms::Twips x, forms::Twips y) {
        h.IconImage_MouseDown(index, button, shift, x, y);
    };
    IconImage.MouseMove = [&h](int index, int buttons, int shift, forms::Twips x, forms::Twips y) {
        h.IconImage_MouseMove(index, buttons, shift, x, y);
    };
    IconImage.DblClick = [&h](int index) { h.IconImage_DblClick(index); };
    FaceImage.DblClick = [&h](int index) { h.FaceImage_DblClick(index); };
    MiniCommand.Click = [&h] { h.MiniCommand_Click(); };
    MiniLabel.MouseDown = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.MiniLabel_MouseDown(button, shift, x, y);
    };
    MiniLabel.MouseUp = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.MiniLabel_MouseUp(button, shift, x, y);
    };
    mailLabel.Click = [&h] { h.mailLabel_Click(); };
    Picture6.MouseUp = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.Picture6_MouseUp(button, shift, x, y);
    };
}

// startUp_ and windowHandling_ are built before layout_ and are not given it, so they reach it
// through the frame hooks. Button and hook run the same method, which keeps one path for each
// command.
void MainWindow::WireWindowLayout() {
    MaxCommand.Click = [this] { layout_.MaxCommand_Click(); };
    NormalCommand.Click = [this] { layout_.NormalCommand_Click(); };
    // The start-up timer's maximise and the window's double clicks.
    frameHooks_.MaxCommand_Click = [this] { layout_.MaxCommand_Click(); };
    frameHooks_.NormalCommand_Click = [this] { layout_.NormalCommand_Click(); };
}

// The key map's route shows how the frame hooks work: F5 in WriteWordMode picks ProgressiveHint,
// which calls hooks.Command2_Click, and the lambda stored here runs dictation_.Command2_Click.
void MainWindow::WireDictation() {
    dictation_.WireEvents();
    results_.WireEvents();
    engineHooks_.NextDictationWord = [this] { dictation_.NextDictationWord(); };
    engineHooks_.ArrangeDictationProgress = [this] { dictation_.ArrangeDictationProgress(); };
    frameHooks_.WriteRestCommand_Click = [this] { dictation_.WriteRestCommand_Click(); };
    frameHooks_.Command2_Click = [this] { dictation_.Command2_Click(); };
    frameHooks_.Command3_Click = [this] { dictation_.Command3_Click(); };
}

void MainWindow::WireSpellingRecallFillInFollowRead() {
    // After the engine's wiring: the spelling page's sentence buttons replace the engine's plain ones.
    penView_.WireEvents();
    recallView_.WireEvents();
    fillInView_.WireEvents();
    voiceView_.WireEvents();
    engineHooks_.MaskEnglishSentence = [this] { penView_.MaskEnglishSentence(); };
    engineHooks_.SetupFillIn = [this] { fillInView_.SetupFillIn(); };
    engineHooks_.UpdateFillInButtons = [this] { fillInView_.UpdateFillInButtons(); };
    frameHooks_.CueEnglishCommand_Click = [this] { penView_.CueEnglishCommand_Click(); };
    frameHooks_.CueChineseCommand_Click = [this] { penView_.CueChineseCommand_Click(); };
    frameHooks_.WordRestCommand_Click = [this] { recallView_.WordRestCommand_Click(); };
    // These four hooks do not look at the button's state. The key map checks it first: Page Down
    // in CurrentWordMode calls this one only while Command1 is enabled.
    frameHooks_.Command1_Click = [this] { fillInView_.Command1_Click(); };
    frameHooks_.Command5_Click = [this] { fillInView_.Command5_Click(); };
    frameHooks_.Command6_Click = [this] { fillInView_.Command6_Click(); };
    frameHooks_.Command9_Click = [this] { fillInView_.Command9_Click(); };
    // F1 and F3 on the fill-in page write a hint caption first and then call this to lay out the
    // row. WireMenus points the menus' own SetCue at the same method.
    frameHooks_.SetCue = [this] { fillInView_.SetCue(); };
}

void MainWindow::WireFullText() {
    fullText_.WireEvents();
    engineHooks_.ShowEnglishChineseCommand_Click = [this] { fullText_.ShowEnglishChineseCommand_Click(); };
    engineHooks_.OnlyShowEnglishCommand_Click = [this] { fullText_.OnlyShowEnglishCommand_Click(); };
    engineHooks_.ShowTextModeCommand_Click = [this] { fullText_.ShowTextModeCommand_Click(); };
    engineHooks_.ScrollFullTextToSentence = [this] { fullText_.ScrollFullTextToSentence(); };
    engineHooks_.ArrangeTextToolbar = [this] { fullText_.ArrangeTextToolbar(); };
    engineHooks_.EndWholeTextReading = [this] { fullText_.EndWholeTextReading(); };
    engineHooks_.DropHeldPause = [this] { fullText_.DropHeldPause(); };
    frameHooks_.EnsureFullTextLaidOut = [this] { fullText_.EnsureLaidOut(); };
    Timer5.Tick = [this] { fullText_.Timer5_Timer(); };
}

void MainWindow::WireTranslationStudyAndVideoPages() {
    // After the engine's wiring: the video page's sentence buttons are its own.
    translation_.WireEvents();
    sentenceStudy_.WireEvents();
    video_.WireEvents();
    hoverFocus_.WireEvents();
    engineHooks_.PointChinese = [this] { translation_.PointChinese(); };
    engineHooks_.PointEnglish = [this] { translation_.PointEnglish(); };
    engineHooks_.PointEnglishChinese = [this] { translation_.PointEnglishChinese(); };
    engineHooks_.ScrollTextToSentence = [this] { translation_.ScrollTextToSentence(); };
    engineHooks_.VideoReadCommand_Click = [this] { video_.VideoReadCommand_Click(); };
    engineHooks_.SetPos = [this] { video_.SetPos(); };
    frameHooks_.ResetCommand_Click = [this] { translation_.ResetCommand_Click(); };
    // The timer is a control of the window, but the work of its tick belongs to video_, just as
    // Timer5 serves fullText_.
    AllReadTimer.Tick = [this] { video_.AllReadTimer_Timer(); };
}

// menus_ is built before fillInView_ and results_, so it reaches them through menuHooks_. The
// popup callbacks join two forms: the menu belongs to holder_, while popupMenu is called on this
// window.
void MainWindow::WireMenus() {
    menus_.WireEvents();
    menuHooks_.SetCue = [this] { fillInView_.SetCue(); };
    menuHooks_.ShowResults = [this] { results_.ShowResults(); };
    // Each page's settings button pops up its own top menu of the holder at the mouse.
    fullText_.PopupAllModeSet = [this] { popupMenu(holder_.AllModeSet); };
    sentenceStudy_.PopupSenModeSetMenu = [this] { popupMenu(holder_.SenModeSet); };
    translation_.PopupCoverModeMenu = [this] { popupMenu(holder_.YL); };
    dictation_.PopupWriteSetMenu = [this] { popupMenu(holder_.WriteSet); };
    penView_.PopupPenModeSet = [this] { popupMenu(holder_.PenModeSet); };
    recallView_.PopupClickSet = [this] { popupMenu(holder_.ClickSet); };
    fillInView_.PopupCurrentWordModeSet = [this] { popupMenu(holder_.CurrentWordModeSet); };
}

}  // namespace frame
