#pragma once
// Shared pieces of the page designs: every mode page lies at one place in the window, right of the
// lesson tree and under the tab strip, and is built from its own design table.
#include <span>
#include <string_view>

#include "platform/forms/design.h"
#include "platform/forms/form.h"

namespace trainer {

inline constexpr forms::Twips kPageLeft = 2895;
inline constexpr forms::Twips kPageTop = 1425;
inline constexpr forms::Twips kPageWidth = 9085;
inline constexpr forms::Twips kPageHeight = 6720;

// A button of the row along a page's top that sentence study and the practice pages share:
// 1200 × 375 at Top 45, each column 1230 right of the one before, from Left 75.
constexpr forms::Design TopRowButton(std::string_view name, std::string_view page, int column,
                                     std::u16string_view caption, std::u16string_view tool_tip) {
    return {.kind = forms::Kind::Button, .name = name, .container = page, .left = 75.0 + 1230.0 * column, .top = 45,
            .width = 1200, .height = 375, .caption = caption, .toolTip = tool_tip};
}

// The white working area of sentence study and the practice pages, framed in the page colour's
// darker tone; `index` -1 for a single shape.
constexpr forms::Design SentenceArea(std::string_view name, int index, std::string_view page) {
    return {.kind = forms::Kind::Shape, .name = name, .index = index, .container = page, .left = 75, .top = 465,
            .width = 8885, .height = 5750, .backColor = forms::Color{0x00FFFFFF},
            .borderColor = forms::Color{0x00D2BAA3}, .backStyle = forms::BackStyle::Opaque};
}

// Builds a page's table into the form; returns true so a page struct can build in its first
// member's initialiser, before it binds its references.
inline bool BuildDesign(forms::Form& form, std::span<const forms::Design> rows) {
    form.build(rows);
    return true;
}

}  // namespace trainer
