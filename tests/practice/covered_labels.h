#pragma once
// The sentence's words and marks a typing box hides from the learner.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

namespace practice_test {

// The captions of the labels in `words` that the learner can see (`seen`) and whose rectangle
// the box's rectangle overlaps.
inline std::vector<std::u16string> LabelsUnderBox(const forms::TextBox& box, const forms::ControlArray<forms::Label>& words,
                                                  const std::function<bool(const forms::Label&)>& seen) {
    std::vector<std::u16string> covered;
    for (int k = 1; k <= words.ubound(); ++k) {
        if (!words.exists(k)) continue;
        const forms::Label& label = words(k);
        const bool overlaps = label.left() < box.left() + box.width() && box.left() < label.left() + label.width() &&
                              label.top() < box.top() + box.height() && box.top() < label.top() + label.height();
        if (overlaps && seen(label)) covered.push_back(label.caption());
    }
    return covered;
}

}  // namespace practice_test
