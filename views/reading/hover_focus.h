#pragma once
// The hover focus of the two reading pages and the lesson tree: when the mouse comes into one of
// these areas from another, its first four moves give the keyboard focus to that area's key sink
// (Combo1 on the translation page, Combo2 on the full-text page) or to the tree, so the arrow keys
// act where the learner looks; after that the area stops taking the focus. A page's count starts
// again only after a move over the tree, and the tree's only after a move over a page.
#include "window/form1.h"

namespace reading {

class HoverFocus {
public:
    explicit HoverFocus(trainer::Form1& w);

    // Connects the mouse moves of the five areas.
    void WireEvents();

    void MainPicture_MouseMove();
    void TextModePicture_MouseMove();
    void AllWordMainPicture_MouseMove();
    void AllWordModePicture_MouseMove();
    void TreeView1_MouseMove();

    // Moves counted since the last reset, in memory only.
    int TextMoveCount = 0;
    int AllWordMoveCount = 0;
    int TreeMoveCount = 0;

private:
    // Counts one move and focuses `target` while the count is below five.
    static void Count(int& count, forms::Control& target);
    void HideTip();

    trainer::Form1& w;
};

}  // namespace reading
