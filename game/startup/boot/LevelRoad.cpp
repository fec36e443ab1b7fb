/*
 * Puts level control and its modes on the list of logic controls and fills the seams through which
 * level code reaches the rest of the game. The adapters here keep no state: the switches are read
 * from ProcessControl and screens go through the UI module, both looked up at each call.
 * InstallLevelControl ties it together, setting some seams outright and giving others a default
 * only where no owner has come first. The hub gets its table source when its control is fetched
 * through the list, not at installation.
 */
#include "game/startup/boot/LevelRoad.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/TextHelpers.h"
#include "resources/package/PackageText.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelConfigHelperServices.h"
#include "game/level/LevelControlHubServices.h"
#include "game/level/LevelLangConfigHelperServices.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/LevelModes.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/startup/LogicControlList.h"
#include "game/startup/boot/BoardRoad.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

namespace {

// The flow row's switches as the feature-switch control chose them.
class ProcessLevelSwitches : public ILevelProcessSwitches {
  // Dereferenced without a test, so ProcessControl must exist by the time a switch is asked for,
  // though not when the adapter is installed.
  static ProcessControl& P() { return *ProcessControl::I(); }
  // Returns a reference into the live control and keeps no copy, so a switch that changes during
  // play shows at the next question.
  static const CurProcessData& D() { return P().curProcessData; }

 public:
  bool openQuickPassLv() override { return D().openQuickPassLv; }
  bool isOpenSkipLevel() override { return D().isOpenSkipLevel; }
  bool isOpenShinmingLevel() override { return D().isOpenShinmingLevel; }
  bool isOpenWaterMask() override { return D().isOpenWaterMask; }
  bool isOpenTrophyChall() override { return D().isOpenTrophyChall; }
  bool isAddStickModelInL() override { return D().isAddStickModelInL; }
  bool isUseReTap() override { return D().isUseReTap; }
  bool isAddRearrItem() override { return D().isAddRearrItem; }
  bool isUseNewResReaIcon() override { return D().isUseNewResReaIcon; }
  bool isOpenDeadReplay() override { return D().isOpenDeadReplay; }
  bool isOpenNewPop() override { return D().isOpenNewPop; }
  bool isOpenRestartPop() override { return D().isOpenRestartPop; }
  bool tipItemUsePop() override { return D().tipItemUsePop; }
  // This flag and the next two are fields of the control itself, while the other plain switches
  // come out of curProcessData. A new switch has to be read from the side that really holds it.
  bool isOpenBlindlessModel() override { return P().isOpenBlindlessModel; }
  bool isVideoStickModel() override { return P().isVideoStickModel; }
  bool isOpenIOS_CSK() override { return P().isOpenIOS_CSK; }
  int curLevelConfigType() override { return P().curLevelConfigType(); }
  int ShinmingShowGap() override { return P().ShinmingShowGap(); }
  // The dynamic configuration may be absent; the index is then 0, the same answer as a
  // configuration whose ItemRawIndex is 0, so callers can't tell the two apart.
  int ItemRawIndex() override { return P().curDyProcessConfig ? P().curDyProcessConfig->ItemRawIndex : 0; }
  std::string homeMenuUI_NameSpace() override { return P().homeMenuUI_NameSpace(); }
  std::string addItemIconName(bool stickOrNewHome) override { return P().addItemIconName(stickOrNewHome); }
  std::string RearrIconName() override { return P().RearrIconName(); }
  // The argument is ignored. The check is a hook on the push-speed data and may be unset, in which
  // case the call does nothing.
  void CheckCurFixPushSp(int) override {
    if (auto& r = P().fixPushSpeedConfigData; r.checkCurFixPushSp) r.checkCurFixPushSp();
  }
  bool isOpenStickLevelModel() override { return D().isOpenStickLevelModel; }
  bool isOpenLipstickM() override { return D().isOpenLipstickM; }
  bool isOpenEndlessModel() override { return D().isOpenEndlessModel; }
  int endlessType() override { return P().endlessType(); }
  bool isOpenEndgameLevelModel() override { return D().isOpenEndgameLevelModel; }
};

// Level control's screens open, close and are found through the UI module.
class UiModuleLevelScreens final : public ILevelUiServices {
  // Looked up afresh at each call because the module can be missing, as before start-up or after a
  // shutdown. Each method has to cope with null: Open logs an error and drops the request, IsOpen
  // answers false, and the two closing calls do nothing.
  static GameFramework::UIModule* Module() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

