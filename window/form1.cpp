/*
 * Assembles the main window: the frame and the pages are built on one shared form, then the
 * timers, recorder and sound effects are added, and last the window's own look is set. Afterwards
 * its one job here is to find the page picture for a mode number.
 */
#include "window/form1.h"

#include "platform/host.h"
#include "platform/media/backend.h"

namespace trainer {

namespace {
// The pages build on the form part of the window; a plain *this would also match their copies.
forms::Form& AsForm(Form1& w) { return w; }

// Sets the interval but does not start the timer.
forms::Timer& AddTimer(forms::Form& form, const char* name, forms::Ms interval_ms) {
    forms::Timer& timer = form.addTimer(name);
    timer.setInterval(interval_ms);
    return timer;
}
}  // namespace

// Form must stay the first base, because the page constructors add their controls to it.
// SharedState is not listed, so it is default-initialized after the pages and before the timers.
Form1::Form1(platform::Host& host)
    : forms::Form(host, "Form1"),
      MainFrameControls(AsForm(*this)),
      TranslationPage(AsForm(*this)),
      FullTextPage(AsForm(*this)),
      SentencePage(AsForm(*this)),
      DictationPage(AsForm(*this)),
      VideoPage(AsForm(*this)),
      VoicePage(AsForm(*this)),
      PenPage(AsForm(*this)),
      RecallPage(AsForm(*this)),
      FillInPage(AsForm(*this)),
      ReadTimer(AddTimer(*this, "ReadTimer", 10)),
      Timer3(AddTimer(*this, "Timer3", 10)),
      Timer4(AddTimer(*this, "Timer4", 10)),
      Timer5(AddTimer(*this, "Timer5", 10)),
      Timer6(AddTimer(*this, "Timer6", 10)),
      Timer7(AddTimer(*this, "Timer7", 10)),
      AllReadTimer(AddTimer(*this, "AllReadTimer", 10)),
      Timer1(AddTimer(*this, "Timer1", 10)),
      SetFocusTimer(AddTimer(*this, "SetFocusTimer", 100)),
      WinTimer(AddTimer(*this, "WinTimer", 10)),
      MMControl1(host.media().createRecorder("MMControl1")),
      Sounds(host.media().sound()) {
    setBorderless(true);
    setKeyPreview(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    // The size agrees with the frame's table: ExitCommand ends at 11295 + 705 = 12000, and Image5
    // at 8115 + 435 = 8550.
    setWidth(12000);
    setHeight(8550);
    setBackColor(forms::Color{0x00F5EBE1});
    // The header band behind the tabs and the window's buttons; its right end is FaceImage.
    setPicture("Bitmap\\header.png");
}

forms::PictureBox* Form1::ModePage(int mode) const {
    switch (mode) {
        case AllWordMode: return &AllWordModePicture;
        case SenMode: return &SenModePicture;
        case TextMode: return &TextModePicture;
        case WriteWordMode: return &WriteWordModePicture;
        case VideoMode: return &VideoModePicture;
        case VoiceMode: return &VoiceModePicture;
        case PenMode: return &WriteModePicture;
        case ClickWordMode: return &ClickWordModePicture;
        case CurrentWordMode: return &CurrentWordModePicture;
        // Callers must test for this before using the page.
        default: return nullptr;
    }
}

}  // namespace trainer
