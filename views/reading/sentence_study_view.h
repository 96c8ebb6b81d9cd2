#pragma once
// The sentence-study page's own two handlers. Everything else on the page (its words, Chinese line,
// note, buttons and word clicks) is the lesson engine's, and the Chinese switch SenChineseCheck is
// set by the page's menu: the page shows what the switch says whenever the hub fills it.
#include "engine/hooks.h"
#include "window/form1.h"

namespace reading {

class SentenceStudyView {
public:
    explicit SentenceStudyView(trainer::Form1& w);

    void WireEvents();

    // Pops up the page's settings menu; its items act by themselves, nothing follows here.
    void SenModeSetImage_Click();
    // A click on the page outside its controls puts the word card away.
    void SenModePicture_Click();

    // Pops up the menu holder's menu SenModeSet "句子浏览设置" at the pointer.
    engine::Hook PopupSenModeSetMenu;

private:
    trainer::Form1& w;
};

}  // namespace reading
