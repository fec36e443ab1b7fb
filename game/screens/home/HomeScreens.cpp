/*
 * Connects the home screens to the rest of the game. Install() registers the screen classes, sets
 * up the guide and then installs the service objects through which other code opens screens,
 * queues pop-ups and reloads an open home. The services hold no state of their own: they forward
 * to the classic home's controller, the ball home's controller, the stage list and the guide. The
 * title and settings looks chosen through the setters are kept in function-local statics and read
 * when OpenHomeScreen runs, so a new choice affects the next opening and not a screen already up.
 */
#include "game/screens/home/HomeScreens.h"

#include <algorithm>
#include <memory>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/board/control/CupCtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/screens/home/ForceGuideUI.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/home/GuideUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/startup/LogicControlList.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/ios/HomeMenuUI.h"
#include "game/screens/home/DairlyChallLevelUI.h"
#include "game/screens/home/ModeUnlockPopUI.h"
#include "game/screens/home/ModeScreenEntries.h"
#include "game/screens/home/HomeUI.h"
#include "game/screens/home/LoadingUI.h"
#include "game/screens/home/NewSettingUI.h"
#include "game/screens/home/SettingUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/StickScreens.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

using GameFramework::GameFrameEntry;
using GameFramework::UIModule;

namespace {
// Starts as the base namespace, so TitleNamespace() has a usable answer before SetTitleLook is
// ever called.
std::string& TitleNs() {
  static std::string ns = "Tolvane.UI.MainMenu";
  return ns;
}
}  // namespace

// Returns false for an unknown look and keeps the former choice: after "ios", a call with "IOS"
// fails and the title stays in Tolvane.UI.MainMenu_IOS. The match is case-sensitive, and an empty
// look means the base one.
bool HomeScreens::SetTitleLook(const std::string& look) {
  if (look.empty() || look == "base") TitleNs() = "Tolvane.UI.MainMenu";
  else if (look == "ios") TitleNs() = "Tolvane.UI.MainMenu_IOS";
  else if (look == "fixed") TitleNs() = "Tolvane.UI.MainMenu_01";
  else return false;
  return true;
}

const std::string& HomeScreens::TitleNamespace() { return TitleNs(); }

namespace {
bool& OlderSettingsChosen() {
  static bool older = false;
  return older;
}
}  // namespace

// The check comes first so that an unknown look leaves the choice untouched. Both "" and "new"
// select the newer layout; only "old" sets the flag.
bool HomeScreens::SetSettingsLook(const std::string& look) {
  if (look != "" && look != "new" && look != "old") return false;
  OlderSettingsChosen() = look == "old";
  return true;
}

bool HomeScreens::OlderSettings() { return OlderSettingsChosen(); }

// The three HomeUI classes share a class name and differ by namespace, which is how the title look
// picks between them. A look added to SetTitleLook needs its HomeUI registered here as well.
void HomeScreens::RegisterScreens() {
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::LoadingUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::HomeUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu_IOS::HomeUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu_01::HomeUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::HomeMenuUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu_IOS::HomeMenuUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::NewSettingUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::SettingUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::ForceGuideUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::GuideUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DairlyModelUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EveryChallUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EndgameLevelUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EndLessUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EnterH5UnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DairlyChallLevelUI>();
  ModeScreenEntries::RegisterScreens();
  StickScreens::RegisterScreens();
}

void HomeScreens::InstallGuide() {
  GameFramework::DataManagerPool::RegisterType<GuideManager>("GuideManager",
                                                             GameFramework::ModelRegister(GameIdentity::Name, true));
  // The guide gets its view of the level as callbacks, so the running flag and the cup's rect are
  // looked up when the guide asks and not frozen at set-up.
  LogicControlList::SetControl("GuideControl", [] {
    auto* guide = GuideControl::I();
    guide->targets.levelRunning = [] { return MainFunUICtrl::Instance().isStartGame; };
    guide->targets.cupRect = [](int index) -> engine::RectTransform* {
      // HasInstance() is asked before Instance() so that a query outside a level stops here. The
      // caller must accept null: it also comes back when there is no item control or no cup at
      // that index.
      if (!CupCtrl::HasInstance() || !CupCtrl::Instance().itemControl) return nullptr;
      auto* cup = CupCtrl::Instance().itemControl->GetCupItemCtrlByIndex(index);
      return cup ? cup->itemRect() : nullptr;
    };
    return static_cast<GameFramework::IControl*>(guide);
  });
}

