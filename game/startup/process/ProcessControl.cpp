/*
 * Chooses one row of the process table for this start and answers feature questions from it.
 * InitChannelData settles the platform and channel, has GetProcessConfig pick the row and
 * DebugData derive curProcessData; until it has run, the row-based getters see no row and fall
 * back to 0. Afterwards they read either the derived booleans or raw columns through Column. The
 * adapter classes hand the same answers to ConfigMgr. curDyProcessConfig points into ConfigMgr's
 * table and is not owned, so it must not be used after that table is gone.
 */
#include "game/startup/process/ProcessControl.h"

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/services/StartFailure.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/ConfigSwitchServices.h"
#include "game/foundation/config/TableConfigSwitches.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/SmallWidgets.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::EReleasePlatform;

namespace {
// Key of the row that goes ahead of the platform's own, and of a start-up choice, while
// NHomeMenuIsOpen() is true.
constexpr int kAlternativeHomeFlow = 4601;
// Opening picks by index, 0 for achievements and 1 for the rank list, while closing walks the
// whole array; keep the order.
constexpr const char* kLeftLabelScreens[] = {"AchievementUI", "RankList_insertUI"};

// Null when there is no UI module, so callers test it.
GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

// The configuration manager's view of the switches, answered by the control.
class ProcessControlSwitches : public IConfigSwitches {
 public:
  // The methods ask ProcessControl::I() on every call and keep no pointer, so the adapter survives
  // a reset of the singleton.
  void InitChannelData() override { ProcessControl::I()->InitChannelData(); }
  ProcessDyConfig* CurProcessRow() override { return ProcessControl::I()->curDyProcessConfig; }
  bool IsOpenPlayerInfo() override { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
  bool IsAddStickModelInL() override { return ProcessControl::I()->curProcessData.isAddStickModelInL; }
  bool IsOpenWorldTraActivity() override { return ProcessControl::I()->IsOpenWorldTraActivity(); }
  bool IsOpenArchRank() override { return ProcessControl::I()->curProcessData.isOpenArchRank; }
  bool IsOpenArchieve() override { return ProcessControl::I()->curProcessData.isOpenArchieve; }
  int CurRankFlg() override { return ProcessControl::I()->CurRankFlg(); }
  int GetSkinRawIndex(int skinId) override { return ProcessControl::I()->GetSkinRawIndex(skinId); }
  int GetItemRawIndex(const ItemConfig* row) override { return ProcessControl::I()->GetItemRawIndex(row); }
};

class ProcessControlSwitchServices final : public IConfigSwitchServices {
 public:
  std::unique_ptr<IConfigSwitches> MakeSwitches(ConfigMgr&) override { return std::make_unique<ProcessControlSwitches>(); }
};
}  // namespace

void ProcessControl::InstallAsConfigSwitches() {
  // Hands over ownership of the factory; the adapter itself is made only when MakeSwitches is
  // called.
  ConfigSwitchServices().Install(std::make_unique<ProcessControlSwitchServices>());
}

void ProcessControl::OnDispose() {
  curDyProcessConfig = nullptr;
  // Comes last, because it drops the singleton this method runs on; no member may be touched after
  // it.
  ResetInstance();
}

void ProcessControl::InitChannelData() {
  channelInfo = SdkCoreServices()->GetAppChannel_Override();
  CLog::Log("当前渠道:" + std::to_string(channelInfo.first) + "：" + std::to_string(channelInfo.second));
  platform = GameFramework::AppSetting::EPlatformType();
  // The row lookup needs a concrete platform, so None is treated as RPGoogle.
  if (platform == EReleasePlatform::None) platform = EReleasePlatform::RPGoogle;
  // The lookup below uses ChannelA; channelInfo is stored and logged but takes no part in the
  // choice.
  channelType = ProcessConst::ChannelType::ChannelA;
  CLog::Log(std::string("当前发布平台为:") + (IsGooglePlatform() ? "True" : "False") + "：" +
            std::to_string(static_cast<int>(platform)));
  curDyProcessConfig = &GetProcessConfig(platform, channelType);
  // Writes into the table's own row, so later readers of that row see 0 too. It must precede
  // DebugData, which copies the column into isRemoveHome.
  if (platform != EReleasePlatform::RPGoogle) curDyProcessConfig->isRemoveHomeUI = 0;
  DebugData(platform, channelType);
  // Screens built from templates read these when they are created.
  GameFramework::BgMaskDeal::isUseEffectMask = platform != EReleasePlatform::RPIOS;
  GameFramework::VideoVersionHide::isVideoStickModel = isVideoStickModel;
}

// Tries the alternative home's row, then a flow given at start-up, then the platform and channel.
// The result is a mutable reference into the table, which InitChannelData relies on to adjust the
// row.
ProcessDyConfig& ProcessControl::GetProcessConfig(EReleasePlatform p, ProcessConst::ChannelType channel) {
  ConfigMgr& mgr = ConfigMgr::Instance();
  if (HomeServices()->NHomeMenuIsOpen()) {
    if (ProcessDyConfig* row = mgr.dicProcessDy.FindMutable(kAlternativeHomeFlow)) return *row;
    std::string message = "流程[" + std::to_string(kAlternativeHomeFlow) + "]在ProcessDyConfig中不存在";
    CLog::Error(message);
    // The alternative home has no fallback row, so a missing one ends the set-up with an
    // exception.
    throw GameFramework::GameFrameworkException(message);
  }
  // A tester's choice of flow; an unknown one leaves the platform's own.
  if (const int flow = GameFramework::AppSetting::ProcessFlow(); flow != 0) {
    if (ProcessDyConfig* row = mgr.dicProcessDy.FindMutable(flow)) {
      CLog::Log("流程由启动参数指定为：" + std::to_string(flow));
      return *row;
    }
    // A flow the table lacks is the command line's fault: the run stops and says what there is.
    std::string flows;
    // Rows 4 and 7 would be listed as "4, 7"; an empty table is reported as "none".
    mgr.dicProcessDy.ForEach([&](const ProcessDyConfig& row) {
      flows += (flows.empty() ? "" : ", ") + std::to_string(row.ProcessID);
    });
    // When the report returns, the platform's row still gives the caller a valid reference;
    // ProcedurePreLoad::SwitchOnce tests StartFailure::Failed() before it starts the game.
    GameFramework::StartFailure::ReportCommandLine("--flow " + std::to_string(flow) +
                                                   " is not a flow of the process table (ProcessDyConfig); its flows are " +
                                                   (flows.empty() ? std::string("none") : flows));
  }
  return TableConfigSwitches::GetProcessConfig(mgr, p, static_cast<int>(channel));
}

// Besides logging, this derives the state other code reads, so it has to run again whenever
// curDyProcessConfig changes. The pointer must not be null here.
void ProcessControl::DebugData(EReleasePlatform p, ProcessConst::ChannelType channel) {
  const ProcessDyConfig& row = *curDyProcessConfig;
  CLog::LogByColor(engine::Color(0, 1, 0, 1), "当前发布平台为：" + TableConfigSwitches::PlatformName(p) + " 渠道为：" +
                                                  ProcessConst::Name(channel) +
                                                  " 流程为：" + std::to_string(row.ProcessID));
  curProcessData = CurProcessData{};
  // Uses the raw column, which the isOpenArchRank rule in CurProcessData::From does not change.
  raceModelNeedFrame = row.isShowRank != 1;
  curProcessData = CurProcessData::From(row, HomeServices()->NHomeMenuIsOpen());
  fixPushSpeedConfigData.isOpen = row.isOpenPushSpFixChange == 1;
  // A flow may ask for the loading screen; a switch set before stays set.
  if (row.IsHaveLoadingUI == 1) IsHaveLoadingUI = true;
}

void ProcessControl::SetSoundGameVolume(float volume) {
  GameFramework::GlobalData::SetSoundGameVolume(volume);
  // Reads the volume back from GlobalData, so the audio manager gets the value as stored.
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, GameFramework::GlobalData::SoundGameVolume());
  // HasInstance() is asked first so that a volume change outside a level does not reach for a cup
  // control that is not there.
  if (CupCtrl::HasInstance() && CupCtrl::Instance().itemControl) CupCtrl::Instance().itemControl->SetAllWaterAudioVol();
}

