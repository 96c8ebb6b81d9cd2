#pragma once
// The practice pages' sound effects: the short WAV files under \SETTING\Sound\ of the app folder.
#include <string_view>

#include "window/form1.h"

namespace practice {

// Plays \SETTING\Sound\<file_name> asynchronously, cutting off the sound playing. The file is found
// without regard to case; a missing one plays nothing, and the pages go on as if it had played.
void PlayPageSound(trainer::Form1& w, std::u16string_view file_name);

}  // namespace practice
