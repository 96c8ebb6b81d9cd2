#pragma once
// The bar's settings dialog (Form2 of mini): the book, the first and last lesson of the reading
// range, the read count, the pause and the two colours. Not modal: the bar reads on while it is
// open. Picks of a book, a read count or a pause act on the bar at once; the range and the colours
// wait for OK. Nothing is written to a file here: the bar saves its state when it closes.
// The bar builds the dialog anew each time it opens it (Bar::ar5_click) and drops it once closed.
#include <optional>
#include <string>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace platform {
class Host;
}

namespace mini {

class Bar;

class SettingsDialog final : public forms::Form {
public:
    SettingsDialog(platform::Host& host, Bar& bar);

    void Form_Load();
    void Combo1_Click();  // book
    void Combo2_Click();  // start lesson
    void Combo5_Click();  // end lesson
    void Combo3_Click();  // read count
    void Combo4_Click();  // pause
    void Command1_Click();  // OK
    void Command2_Click();  // cancel
    void Command3_Click();  // the title's x
    void Picture6_Click();
    void Picture8_Click();
    void Label2_MouseMove(int index);
    void Label2_MouseDown(int index);
    void HidePalette();  // a click on the background or a frame
    void Form_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void Form_MouseMove(int button, int shift, forms::Twips x, forms::Twips y);

    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::Frame& Frame3;
    forms::ComboBox& Combo1;  // books
    forms::ComboBox& Combo2;  // start lesson
    forms::ComboBox& Combo5;  // end lesson
    forms::ComboBox& Combo3;  // read counts
    forms::ComboBox& Combo4;  // pauses
    forms::PictureBox& Picture6;  // background swatch
    forms::PictureBox& Picture8;  // text swatch
    forms::PictureBox& Picture7;  // palette
    forms::ControlArray<forms::Label>& Label2;  // palette cells
    forms::Shape& Shape6;         // hover box
    forms::Button& Command1;
    forms::Button& Command2;
    forms::Button& Command3;

    int PaletteTarget = 1;  // 1: the background swatch; 2: the text swatch
    forms::Twips MouseDownX = 0;
    forms::Twips MouseDownY = 0;

private:
    void Wire();
    void OpenPalette(int target, const forms::PictureBox& swatch);
    // A book typed rather than picked is taken as a pick before OK applies it; false when it
    // cannot be used, and then nothing is applied.
    bool TakeTypedBook();
    // The position of the lesson a list shows: its selection, or the title typed into it (blanks
    // around either aside); nothing for a text that is no lesson of the list.
    static std::optional<int> ListedLesson(const forms::ComboBox& list);
    // A notice over the dialog, which stays open.
    void Refuse(const std::u16string& why);

    Bar& bar_;
};

}  // namespace mini