void ProcessControl::SetMusicGameVolume(float volume) {
  GameFramework::GlobalData::SetMusicGameVolume(volume);
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, GameFramework::GlobalData::MusicGameVolume());
}

void ProcessControl::SetVibration(int on) { GameFramework::GlobalData::SetVibration(on); }

// Either source is enough: the member settled by InitChannelData, or the setting, which already
// answers while the member is still None.
bool ProcessControl::IsAndroidPlatform() const {
  return platform == EReleasePlatform::RPAndroid || GameFramework::AppSetting::EPlatformType() == EReleasePlatform::RPAndroid;
}
bool ProcessControl::IsGooglePlatform() const {
  // With a setting of None the member falls back to RPGoogle, so this turns true once
  // InitChannelData has run.
  return platform == EReleasePlatform::RPGoogle || GameFramework::AppSetting::EPlatformType() == EReleasePlatform::RPGoogle;
}
bool ProcessControl::IsIosPlatform() const {
  return platform == EReleasePlatform::RPIOS || GameFramework::AppSetting::EPlatformType() == EReleasePlatform::RPIOS;
}

std::string ProcessControl::homeMenuUI_NameSpace() const {
  return isOpenIOS_CSK ? "Tolvane.UI.MainMenu_IOS" : "Tolvane.UI.MainMenu";
}
std::string ProcessControl::mainFunUI_AtlasN() const { return isOpenIOS_CSK ? "MainFunUI_IOS" : "MainFunUI"; }
std::string ProcessControl::RearrIconName() const {
  return curProcessData.isUseNewResReaIcon ? "qyx_yx_zxpx02" : "qyx_yx_zxpx01";
}
std::string ProcessControl::RestartIconName() const { return curProcessData.isUseNewResReaIcon ? "qyx_zz" : "qyx_yx_cz"; }
std::string ProcessControl::addItemIconName(bool stickModeInPlay) const {
  // isOpenIOS_CSK is tested first and wins over the stick mode and the alternative home.
  if (isOpenIOS_CSK) return "qyx_yx_yp";
  if (stickModeInPlay || HomeServices()->NHomeMenuIsOpen()) return "qyx_yx_sk";
  return "qyx_yx_yp1";
}

