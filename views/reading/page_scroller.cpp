/*
 * Converts between the page's offset, which runs from 0 down to a negative bottom, and the thumb's
 * place on its track. PlaceThumb derives the thumb from the page and DragThumb the page from the
 * thumb; the steps move the page alone, so PlaceThumb must follow them.
 */
#include "views/reading/page_scroller.h"

#include <algorithm>
#include <cmath>

namespace reading {

forms::Twips PageScroller::ThumbTravel() const { return down.top() - up.top() - thumb.height() - kTrackTop; }

void PageScroller::PlaceThumb() {
    const forms::Twips page_travel = page.height() - frame.height();
    // With a travel of 2000 and a top of -515 this gives 25, not 25.75.
    const double percent = page_travel > 0 ? std::floor(-page.top() * 100 / page_travel) : 0;
    thumb.setTop(percent * ThumbTravel() / 100 + kTrackTop);
}

void PageScroller::KeepWithinTravel() {
    // Capped at 0 for a page shorter than its frame, since std::clamp needs its lower bound not
    // above its upper.
    const forms::Twips bottom = std::min<forms::Twips>(frame.height() - page.height(), 0);
    const forms::Twips offset = std::clamp<forms::Twips>(page.top(), bottom, 0);
    page.setTop(offset == 0 ? 0 : offset);
    const forms::Twips lowest = std::max<forms::Twips>(down.top() - thumb.height(), kTrackTop);
    thumb.setTop(std::clamp<forms::Twips>(thumb.top(), kTrackTop, lowest));
}

void PageScroller::StepUp() { page.setTop(page.top() > -kStep ? 0 : page.top() + kStep); }

void PageScroller::StepDown() {
    const forms::Twips below_frame = page.height() + page.top() - frame.height();
    page.setTop(below_frame >= kStep ? page.top() - kStep : frame.height() - page.height());
}

void PageScroller::DragThumb(forms::Twips grab_y, forms::Twips y) {
    thumb.setTop(thumb.top() - grab_y + y);
    if (thumb.top() < kTrackTop) thumb.setTop(kTrackTop);
    if (thumb.top() + thumb.height() > down.top()) thumb.setTop(down.top() - thumb.height());

    const forms::Twips travel = ThumbTravel();
    // A thumb at 510 on a travel of 1000 gives 25 percent; a page 2000 taller than its frame then
    // goes to -500.
    const double percent = travel > 0 ? std::floor((thumb.top() - kTrackTop) * 100 / travel) : 0;
    const forms::Twips offset = percent * (frame.height() - page.height()) / 100;
    page.setTop(offset == 0 ? 0 : offset);  // never "-0": an offset may be saved as text
}

}  // namespace reading
