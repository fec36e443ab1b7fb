#pragma once

namespace Tolvane {

// Registers the video buttons under their layout type names, replacing the
// plain stand-in button of the UI framework.
void RegisterVideoBtnTypes();

}  // namespace Tolvane
