#include "window/main_frame.h"

#include <memory>

#include "platform/host.h"
#include "platform/media/backend.h"
#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "SoftPicture", .left = 0, .top = -700, .width = 2000, .height = 600},
    {.kind = Kind::TreeView, .name = "TreeView1", .left = 120, .top = 3960, .width = 2655, .height = 4470},
    {.kind = Kind::PictureBox, .name = "Picture8", .left = 105, .top = 1425, .width = 2895, .height = 2340},
    {.kind = Kind::PictureBox, .name = "Picture6", .container = "Picture8", .left = 15, .top = 15, .width = 2865,
     .height = 2310},
};
}  // namespace

media::MediaPlayer& AddPlayer(Form& form, std::string name, Control& container, Twips left, Twips top, Twips width,
                              Twips height) {
    auto player = std::make_unique<media::MediaPlayer>(form.host().media().createPlayer(name));
    auto& added = static_cast<media::MediaPlayer&>(form.adopt(std::move(player), std::move(name), &container));
    added.setLeft(left);
    added.setTop(top);
    added.setWidth(width);
    added.setHeight(height);
    return added;
}

MainFrameControls::MainFrameControls(Form& form)
    : built_(BuildDesign(form, kDesign)),
      SoftPicture(form.get<PictureBox>("SoftPicture")),
      TreeView1(form.get<TreeView>("TreeView1")),
      Picture8(form.get<PictureBox>("Picture8")),
      Picture6(form.get<PictureBox>("Picture6")),
      WindowsMediaPlayer3(AddPlayer(form, "WindowsMediaPlayer3", Picture6, -150, -90, 3215, 2480)),
      WindowsMediaPlayer2(AddPlayer(form, "WindowsMediaPlayer2", SoftPicture, 0, 0, 15, 15)) {
    WindowsMediaPlayer2.setVisible(false);
}

}  // namespace trainer
