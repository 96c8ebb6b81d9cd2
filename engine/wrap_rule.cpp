// WrapLabelToWidth: a label keeps the size of its text on one line, or, when that line is wider than
// the limit, takes the limit's width and as many line heights as the rule's formula gives.
#include <cmath>

#include "engine/lesson_engine.h"

namespace engine {

namespace {
constexpr forms::Twips kWrapAllowance = 45;

// The whole number nearest to v, halves to the even one.
long long RoundHalfEven(double v) {
    const double floor = std::floor(v);
    const double fraction = v - floor;
    long long whole = static_cast<long long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}
}  // namespace

void LessonEngine::WrapLabelToWidth(forms::Label& label, forms::Twips limit, forms::Twips line_height) {
    label.setAutoSize(true);
    const forms::Twips one_line = label.width();
    if (one_line <= limit) return;
    // A limit that rounds to nothing leaves no width to wrap into: the label keeps its one line.
    const long long whole_limit = RoundHalfEven(limit);
    if (whole_limit < 1) return;

    const long long lines = RoundHalfEven(one_line + kWrapAllowance) / whole_limit + 1;
    label.setAutoSize(false);
    label.setHeight(static_cast<double>(lines) * line_height);
    label.setWidth(limit);
}

}  // namespace engine
