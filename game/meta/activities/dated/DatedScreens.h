#pragma once
// The screens the dated modes refresh or close, when a UI runs at all (the
// logic also runs without one, in tools and tests).

namespace GameFramework {
class UIModule;
}

namespace Tolvane::DatedScreens {

// The running UI module, or nullptr.
GameFramework::UIModule* Running();
void CloseIfOpen(const char* className);

}  // namespace Tolvane::DatedScreens