// The pointer to member names the column, so this one null test serves all the getters below.
// Without a row they get 0, which the "== 1" tests read as off.
int ProcessControl::Column(int ProcessDyConfig::*column) const {
  return curDyProcessConfig ? curDyProcessConfig->*column : 0;
}
// The column holds a percentage: 125 gives 1.25. The float divisor keeps the fraction that integer
// division would lose.
float ProcessControl::cupSpeeaRatioBase() const { return Column(&ProcessDyConfig::cupBaseSpRatio) / 100.0f; }
int ProcessControl::curLevelConfigType() const { return Column(&ProcessDyConfig::useLevelConfig); }
int ProcessControl::endlessType() const { return Column(&ProcessDyConfig::endlessModelType); }
int ProcessControl::evdayRewardModel() const { return Column(&ProcessDyConfig::evdayRewardModel); }
int ProcessControl::CurRankFlg() const { return Column(&ProcessDyConfig::rankImgFlag); }
int ProcessControl::IsOpenOnline() const { return Column(&ProcessDyConfig::isOpenOnline); }
int ProcessControl::comEffSetRule() const { return Column(&ProcessDyConfig::comEffSetRule); }
int ProcessControl::ShinmingShowGap() const { return Column(&ProcessDyConfig::iShinmingLevelGap); }
bool ProcessControl::IsOpenPushSpFixChange() const { return Column(&ProcessDyConfig::isOpenPushSpFixChange) == 1; }
bool ProcessControl::IsOpenWorldTraActivity() const { return Column(&ProcessDyConfig::isOpenWorldTraActivity) == 1; }

int ProcessControl::GetSkinRawIndex(int skinId) const {
  const NewSkinConfig* skin = ConfigMgr::Instance().dicNewSkin.Find(skinId);
  if (!skin) return 0;
  // The flow's column says which of the skin's three values applies: 2 returns rawIndex02. No flow
  // row, or a number outside 1 to 3, gives 0, the same answer as an unknown skin.
  switch (Column(&ProcessDyConfig::skinRawIndex)) {
    case 1: return skin->rawIndex01;
    case 2: return skin->rawIndex02;
    case 3: return skin->rawIndex03;
    default: return 0;
  }
}

