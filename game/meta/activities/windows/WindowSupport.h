#pragma once
// What the window controls share: the two clocks (the timed treasure counts
// in UTC stamps, the key and box in local ones), the home queue and the open
// screens they look at.

#include <cstdint>
#include <functional>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/home/HomeMenuUICtrl.h"

namespace Tolvane::Windows {

// UTC ms from the time base; replaceable in tests.
std::int64_t UtcNow();
void SetUtcSource(std::function<std::int64_t()> source);
// Local ms from the time base.
std::int64_t LocalNow();

void Queue(HomePopUI type);
void Unqueue(HomePopUI type);
bool Queued(HomePopUI type);
// The home shows its next queued pop-up (when it is open).
void ShowNext();
bool ScreenOpen(const std::string& className);
// The main home, when it is open.
std::shared_ptr<UI::MainMenu::HomeMenuUI> OpenHome();
int HighestLevel();
// The ball line's home is the one shown.
bool AltHomeOpen();
// The picture-puzzle unlock levels of the ball line (its home only).
const std::vector<int>& AltHomeUnlockLevels();
// A window moved: the ball list redraws the item of that level (its home only).
void RefreshAltHomeItem(int level);
// The open homes redraw their box entry, with the timed box's key mark or without.
void RefreshHomeBoxEntries(bool key);
// The pause flag of "GamePause" (true when there is no argument).
bool PausedArg(const std::vector<std::any>& args);

}  // namespace Tolvane::Windows
