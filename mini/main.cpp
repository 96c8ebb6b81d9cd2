// mini: the always-on-top sentence bar. main() picks the Qt host and opens the bar from the model.
#include <memory>

#include "platform/forms/design.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_program.h"

namespace {

using forms::BackStyle;
using forms::Color;
using forms::Kind;

// Stands in for the bar until it lands: its place and look, one sentence and its close button.
constexpr forms::Design kPlaceholderDesign[] = {
    {.kind = Kind::Label, .name = "Label27", .left = 345, .top = 90, .caption = u"mini",
     .font = {u"新宋体", 9, true}, .foreColor = Color{0x00FFFFFF}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .left = 210, .top = 405, .caption = u"Practice makes perfect.",
     .font = {u"Times New Roman", 14.25}, .foreColor = Color{0x00000000}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label2", .left = 210, .top = 795, .caption = u"熟能生巧。",
     .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Button, .name = "Command17", .index = 0, .left = 5355, .top = -15, .width = 645, .height = 315,
     .caption = u"×", .font = {u"Arial", 9, true}},
};

// The seam where the real bar plugs in: it returns the program's main form.
std::unique_ptr<forms::Form> makeBar(platform::Host& host) {
    auto form = std::make_unique<forms::Form>(host, "Form1");
    form->setCaption(u"mini");
    form->setBorderless(true);
    form->setAlwaysOnTop(true);
    form->setShowInTaskbar(false);
    form->setKeyPreview(true);
    form->setLeft(90);
    form->setTop(60);
    form->setWidth(6000);
    form->setHeight(1230);
    form->setBackColor(Color{0x00C08080});
    form->build(kPlaceholderDesign);
    forms::Form* bar = form.get();
    form->array<forms::Button>("Command17").Click = [bar](int) { bar->unload(); };
    return form;
}

}  // namespace

int main(int argc, char** argv) { return qthost::runProgram(argc, argv, u"mini", makeBar); }
