#pragma once
// The primary screen and the mouse pointer, read fresh on each call, in logical pixels.
#include "platform/host.h"

namespace qthost {

// The primary screen's size, logical dots per inch and work area (the screen less the panels).
// Without a screen (none attached yet) the defaults of platform::ScreenInfo.
platform::ScreenInfo primaryScreenInfo();

// The pointer on the virtual desktop. On Wayland it is known only while it is over our windows.
platform::PixelPoint cursorPosition();

}  // namespace qthost