namespace {

// The home's own screens open through the UI module.
class HomeScreenServices final : public IHomeServices {
 public:
  bool NHomeMenuIsOpen() override { return NHomeMenuUICtrl::isOpen(); }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  // Settles the namespace first, then handles the two special classes, then opens. For HomeUI the
  // caller's ns is ignored: with the look "fixed", a request for Tolvane.UI.MainMenu opens
  // Tolvane.UI.MainMenu_01.HomeUI. Other classes, apart from LoadingUI, keep the ns they were
  // given.
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    // Without a UI module the request is logged and dropped; it is not kept for later.
    if (!ui) {
      GameFramework::CLog::Error("UIModule.Open without a UI module: " + ns + "." + cls);
      return;
    }
    // The start-up road names the loading screen without the home's namespace;
    // every opener names the title's base namespace and the chosen look decides.
    const std::string where = cls == "LoadingUI" ? std::string("Tolvane.UI.MainMenu")
                              : cls == "HomeUI"  ? HomeScreens::TitleNamespace()
                                                 : ns;
    // The title and the hub open the settings layout the tester chose.
    if (cls == "NewSettingUI" && HomeScreens::OlderSettings()) {
      GameFramework::CLog::UILog("UIModule.Open: " + where + ".SettingUI");
      // Only the class name is swapped. The arguments go on unchanged, so SettingUI receives what
      // was meant for NewSettingUI.
      ui->Open(where, "SettingUI", GameFramework::ArgList(args.begin(), args.end()));
      return;
    }
    // The loading screen runs once per start: a second ask (the road asks
    // both before and after the tables are read) leaves its bar running.
    if (cls == "LoadingUI" && ui->GetUI<UI::MainMenu::LoadingUI>()) return;
    // Logged after the loading check, so a repeated LoadingUI request leaves no line here.
    GameFramework::CLog::UILog("UIModule.Open: " + where + "." + cls);
    ui->Open(where, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
  void SetSpuzzleUnlockLv(int lv) override { NHomeMenuUICtrl::Instance().spuzzleUnlockLv = lv; }
  // Asks both controllers, as either kind of home may be the one on show; a controller without a
  // home is skipped.
  void ReloadOpenHome() override {
    if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->ReloadFromRecords();
    if (auto home = NHomeMenuUICtrl::Instance().homeMenuUI()) home->ReloadFromRecords();
  }
  // The settle screens show the every-day challenge's own stage cells.
  void LoadSettleStageItems(std::function<void(engine::GameObject*, int)> onLoaded) override {
    // The list is the shared instance that the challenge screen's controller also uses. Both flags
    // are set before LoadLevelItem so that the load runs with them, and they remain set after this
    // call.
    auto& list = DarilyChallLevelUICtrl::Instance();
    list.isGameSettle = true;
    list.isEveryChall = true;
    list.LoadLevelItem(std::move(onLoaded));
  }
  void RefreshOtherStagePreShow(int levelIndex) override {
    DarilyChallLevelUICtrl::Instance().RefreshOtherPreShow(levelIndex);
  }
  void RecycleStageItems() override { DarilyChallLevelUICtrl::Instance().RecycleItems(); }
  HomeSliderParams SliderParams() override {
    const auto& home = HomeMenuUICtrl::Instance();
    // Filled by position, so the order here must match the fields of HomeSliderParams.
    // ApplySliderParams shows the pairs by name; scrollSlideInMoveP, for instance, belongs to
    // inertiaMoveDis.
    return {home.sliderMoveDisRatio, home.inertiaSliderSensitivity, home.scrollSlideInMoveP};
  }
  void ApplySliderParams(const HomeSliderParams& p) override {
    auto& home = HomeMenuUICtrl::Instance();
    home.sliderMoveDisRatio = p.moveDisRatio;
    home.inertiaSliderSensitivity = p.inertiaSensitivity;
    home.scrollSlideInMoveP = p.inertiaMoveDis;
    // Called last, once all three values are stored, so the update sees the complete set and not a
    // mix of old and new.
    home.UpdateSlideParam();
  }
};

// The level modes queue their home pop-ups with the classic home; the ball
// home's queue stays empty.
class HomeQueueServices final : public ILevelHomeServices {
 public:
  // The queue holds plain ints, hence the cast here and the same cast in IsQueued. The enum values
  // must stay in step with the ints the home controller works with.
  bool AddInPopUI(PopUIType type) override { return HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(type)); }
  void AddInPopUI_NHome(PopUIType) override {}
  bool IsNewHomeOpen() override { return NHomeMenuUICtrl::isOpen(); }
  bool IsForceGuide() override { return GuideControl::I()->IsForceGuide(); }
  void GuideOver(int type, bool chain) override { GuideControl::I()->GuideOver(type, chain); }
  void RestartGuide(int startType) override { GuideControl::I()->RestartGuide(startType); }
  bool IsQueued(PopUIType type) override {
    const auto& q = HomeMenuUICtrl::Instance().popUITypes;
    return std::find(q.begin(), q.end(), static_cast<int>(type)) != q.end();
  }
  void CheckShowPopUI() override {
    auto& ctrl = HomeMenuUICtrl::Instance();
    // A homeIsOpen callback, when set, decides alone; otherwise the home counts as open if the
    // controller has a home screen. With the home closed nothing is shown by this call.
    if (ctrl.homeIsOpen ? ctrl.homeIsOpen() : ctrl.homeMenuUI() != nullptr) ctrl.ShowPopUI();
  }
};

}  // namespace

// Registers the screens before installing the services that open them by name. Each Install hands
// over ownership of its service object through the unique_ptr. The showPopUI callback goes
// directly to ShowPopUI, without the open-home test that CheckShowPopUI makes.
void HomeScreens::Install() {
  RegisterScreens();
  StickScreens::Install();
  InstallGuide();
  HomeLevelServices().Install(std::make_unique<HubHomeLevelServices>());
  HomeServices().Install(std::make_unique<HomeScreenServices>());
  LevelHomeServices().Install(std::make_unique<HomeQueueServices>());
  // A pop-up the settle screens opened over the home hands on to the next one.
  SettleHome::Instance().showPopUI = [] { HomeMenuUICtrl::Instance().ShowPopUI(); };
}

}  // namespace Tolvane
