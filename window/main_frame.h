#pragma once
// The window's own controls around the mode pages: the off-window holder of hidden working
// controls, the lesson tree, the preview panel above it and the word player. Built first, so the
// pages can lie in its containers. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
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
    forms::ImageList& ImageList1;  // the tree's pictures
    forms::Image& CurrentSelectImage;  // the tab marker: only its Left changes
    forms::Shape& TabShape;            // hidden outline that follows the marker
    forms::ControlArray<forms::Image>& TabImage;   // mode tabs 1 to 9; 4 and 7 share one place
    // 7 covers the video tab; 0 to 6 are the pages' help-line icons, rows of the pages' tables.
    forms::ControlArray<forms::Image>& IconImage;
    // Captions, titles, counters and help lines of every page: the pages add their rows to it.
    forms::ControlArray<forms::Label>& Label1;
    forms::Button& MiniCommand;
    forms::Button& MaxCommand;
    forms::Button& NormalCommand;  // in MaxCommand's place; one of the two is shown
    forms::Button& ExitCommand;
    forms::PictureBox& Picture1;  // strip left of the window buttons
    forms::Label& MiniLabel;      // "迷你": starts the sentence bar
    forms::Label& mailLabel;      // the support e-mail link
    forms::Label& Label2;         // the version line
    // Decoration: item 0 of each is the design's piece; the first maximise adds the copies.
    forms::ControlArray<forms::Image>& FaceImage;
    forms::ControlArray<forms::Image>& Image6;
    forms::ControlArray<forms::Image>& Image5;
    // The word card and the hint box, children of the window so they stand over any page.
    forms::PictureBox& WordPicture;
    forms::Shape& Shape1;  // the card's frame: as wide as the card
    forms::Label& WordEnglishTextLabel;
    forms::Label& WordPronTextLabel;
    forms::Label& WordChineseTextLabel;
    forms::Label& WebWordFindLabel;
    forms::PictureBox& WordCuePicture;
    forms::Label& CueWordTextLabel;
    media::MediaPlayer& WindowsMediaPlayer3;  // muted preview of the video books
    media::MediaPlayer& WindowsMediaPlayer2;  // word recordings
};

}  // namespace trainer
