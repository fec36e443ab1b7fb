/*
 * Owns everything that makes up the board on screen and wires the parts together: tube list,
 * sizing, loader, record and completion check. Loading a level clears the record and the check,
 * recycles the old tubes and then hands over to the loader. In stick mode some requests go to the
 * stick board instead. The pour speed ratio kept here is derived from the settings and switches
 * and is pushed to the tubes' audio when it is reset or raised.
 */
#include "game/board/control/CupCtrl.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/board/control/BoardRecordBridge.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/control/SolverFrames.h"
#include "game/board/core/BoardLog.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {
namespace {

std::unique_ptr<CupCtrl>& Slot() {
  static std::unique_ptr<CupCtrl> instance;
  return instance;
}

// Handed to the sizing as a function, so the skin in use is looked up whenever it is called. The
// values are copied out of the config row, and an unknown skin id gives nullopt.
std::optional<CupSizeSkin> SkinRow() {
  const int id = SkinServices()->CurUseSkinId();
  const CupSizeVConfig* found = ConfigMgr::Instance().dicCupSizeV.Find(id);
  if (!found) return std::nullopt;
  const CupSizeVConfig& row = *found;
  CupSizeSkin s;
  s.id = row.id;
  s.topGap = row.topGap;
  s.bottomGap = row.bottomGap;
  s.horMinGap = row.horMinGap;
  s.tapBotomGap = row.tapBotomGap;
  s.leftTopGap = row.leftTopGap;
  s.rightTopGap = row.rightTopGap;
  s.capTopDisGap = row.capTopDisGap;
  s.capTopEmpGap = row.capTopEmpGap;
  s.capW = row.capW;
  s.capH = row.capH;
  s.pushLineW = row.pushLineW;
  s.capInitPos = row.capInitPos;
  // Pairs with fewer than two numbers are left out, since both are read below.
  for (const auto& pair : row.cupOffsetSp)
    if (pair.datas.size() >= 2) s.cupOffsetSp.emplace_back(pair.datas[0], pair.datas[1]);
  s.fourWaterAngle = row.fourWaterAngle;
  s.fifWaterAngle = row.fifWaterAngle;
  s.sideSpace = row.sideSpace;
  return s;
}

// The row holds a numerator and a denominator: {1, 4} gives 0.25. The casts keep this from being
// an integer division, and a short list or a zero denominator falls back to 0.2.
float LiftRatio() {
  auto* s = ConfigMgr::Instance().settingConfig.get();
  if (s && s->cupUpRatio.size() >= 2 && s->cupUpRatio[1] != 0)
    return static_cast<float>(s->cupUpRatio[0]) / static_cast<float>(s->cupUpRatio[1]);
  return 0.2f;
}

}  // namespace

// The slot is filled only once the constructor has returned, so nothing the constructor runs may
// call Instance(): it would find the slot empty and start another board.
CupCtrl& CupCtrl::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<CupCtrl>();
    SingleClassExit::Add([] { ResetInstance(); });
    GameFramework::TestResets::Add("CupCtrl", [] { ResetInstance(); });
  }
  return *slot;
}

bool CupCtrl::HasInstance() { return Slot() != nullptr; }

// The board is moved out of the slot first, so HasInstance() is already false while the tubes are
// recycled. Code that runs during the teardown has to ask HasInstance(), because Instance() would
// build a new board.
void CupCtrl::ResetInstance() {
  auto& slot = Slot();
  if (!slot) return;
  std::unique_ptr<CupCtrl> old = std::move(slot);
  old->RecycleCups();
  // The switches outlive the board, so they are put back to their defaults here; they must be
  // chosen again before the next board is made.
  Switches() = BoardFeatureSwitches{};
}

BoardFeatureSwitches& CupCtrl::Switches() {
  static BoardFeatureSwitches switches;
  return switches;
}

// The order matters: the record takes a pointer to the bridge, so the bridge is made first, and it
// is also declared first so that it is destroyed after the record.
CupCtrl::CupCtrl() {
  itemControl = std::make_unique<CupItemControl>();
  levelComCheck = std::make_unique<LevelComCheck>(*this);
  InitOperateSettings();
  recordHost = std::make_unique<BoardRecordBridge>(this);
  cupSizeAdpatSystem = std::make_unique<CupSizeAdpatSystem>(SkinRow, LiftRatio());
  cupSizeAdpatSystem->SetGuideLoading([] { return BoardScreenServices()->GuideLoadLving(); });
  levelLoader = std::make_unique<LevelLoader>();
  levelDataRecoder = std::make_unique<LevelDataRecoder>(recordHost.get());
  BoardLog::SetSink([](BoardLog::Level level, std::string_view text) {
    if (level == BoardLog::Level::Error) GameFramework::CLog::Error(std::string(text));
    else if (level == BoardLog::Level::Warning) GameFramework::CLog::Warning(std::string(text));
    else GameFramework::CLog::Log(std::string(text));
  });
  // The handler captures this, so the destructor has to remove it before anything else goes.
  retireHandle_ = GameFramework::UpdateManager::AddHandle([this] { retired_.clear(); });
  SolverFrames::Install();
}

