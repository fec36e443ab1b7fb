#pragma once
// The testers' cheat window on the overlay's object: coins, boosters, levels,
// two board tunings, the online-time reward's stages, the limited-time chapter
// activity's dates and chapters, and the race opponents' progress. Its hooks act only while
// the overlay is in test mode.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "debug/core/DebuggerSystem.h"
#include "engine/core/Behaviour.h"

namespace Tolvane {

class GMWindow : public engine::Behaviour, public GameFramework::IOverlayGui {
 public:
  // The test function "打开全屏GM": the full window closes, the cheat window shows.
  static GMWindow* Open();
  void OnOverlayGUI() override;
  void Close();

  bool ShowGM = false;
  std::vector<int> raceProgress;  // one slider value per race participant
  std::string coinText = "100";
  int gotoLevel = 0;
  std::string propNumText = "1";
  std::string bannerMultipleText = "1";
  std::string preTimeText, startTimeText, endTimeText;
  std::string chapterIdsText;
  std::string onlineStageText;
  std::string onlineSecondsText = "0";
  // The dragon-year period as the online parameter writes it: "2027/1/28_2027/2/20".
  std::string dragonPeriodText;
  // That text of a period; empty while the activity has no dates (all zero).
  static std::string DragonPeriodText(const std::array<int, 3>& start, const std::array<int, 3>& end);

  // "年-月-日-时-分-秒": six integers forming a calendar date and a time of
  // day; anything else leaves the activity's date as it is.
  static std::optional<std::chrono::sys_seconds> ParseActivityTime(const std::string& text);
  // The first stageCount numbers of a ";"-joined stage text; extras are
  // logged and dropped.
  static std::string StageTimesFor(const std::string& text, size_t stageCount);
  // The slider values follow the race's participants, however many.
  void SizeRaceProgress(size_t participants) { raceProgress.resize(participants, 0); }
  // Whether the cheats may act (the overlay is on).
  static bool InTestMode();

 private:
  void DrawContent();
  void DrawStickTip();
  void DrawDragonPeriod();
  static void UnlockAllSkins();
  void DrawBoosters();
  void DrawOnlineReward();
  void DrawChapterActivity();
  void SetChapterActivity();
  void DrawRaceSliders();
  bool closed_ = false;
  bool onlineStageFilled_ = false;
  bool dragonPeriodFilled_ = false;
};

}  // namespace Tolvane
