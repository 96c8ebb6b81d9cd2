#pragma once
// The content files the reading pages show or sound: pictures under \Bitmap\ and sound effects
// under \SETTING\Sound\ of the app folder, found without regard to case.
#include <string>
#include <string_view>

#include "window/form1.h"

namespace reading {

// The picture `name` of \Bitmap\; a picture that is missing keeps its path and paints nothing.
std::string BitmapPath(const trainer::Form1& w, std::u16string_view name);

// Plays the sound effect `name` of \SETTING\Sound\ asynchronously; a missing file plays nothing and
// the caller goes on either way.
void PlaySoundEffect(trainer::Form1& w, std::u16string_view name);

}  // namespace reading
