#pragma once
// The window's own controls around the mode pages: the off-window holder of hidden working
// controls, the lesson tree, the preview panel above it and the word player. Built first, so the
// pages can lie in its containers. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/tree_view.h"
#include <string>

#include "platform/media/media_player.h"

namespace trainer {

// Makes a player on the host's media services and hands it to the form, placed in `container`.
media::MediaPlayer& AddPlayer(forms::Form& form, std::string name, forms::Control& container, forms::Twips left,
                              forms::Twips top, forms::Twips width, forms::Twips height);

struct MainFrameControls {
    explicit MainFrameControls(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& SoftPicture;  // holder of hidden working controls, above the window's top
    forms::TreeView& TreeView1;
    forms::PictureBox& Picture8;  // backdrop of the preview panel
    forms::PictureBox& Picture6;  // preview panel, cropping its player
    media::MediaPlayer& WindowsMediaPlayer3;  // muted preview of the video books
    media::MediaPlayer& WindowsMediaPlayer2;  // word recordings
};

}  // namespace trainer
