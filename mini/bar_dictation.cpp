// The typing dictation: F9 shows the English line and puts the keyboard into the typing box, which
// lies outside the visible strip; Enter compares the letters typed with the letters of the line.
#include <string>
#include <string_view>

#include "mini/bar.h"
#include "platform/host.h"

namespace mini {

namespace {

constexpr std::u16string_view kHintNotice = u"请在“显示英文句子”处于未选中状态时使用此功能（快捷键F9）。";

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::u16string Letters(std::u16string_view text) {
    std::u16string letters;
    for (char16_t c : text)
        if (IsLetter(c)) letters += Lower(c);
    return letters;
}

}  // namespace

void Bar::Command5_Click() {
    if (Check1.value() == 1)
        host().messageBox(kHintNotice, u"Korvalin", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    Label1.setVisible(true);
    Text2.setFocus();
}

void Bar::Text2_KeyPress(int& keyAscii) {
    if (keyAscii != forms::kKeyEnter) {
        PlaySound(u"type.wav");
        return;
    }
    keyAscii = 0;
    const std::u16string expected = Letters(Label1.caption());
    const std::u16string& box = Text2.text();

    // The first typed letter that the line does not have at its place, or the first one too many.
    std::u16string typed;
    int wrong_at = -1;  // 0-based position in the box
    for (std::size_t j = 0; j < box.size(); ++j) {
        if (IsLetter(box[j])) typed += Lower(box[j]);
        if (typed.empty()) continue;
        const std::size_t k = typed.size();
        if (expected.size() < k || expected[k - 1] != typed[k - 1]) {
            wrong_at = static_cast<int>(j);
            break;
        }
    }
    if (wrong_at >= 0) {
        Text2.setSelStart(wrong_at);
        Text2.setSelLength(1);
    } else {
        Text2.setSelStart(static_cast<int>(box.size()));
    }

    if (typed != expected) {
        PlaySound(u"wrong.wav");
        return;
    }
    if (Command1.enabled()) {
        Command1_Click();
    } else {
        host().messageBox(u"已完成！", u"", platform::MessageIcon::None, platform::MessageButtons::Ok);
    }
}

}  // namespace mini
