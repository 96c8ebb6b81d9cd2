#pragma once
// The lesson's dictation progress on the dictation page, "done / total" with its bar, and the
// small steps the dictation test, the results panel and the clearing of results share.
#include <string>
#include <string_view>

#include "window/form1.h"

namespace practice {

// The progress box follows the width of its caption and stays right-aligned in the page.
void ArrangeDictationProgress(trainer::Form1& w);

// Label1(27) from WriteCountLabel and SenCountLabel, the box arranged and the bar slid in by the
// done share (empty for a lesson without sentences).
void ShowDictationProgress(trainer::Form1& w);

// WriteCountLabel = the records whose DoneFlag is exactly "1", then ShowDictationProgress.
void RecountDictationProgress(trainer::Form1& w);

// A counter or score kept as decimal text: read as a number, changed by `delta`, written back.
void AddToCount(std::u16string& counter, double delta);

// A decimal text read as a number, as the counters and the pass mark are read; 0 when none.
double CountValue(std::u16string_view counter);

}  // namespace practice