 public:
  void Open(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    GameFramework::CLog::UILog("UIModule.Open: " + ns + "." + cls);
    auto* ui = Module();
    if (!ui) {
      GameFramework::CLog::Error("UIModule.Open without a UI module: " + ns + "." + cls);
      return;
    }
    // The arguments are copied into the framework's own list type in the same order, so a screen
    // reads them by the positions the caller gave.
    ui->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
  // Screens are found by class name alone, here and in Close, although Open takes a namespace too.
  // Two screens with one class name in different namespaces can't be told apart through this
  // interface.
  bool IsOpen(const std::string& cls) override {
    auto* ui = Module();
    return ui && ui->GetUI(cls) != nullptr;
  }
  void CloseAllNow() override {
    if (auto* ui = Module()) ui->CloseAllNow();
  }
  void Close(const std::string& cls) override {
    if (auto* ui = Module()) ui->CloseForName(cls);
  }
  // Goes through Open, so a tip without a UI module is logged and dropped like any other screen.
  void ShowTips(const std::string& text) override { Open("Tolvane.UI.MainMenu", "TipUI", {text, false}); }
};

// Gives the seam a default without displacing an owner that installed itself earlier. Impl is
// built only when the seam is empty, so a default's constructor doesn't run for nothing.
template <class I, class Impl>
void InstallUnlessSet(GameFramework::Seam<I>& seam) {
  if (!seam.IsInstalled()) seam.Install(std::make_unique<Impl>());
}

}  // namespace

// The level tables of the package pipeline, by their paths lower-cased.
static LevelControl::LevelTableSource PackageLevelTables() {
  // The source answers through done before it returns, so code that asks for a table must be ready
  // for its callback to run inside the request. A path such as "Level/Table1" is looked up as
  // "level/table1".
  return [](const std::string& path, std::function<void(std::optional<std::string>)> done) {
    done(GameFramework::ReadPackageText(GameFramework::Text::Lower(path)));
  };
}

void InstallLevelControl() {
  RegisterLevelDataManagers();
  // The body runs when the list asks for the control, so UseNewRes is read then and the package or
  // bundle tables are chosen by its value at that time. The source is set before the hub is
  // connected and handed out, so whoever gets it from the list finds its tables reachable.
  LogicControlList::SetControl("LevelControl", [] {
    auto* hub = LevelControl::I();
    hub->levelTableSource = GameFramework::AppSetting::UseNewRes() ? PackageLevelTables() : LevelControl::BundleLevelTables();
    ConnectHubToRoad(*hub);
    return static_cast<GameFramework::IControl*>(hub);
  });
  LogicControlList::SetControl("NormalLevelControl",
                               [] { return static_cast<GameFramework::IControl*>(NormalLevelControl::I()); });
  InstallLevelModes();
  // Each mode control goes on the same list as the two controls above, under the name the walk
  // supplies.
  ForEachModeControl([](const std::string& name, auto control) { LogicControlList::SetControl(name, control); });
  // Set outright, like the four seams after it: these adapters are the intended answers here, so
  // an earlier occupant doesn't keep its place.
  LevelProcessSwitches().Install(std::make_unique<ProcessLevelSwitches>());
  // The subsystems above level control that are not built yet answer as a
  // fresh desktop player's game would; each owner replaces its own.
  LevelUiServices().Install(std::make_unique<UiModuleLevelScreens>());
  // The level hub answers the start-up road and the rewards in place of the fresh player's stand-in.
  LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
  // The colour lookups and reward draws ask level control for the blind level and the boosters.
  ConfigHelperServices().Install(std::make_unique<LevelConfigHelperServices>());
  // The no-way tip asks the level modes which one is being played.
  LangConfigHelperServices().Install(std::make_unique<LevelLangConfigHelperServices>());
  // These last three are defaults only. An owner may install itself before this function and stay,
  // or replace the default later.
  InstallUnlessSet<ILevelScreenServices, NoLevelScreen>(LevelScreenServices());
  InstallUnlessSet<ILevelHomeServices, ClassicHomeQueue>(LevelHomeServices());
  InstallUnlessSet<ILevelThreeRatioServices, NoThreeRatio>(LevelThreeRatioServices());
}

}  // namespace Tolvane
