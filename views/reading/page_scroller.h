#pragma once
// The scroll mechanism the two scrolling reading pages share, each with its own controls: a page
// that scrolls inside a frame by its Top (0 at the top, frame height - page height at the bottom),
// steps of 500 twips, and a thumb on a track that starts at 255 twips. It moves the page and the
// thumb only; focus and when to scroll stay with the page.
#include "platform/forms/controls.h"

namespace reading {

struct PageScroller {
    static constexpr forms::Twips kTrackTop = 255;  // the thumb's top at offset 0
    static constexpr forms::Twips kStep = 500;

    forms::PictureBox& frame;
    forms::PictureBox& page;
    forms::Image& thumb;
    forms::Button& up;
    forms::Button& down;

    // How far the thumb's top can move below the track's top.
    forms::Twips ThumbTravel() const;
    // The thumb rule: the thumb stands at the whole percent of the page's travel scrolled so far; a
    // page that fits its frame has no travel and its thumb stays at the top.
    void PlaceThumb();
    // The page's offset and the thumb put back within their travel, as every scroll leaves them:
    // for offsets and thumbs that come from outside, such as the settings file.
    void KeepWithinTravel();
    // One step towards the top, or to the top when less than a step is left.
    void StepUp();
    // One step down where at least a step of page lies below the frame, else to the bottom.
    void StepDown();
    // A move of the thumb dragged by the point `grab_y` below its top, now at `y` (both relative to
    // the thumb as it stood): the thumb stays on its track and the page follows in whole percents.
    void DragThumb(forms::Twips grab_y, forms::Twips y);
};

}  // namespace reading
