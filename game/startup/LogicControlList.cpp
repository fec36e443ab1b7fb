/*
 * Keeps one process-wide, ordered table of control names, each with an optional condition and a
 * slot for an accessor, and hands the usable controls to the logic module. The table starts with
 * the accessor slots empty, so SetControl has to fill them before RegisterAll runs; an accessor
 * set later registers nothing by itself. Conditions are evaluated at the moment of the call, so
 * the feature switches must be settled before ActiveNames or RegisterAll is asked.
 */
#include "game/startup/LogicControlList.h"

#include "framework/GameFrameEntry.h"
#include "framework/MineGameLogicModule.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/LevelHubServices.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {

const CurProcessData& Switches() { return ProcessControl::I()->curProcessData; }

std::vector<LogicControlEntry> MakeEntries() {
  // An empty function stands for "no condition". Calling one would throw, so readers of the table
  // test it first.
  auto always = std::function<bool()>();
  // The number is captured by value, but the reward model is read at each call. With model 2,
  // evday(2) holds and evday(1) does not, so the two daily reward controls exclude each other.
  auto evday = [](int model) { return [model] { return ProcessControl::I()->evdayRewardModel() == model; }; };
  // Both the switch and the type must agree: with the endless switch off neither endless control
  // is active, whatever the type.
  auto endless = [](int type) {
    return [type] { return Switches().isOpenEndlessModel && ProcessControl::I()->endlessType() == type; };
  };
  return {
      {"LevelControl", always, {}},
      {"DragonYearActivityControl", always, {}},
      {"NewSkinUIControl", always, {}},
      {"WebRequestTool", always, {}},
      {"RankControl", always, {}},
      {"AdControl", always, {}},
      {"GuideControl", always, {}},
      {"WheelEvDayRewardControl", evday(2), {}},
      {"EvDayRewardCtrl", evday(1), {}},
      {"NormalLevelControl", always, {}},
      {"DairlyLevelControl", [] { return Switches().isOpenDairlyModel; }, {}},
      {"OnlineALevelCtrl", always, {}},
      {"ThreeRatioUIControl", always, {}},
      {"NewYearLevelControl", [] { return Switches().isOpenNewYearActivity; }, {}},
      {"ValentineLevelControl", [] { return Switches().isOpenValentineActivity; }, {}},
      {"SpecialGiftUIControl", always, {}},
      {"EndlessLevelControl", endless(2), {}},
      {"EndLessTLevelControl", endless(1), {}},
      {"TrophyLevelCtrl", always, {}},
      {"EndgameLevelContrl", always, {}},
      {"EveryChallLevelCrtl", always, {}},
      {"H5GaneEntryControl", always, {}},
      {"StickLevelControl", always, {}},
      {"LipstickLevelControl", always, {}},
      {"SpuzzleLevelControl", always, {}},
      {"OnlineRewardControl", always, {}},
      {"TaskControl", always, {}},
      {"HeadSkinUIControl", always, {}},
      {"TitleControl", always, {}},
      {"DiamondSpuzzleControl", always, {}},
  };
}

}  // namespace

std::vector<LogicControlEntry>& LogicControlList::Entries() {
  static std::vector<LogicControlEntry> entries = MakeEntries();
  // The reset refills the same vector, which drops accessors installed through SetControl.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("LogicControlList", [] { Entries() = MakeEntries(); });
  return entries;
}

// Replaces an accessor set earlier. Passing an empty function makes RegisterAll skip the entry
// again.
bool LogicControlList::SetControl(const std::string& name, std::function<GameFramework::IControl*()> control) {
  for (auto& e : Entries())
    if (e.name == name) {
      e.control = std::move(control);
      return true;
    }
  return false;
}

// Looks at conditions only, so it also lists controls that RegisterAll skips for want of an
// accessor.
std::vector<std::string> LogicControlList::ActiveNames() {
  std::vector<std::string> out;
  for (auto& e : Entries())
    if (!e.condition || e.condition()) out.push_back(e.name);
  return out;
}

void LogicControlList::RegisterAll() {
  auto* logic = GameFramework::GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>();
  for (auto& e : Entries()) {
    // Tested before the accessor is called, so a switched-off control is not even asked for.
    if (e.condition && !e.condition()) continue;
    if (!e.control) continue;
    if (GameFramework::IControl* c = e.control()) logic->RegisterLogicCtr(c, false);
  }
}

}  // namespace Tolvane