// Members are destroyed in reverse order of declaration, which would take the settings, record and
// loader away before the tubes. Resetting the tube list by hand lets the tubes recycle while those
// still exist; holders retired on the way are freed right after.
CupCtrl::~CupCtrl() {
  if (retireHandle_) GameFramework::UpdateManager::RemoveHandleById(retireHandle_);
  levelComCheck->StopCheckComCor();
  itemControl.reset();
  retired_.clear();
}

// A shared_ptr<void> remembers how to delete the object it was made from, so holders of any type
// can wait in one list.
void CupCtrl::Retire(std::shared_ptr<void> holder) {
  if (holder) retired_.push_back(std::move(holder));
}

// The settings come first because the initial ratio is read from them. Switches changed after this
// have no effect on settings_ until it runs again.
void CupCtrl::InitOperateSettings() {
  settings_ = BoardSettings::From(ConfigMgr::Instance().settingConfig.get(), Switches());
  cupCurOperateSpRatio_ = CupInitOperateSpRatio();
}

// A fixed speed wins over the base ratio and is given in percent: 150 means a ratio of 1.5.
float CupCtrl::CupInitOperateSpRatio() const {
  const auto& sw = Switches();
  if (sw.fixPushSpeedOn) return sw.curFixPushSp / 100.0f;
  return settings_.initSpRatio;
}

void CupCtrl::LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded) {
  BoardScreenServices()->ItemUseOver();
  levelDataRecoder->ClearCupDatas();
  levelComCheck->OnLevelLoad();
  RecycleCups();
  levelLoader->LoadLevelCups(parent, std::move(onLoaded));
}

bool CupCtrl::StickMode() { return LevelLoader::StickMode(); }

// Asks HasInstance() so that recycling does not create a stick board just to empty it.
void CupCtrl::RecycleCups() {
  if (levelLoader) levelLoader->StopLoadCupItemCor();
  if (itemControl) itemControl->RecycleCups();
  if (CupStickControl::HasInstance()) CupStickControl::Instance().itemControl->RecycleCups();
}

bool CupCtrl::WaterOperateIsOver() const {
  return itemControl->CheckWaterOperateIsOver();
}

// The stick branch clears the step records itself; on the tube path the tube list does that. The
// saves come last so that they see the board after its reset.
void CupCtrl::ResetAllCups() {
  if (StickMode()) {
    CupStickControl::Instance().itemControl->ResetAllCups();
    BoardLevelServices()->ClearCupStepRecords();
    return;
  }
  itemControl->ResetAllCups();
  BoardLevelServices()->EndlessSaveCurLevelCups();
  BoardLevelServices()->LipstickSaveCurLevelCups();
}

void CupCtrl::ResetCupPushSpRatio() {
  cupCurOperateSpRatio_ = CupInitOperateSpRatio();
  itemControl->SetAudioSpRatio(cupCurOperateSpRatio_);
}

// Multiplies the initial ratio, not the current one, so calls do not pile up: with an initial 1.5,
// factor 2 gives 3.0 however often it is called.
void CupCtrl::AddCupPushSpRatio(int factor) {
  cupCurOperateSpRatio_ = CupInitOperateSpRatio() * static_cast<float>(factor);
  itemControl->SetAudioSpRatio(cupCurOperateSpRatio_);
}

// The tube's text is read from the record now, so the record must already hold the new tube at
// index.
void CupCtrl::LoadCupItemInEndless(engine::Transform* parent, float x, float y, int index, int siblingIndex) {
  itemControl->LoadCupItemInEndless(parent, {x, y}, index, siblingIndex, levelDataRecoder->GetCupDataStr(index));
}

engine::Vector2 CupCtrl::ResetCurCupSizeAndPos(engine::RectTransform* area, engine::RectTransform* row, int freeIndex,
                                               int maxPerRow, const std::vector<int>& rows) {
  if (!area) return {};
  const engine::Rect r = area->rect();
  // The sizing is updated before the refit, which reads tube sizes and spacing from it.
  cupSizeAdpatSystem->SetCurCupSizeV(r.height * 0.5f, r.width, maxPerRow);
  return itemControl->ResetCurCupSizeAndPos(area, row, freeIndex, rows);
}

// With 10 tubes needed and 7 complete, 3 remain.
int CupCtrl::remainNoComCupNum() const {
  return levelLoader->curNeedComCups - itemControl->GetCurComFillCup();
}

}  // namespace Tolvane
