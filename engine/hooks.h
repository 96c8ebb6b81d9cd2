#pragma once
// The calls the lesson engine makes into the later subsystems of the trainer: the frame, the
// reading views and the practice views. Each is a hook that does nothing until its subsystem fills
// it, so the engine builds and tests before they land and never includes them.
#include <functional>
#include <utility>

namespace engine {

// A procedure of another subsystem: no arguments, no result; empty does nothing.
class Hook {
public:
    Hook() = default;
    Hook& operator=(std::function<void()> f) {
        f_ = std::move(f);
        return *this;
    }
    void operator()() const {
        if (f_) f_();
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    std::function<void()> f_;
};

struct EngineHooks {
    // --- main window frame ---
    Hook ShowModePage;
    Hook SetModeFocus;

    // --- reading views ---
    Hook ShowEnglishChineseCommand_Click;  // full text: English with Chinese
    Hook OnlyShowEnglishCommand_Click;     // full text: English only
    Hook ShowTextModeCommand_Click;        // full text: prose
    Hook ScrollTextToSentence;
    Hook ScrollFullTextToSentence;
    Hook ArrangeTextToolbar;
    // A whole-text reading of the full-text page that cannot go on: its buttons back to rest.
    Hook EndWholeTextReading;
    // A whole-text reading held by the learner lets go of what it held: the reading before is over.
    Hook DropHeldPause;
    Hook PointChinese;
    Hook PointEnglish;
    Hook PointEnglishChinese;
    Hook VideoReadCommand_Click;
    Hook SetPos;

    // --- practice views and results ---
    Hook SetupFillIn;
    Hook UpdateFillInButtons;
    Hook ArrangeDictationProgress;
    Hook MaskEnglishSentence;
    Hook NextDictationWord;
};

}  // namespace engine
