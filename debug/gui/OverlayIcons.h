#pragma once
// The overlay's own pictures (the log viewer's toolbar and type icons), drawn
// at start into the GUI's atlas so they stay sharp at the size they show.

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

// The names the log viewer asks for ("clearImage", "errorImage", ...).
const std::vector<std::string>& OverlayIconNames();

// Paints the named picture into a square of `side` pixels of an RGBA8 image
// (top row first, `stride` bytes a row). False for a name it does not know.
bool PaintOverlayIcon(const std::string& name, int side, std::uint8_t* rgba, int stride);

}  // namespace GameFramework
