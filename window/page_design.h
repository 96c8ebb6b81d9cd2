#pragma once
// Shared pieces of the page designs: every mode page lies at one place in the window, right of the
// lesson tree and under the tab strip, and is built from its own design table.
#include <span>

#include "platform/forms/design.h"
#include "platform/forms/form.h"

namespace trainer {

inline constexpr forms::Twips kPageLeft = 2895;
inline constexpr forms::Twips kPageTop = 1425;
inline constexpr forms::Twips kPageWidth = 9085;
inline constexpr forms::Twips kPageHeight = 6720;

// Builds a page's table into the form; returns true so a page struct can build in its first
// member's initialiser, before it binds its references.
inline bool BuildDesign(forms::Form& form, std::span<const forms::Design> rows) {
    form.build(rows);
    return true;
}

}  // namespace trainer