int ProcessControl::GetSkinUnlockParam(int skinId) const {
  const NewSkinConfig* skin = ConfigMgr::Instance().dicNewSkin.Find(skinId);
  if (!skin) return 0;
  // Works like GetSkinRawIndex but is steered by its own column, so a flow can vary unlock
  // parameters and indices independently.
  switch (Column(&ProcessDyConfig::skinUnLockParam)) {
    case 1: return skin->unlockParam01;
    case 2: return skin->unlockParam02;
    case 3: return skin->unlockParam03;
    default: return 0;
  }
}

int ProcessControl::GetItemRawIndex(const ItemConfig* row) const {
  if (!row) return 0;
  // Items have two variants, so a column value of 3 gives 0 here.
  switch (Column(&ProcessDyConfig::ItemRawIndex)) {
    case 1: return row->rawIndex01;
    case 2: return row->rawIndex02;
    default: return 0;
  }
}

std::string ProcessControl::GetIsOpenOnline(int id, const OnlineValueConfig** out) const {
  const OnlineValueConfig* row = ConfigMgr::Instance().dicOnlineValue.Find(id);
  // Written before the null test, so an unknown id sets the caller's pointer to null. A known id
  // with a flow value other than 1 or 2 sets the pointer but returns empty text.
  if (out) *out = row;
  if (!row) return {};
  switch (IsOpenOnline()) {
    case 1: return row->isOpenOnline01;
    case 2: return row->isOpenOnline02;
    default: return {};
  }
}

std::string ProcessControl::exitGameBtnNameInSet() const {
  if (!curDyProcessConfig || curDyProcessConfig->exitBtnNameKey.empty()) return {};
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // Without a language module the key itself serves as the label.
  return lang ? lang->Get(curDyProcessConfig->exitBtnNameKey) : curDyProcessConfig->exitBtnNameKey;
}

void ProcessControl::ShowHomeMenuLeftLabelUI(engine::RectTransform* rect, engine::GameObject* object) {
  const CurProcessData& d = curProcessData;
  // A trophy switch counts only once the trophy is unlocked; short-circuiting asks the activity
  // service only when the first two switches are off and a trophy switch is on.
  const bool achieve = d.isOpenArchieve || d.isOpenOnTimelevel ||
                       ((d.isOpenTrophyChall || d.isOpenTrophyChall_N) && ActivityServices()->TrophyIsAreadyUnlock());
  const std::string className = achieve ? kLeftLabelScreens[0] : kLeftLabelScreens[1];
  const std::string nameSpace = homeMenuUI_NameSpace();
  auto* ui = Ui();
  // A build without the screen leaves the page as its template draws it.
  if (!ui || !GameFramework::UIScreenRegistry::Find(nameSpace + "." + className)) {
    CLog::UILog("ProcessControl: " + className + " is not in the game yet");
    return;
  }
  // Arguments go by position: rect, then object, and for the achievement screen a third value,
  // false.
  GameFramework::ArgList args{rect, object};
  if (achieve) args.emplace_back(false);
  ui->Open(nameSpace, className, std::move(args));
}

void ProcessControl::CloseHomeMenuLeftLabelUI() {
  auto* ui = Ui();
  if (!ui) return;
  // Tries both names instead of working out the choice again, since the trophy unlock may have
  // changed since the page was opened.
  for (const char* name : kLeftLabelScreens)
    if (ui->GetUI(name)) ui->CloseForName(name);
}

// Copies the three values into members, where they can be changed before UpdateSliderParam sends
// them back together.
void ProcessControl::InitSliderParam() {
  const HomeSliderParams p = HomeServices()->SliderParams();
  sliderMoveDisParam = p.moveDisRatio;
  sliderInertiaSen = p.inertiaSensitivity;
  sliderInertiaMDis = p.inertiaMoveDis;
}

void ProcessControl::UpdateSliderParam() {
  // Sends all three values, so without an earlier InitSliderParam any member not set by hand goes
  // out as its initial 0.
  HomeServices()->ApplySliderParams({sliderMoveDisParam, sliderInertiaSen, sliderInertiaMDis});
}

}  // namespace Tolvane
