/*
 * Keeps the state of one kind of skin: the owned ids and the worn id in the saved record, the
 * display order, the locked skins that coins can buy, and the cells on screen. InitSkinControl
 * needs a filled skinConfigs and comes before the rest, because it sizes skinIdRaw, where a skin
 * sits at its raw index minus one and 0 marks a gap. Unlocking updates that list and the record,
 * then wears the skin and tells the listeners. The cells are spawned one at a time and take their
 * ids from the same list in order of arrival.
 */
#include "game/meta/skins/NewSkinControl.h"

#include <algorithm>
#include <any>
#include <climits>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/startup/process/ProcessControl.h"
#include "game/screens/level/TipUI.h"
#include "ui/core/UtilityHelper.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
using UT = NewSkinConst::UnlockType;
// The table's number is not range-checked; one outside the enum ends in the default case of
// InitSkinIdRaw and is not shown.
UT TypeOf(const NewSkinConfig& row) { return static_cast<UT>(row.unlockType); }
bool Contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
const CurProcessData& Process() { return ProcessControl::I()->curProcessData; }
// The ball-mode home is never in use here.
constexpr bool kBallModeHome = false;
// The festival and its try-outs: only the tube and background kinds are tried out.
bool DragonRunning() { return ActivityServices()->DragonIsInAct(); }
bool TriedKind(NewSkinConst::SkinType t) { return t == NewSkinConst::SkinType::cupSkin || t == NewSkinConst::SkinType::bgSkin; }
// The task kind and title kinds a new skin counts for (TaskConst, TitleType).
constexpr int kGetSkinTask = 108;
constexpr int kGetSkinTitle = 107;
constexpr int kGetHeadAndHeadFrameTitle = 106;
}  // namespace

NewSkinControlBase::NewSkinControlBase(NewSkinManagerBase* manager) : manager_(manager) {}

// Stands in fallback_ while the manager holds no record, so callers can read and write without a
// null check. What is written there does not reach the manager's record.
NewSkinData& NewSkinControlBase::Record() const {
  if (manager_ && manager_->record) return *manager_->record;
  return fallback_;
}
void NewSkinControlBase::SaveRecord() const {
  if (manager_) manager_->OnSave();
}
// The holder's loader: its pictures go with the holder, before the engine.
LoadSpriteCtrl& NewSkinControlBase::Pictures() { return NewSkinUIControl::I()->pictures; }
int NewSkinControlBase::DefaultId() const {
  return ConfigMgr::Instance().GetDefaultSkinId(&skinConfigs);
}

int NewSkinControlBase::CurUseSkinId() const { return Record().curUseSkinId; }
void NewSkinControlBase::SetCurUseSkinId(int id) {
  // Compares with the saved id and not with CurUseSkinId(), which a mode may answer with another
  // one. An unchanged id causes no save.
  if (Record().curUseSkinId == id) return;
  Record().curUseSkinId = id;
  SaveRecord();
}
int NewSkinControlBase::CurShowRawIndex() const { return ProcessControl::I()->GetSkinRawIndex(CurUseSkinId()); }

int NewSkinControlBase::curResId() {
  const NewSkinConfig* row = GetCurSkinConfig();
  return row ? row->resIndex : 0;
}

// Tries the id in use, then the same after the old save has been taken over, then the default. The
// result is null only when the default is missing from the table too, and callers have to allow
// for that.
const NewSkinConfig* NewSkinControlBase::GetCurSkinConfig() {
  auto find = [&](int id) -> const NewSkinConfig* {
    auto it = skinConfigs.find(id);
    return it == skinConfigs.end() ? nullptr : it->second;
  };
  if (const auto* row = find(CurUseSkinId())) return row;
  UpdateOldData();
  if (const auto* row = find(CurUseSkinId())) return row;
  const int id = DefaultId();
  // Only a saved id the table lacks is replaced; an id a mode reads in its
  // place (the lipstick tube) leaves the player's choice as saved.
  if (!find(Record().curUseSkinId)) SetCurUseSkinId(id);
  return find(id);
}

bool NewSkinControlBase::CheckIsUnlock(int id) const { return Contains(UnlockIds(), id); }

void NewSkinControlBase::AddUnlockSkinId(int id) {
  // An owned id stops here, so it is stored once and the task, titles and save do not run again
  // for it.
  if (CheckIsUnlock(id)) return;
  Record().curUnlockSkinIds.push_back(id);
  // A new skin can complete the get-skin task and earn the skin titles.
  if (RewardServices()->CheckHaveComTask(kGetSkinTask))
    GameFramework::MsgDispatcher::SendMessage("RrfreshTaskRedPointShow", {std::any(true)});
  SkinServices()->CheckHaveComTitle(kGetSkinTitle);
  SkinServices()->CheckHaveComTitle(kGetHeadAndHeadFrameTitle);
  SaveRecord();
}

void NewSkinControlBase::InitSkinControl() {
  isItemsLoaded = false;
  refreshActions_.clear();
  // One slot for each table row; InitSkinIdRaw refills the slots but does not resize them.
  skinIdRaw.assign(skinConfigs.size(), 0);
  const int def = DefaultId();
  if (CurUseSkinId() == 0) SetCurUseSkinId(def);
  AddUnlockSkinId(def);
  // Old unlocks have to be in the record before the list is built, or skins already owned would
  // land among those for sale.
  UpdateOldData();
  InitSkinIdRaw();
  // A locked skin in use is a try-out: it stays while the festival says so,
  // else the player's own skin from before it comes back.
  const int inUse = CurUseSkinId();
  if (CheckIsUnlock(inUse)) return;
  auto it = skinConfigs.find(inUse);
  const bool dragon = it != skinConfigs.end() && TypeOf(*it->second) == UT::DragonAct;
  auto& acts = ActivityServices().Get();
  // Still listed, so the skin may stay on; a festival skin that is no longer one of the try-out
  // ids has its try-out closed.
  if (Contains(skinIdRaw, inUse)) {
    if (dragon && TriedKind(skinType) && !acts.DragonSkinIsTryoutId(inUse))
      acts.DragonTryoutOver(static_cast<int>(skinType));
    return;
  }
  // Here the worn skin is locked and not listed. Only a tube or background whose festival has
  // ended is replaced, by the earlier skin if that is owned and otherwise by the default.
  if (!dragon || acts.DragonIsInAct() || !TriedKind(skinType)) return;
  const int before = acts.DragonAfterTryoutSkinId(static_cast<int>(skinType));
  UseSkin(CheckIsUnlock(before) ? before : def);
}

// Rebuilds the slots, the number of cells and the coin pool from the table and the record. With
// five rows, of which raw indexes 1, 2 and 4 are shown, the slots read a, b, 0, c, 0 and
// canShowItemNum is 3.
void NewSkinControlBase::InitSkinIdRaw() {
  lockedCoinSkins.clear();
  canShowItemNum = 0;
  std::fill(skinIdRaw.begin(), skinIdRaw.end(), 0);
  auto* process = ProcessControl::I();
  for (const auto& [id, row] : skinConfigs) {
    const bool unlocked = CheckIsUnlock(id);
    // A row skipped here gets no slot and no cell and is not for sale, even when it is owned.
    if (skinType == SkinType::bgSkin && id == 111 && !process->isOpenIOS_CSK) continue;
    if (skinType == SkinType::bgSkin && id >= 112 && id <= 114 && !kBallModeHome) continue;
    if (skinType == SkinType::cupSkin && id == 1001) continue;
    const UT type = TypeOf(*row);
    // A closed feature hides only its locked skins; one the player already owns stays on the page.
    if (!unlocked && ((type == UT::Task && !Process().isOpenArchieve) ||
                      (type == UT::EveryChall && !Process().isOpenNEveryChall) ||
                      (type == UT::DragonAct && !DragonRunning())))
      continue;
    const int raw = process->GetSkinRawIndex(id);
    // The first skin in raw order is given to the player. This and a zero price unlock rows after
    // the flag above was read, so the Coin case asks CheckIsUnlock again.
    if (raw == 1) AddUnlockSkinId(id);
    const int skinId = id;  // a lambda cannot name a structured binding
    auto show = [&] {
      ++canShowItemNum;
      if (raw >= 1 && raw <= static_cast<int>(skinIdRaw.size())) skinIdRaw[static_cast<std::size_t>(raw - 1)] = skinId;
    };
    switch (type) {
      case UT::Task:
      case UT::EveryChall:
      case UT::DragonAct:
        show();
        break;
      case UT::Coin: {
        show();
        // The kind has a single price: each non-zero price replaces the one before, so the last
        // one walked counts. A price of 0 means the skin is free and unlocks it at once.
        const int price = process->GetSkinUnlockParam(id);
        if (price != 0)
          unlockCoinParam = price;
        else
          AddUnlockSkinId(id);
        if (!CheckIsUnlock(id) && !Contains(lockedCoinSkins, id)) lockedCoinSkins.push_back(id);
        break;
      }
      // Activity skins appear only once owned; UnlockSkin gives them their slot when they are won.
      case UT::SpecialActivity:
        if (CheckIsUnlock(id)) show();
        break;
      default:
        break;
    }
  }
}

void NewSkinControlBase::UseSkin(int id) {
  // The player's pick during a try-out is the skin given back after it.
  if (TriedKind(skinType)) ActivityServices()->DragonRecordAfterTrySkinID(static_cast<int>(skinType), id);
  SetCurUseSkinId(id);
  ReportItemUse(id);
  // A listener may subscribe or leave while they run: walk a copy.
  auto actions = refreshActions_;
  for (auto& [key, action] : actions)
    if (action) action();
}

void NewSkinControlBase::UnlockSkin(int id, const UnlockDone& done) {
  const int raw = ProcessControl::I()->GetSkinRawIndex(id);
  // Only a skin that had no slot adds a cell. One already on the page, such as a locked coin skin,
  // has its slot filled, and counting it again would ask for a cell without a skin.
  if (raw >= 1 && raw <= static_cast<int>(skinIdRaw.size()) && skinIdRaw[static_cast<std::size_t>(raw - 1)] == 0) {
    skinIdRaw[static_cast<std::size_t>(raw - 1)] = id;
    ++canShowItemNum;
  }
  AddUnlockSkinId(id);
  // Does nothing when RandomUnlockOneSkin has already taken the id out; it matters for skins
  // unlocked in another way.
  lockedCoinSkins.erase(std::remove(lockedCoinSkins.begin(), lockedCoinSkins.end(), id), lockedCoinSkins.end());
  ReportItemGet(id);
  UseSkin(id);
  auto it = skinConfigs.find(id);
  // Called after the skin is owned and worn, and given the picture number from the table. An id
  // the table lacks unlocks without the call.
  if (done && it != skinConfigs.end()) done(skinType, it->second->resIndex);
  // Bought or won while tried out: the try-out ends and the skin stays on.
  auto& acts = ActivityServices().Get();
  if (TriedKind(skinType) && acts.DragonIsInAct() && acts.DragonSkinIsTryout(static_cast<int>(skinType)) &&
      acts.DragonTryoutSkinId(static_cast<int>(skinType)) == id) {
    acts.DragonTryoutOver(static_cast<int>(skinType));
    RefreshItemState(id);
  }
}

void NewSkinControlBase::RandomUnlockOneSkin(const UnlockDone& done) {
  CLog::Log(GameFramework::FormatMessage("GetReward:RandomUnlockOneSkin{0}！！！", std::to_string(lockedCoinSkins.size())));
  if (lockedCoinSkins.empty()) return;
  // The upper bound passed is the last index: three locked skins give Random(0, 2). The empty pool
  // has to be ruled out first, as it would give an upper bound of -1.
  const int index = GameFramework::RandomHelper::Random(0, static_cast<int>(lockedCoinSkins.size()) - 1);
  const int id = lockedCoinSkins[static_cast<std::size_t>(index)];
  lockedCoinSkins.erase(lockedCoinSkins.begin() + index);
  UnlockSkin(id, done);
  if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->CheckSkinUnlockRedPoint(nullptr);
}

// The pool is checked before any coins are taken, so an empty one costs nothing. True means paid
// and unlocked; each refusal shows its own tip.
bool NewSkinControlBase::CheckRandomIsCanUnlockByCoin(const UnlockDone& done) {
  // A page left open can outlive its last coin skin: nothing is left to buy.
  if (lockedCoinSkins.empty()) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(unlockAllTipStr);
    return false;
  }
  auto* level = LevelControl::I();
  // UseCoin is not called when the balance is short: with 150 coins and a price of 200 the first
  // test already fails. A refusal by UseCoin ends in the same tip.
  if (level->CurCoinNum() < unlockCoinParam || !level->UseCoin(unlockCoinParam)) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangConfigHelper::Instance().SkinUI_LackCoinTip());
    return false;
  }
  RandomUnlockOneSkin(done);
  return true;
}

// Grants the rows without wearing them, reporting them or calling the refresh listeners.
void NewSkinControlBase::UnlockAllSkin() {
  auto* process = ProcessControl::I();
  for (const auto& [id, row] : skinConfigs) {
    if (skinType == SkinType::bgSkin) {
      if (id == 111 && !process->isOpenIOS_CSK) continue;
      if (id >= 112 && id <= 114 && !kBallModeHome) continue;
    }
    if (skinType == SkinType::cupSkin && row->resIndex == 1001) continue;
    AddUnlockSkinId(id);
    const int raw = process->GetSkinRawIndex(id);
    // Raw index 1 is left out: InitSkinIdRaw fills that slot itself, since it unlocks the first
    // skin for everyone.
    if (raw >= 2 && raw <= static_cast<int>(skinIdRaw.size())) skinIdRaw[static_cast<std::size_t>(raw - 1)] = id;
  }
  canShowItemNum = unlockSkinNums();
  // With the pool empty, CheckRandomIsCanUnlockByCoin answers that everything is unlocked and
  // takes no coins.
  lockedCoinSkins.clear();
}

// The first action under a key stays and a later one is dropped, so replacing it means removing
// the key first. Actions run in the order they were added.
void NewSkinControlBase::AddRefreshSkinAction(const std::string& key, std::function<void()> action) {
  for (auto& entry : refreshActions_)
    if (entry.first == key) return;
  refreshActions_.emplace_back(key, std::move(action));
}
void NewSkinControlBase::RemoveRefreshSkinAction(const std::string& key) {
  refreshActions_.erase(std::remove_if(refreshActions_.begin(), refreshActions_.end(),
                                       [&](const auto& e) { return e.first == key; }),
                        refreshActions_.end());
}

// Force rebuilds the slots even when no page is loaded; the cells are reordered only when one is.
void NewSkinControlBase::ResetSkinIdRaw(bool force) {
  if (force || isItemsLoaded) InitSkinIdRaw();
  if (isItemsLoaded) RefreshSkinIdRaw();
}

void NewSkinControlBase::SetSkinIdRawFirst(int id, bool force) {
  if (!force && !isItemsLoaded) return;
  auto it = std::find(skinIdRaw.begin(), skinIdRaw.end(), id);
  // Moves the skin to the front and shifts those before it by one: a, b, c, d with c chosen
  // becomes c, a, b, d. Slots then no longer match raw indexes until InitSkinIdRaw runs again.
  if (it != skinIdRaw.end()) std::rotate(skinIdRaw.begin(), it, it + 1);
  if (isItemsLoaded) RefreshSkinIdRaw();
}

void NewSkinControlBase::RefreshSkinIdRaw() {
  auto* container = container_.Get();
  if (!container) return;
  // Sending each cell to the end in slot order leaves the cells in that same order: slots 7, 0, 3
  // put cell 7 before cell 3. Only the sibling order changes, not items_.
  for (int id : skinIdRaw) {
    if (id == 0) continue;
    for (auto& cell : items_)
      if (cell && cell->skinID() == id)
        if (auto* rt = cell->RectTrans()) rt->SetAsLastSibling();
  }
  if (auto* grid = container->gameObject().GetComponent<GameFramework::AutoLayout_M>()) grid->RefreshChildsLayout();
}

void NewSkinControlBase::RefreshItemState(int id) {
  for (auto& cell : items_)
    if (cell && cell->skinID() == id) cell->RefreshState();
}

void NewSkinControlBase::RecycleDragonActSkinItem() {
  if (!isItemsLoaded) return;
  bool removed = false;
  // Walks from the end so that erasing a cell does not shift those still to be looked at. Cells
  // without a skin and festival skins the player owns are kept.
  for (auto i = items_.size(); i-- > 0;) {
    auto& cell = items_[i];
    if (!cell || cell->skinID() < 0 || cell->unlockType() != UT::DragonAct || CheckIsUnlock(cell->skinID())) continue;
    cell->Recycle();
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  // The ended festival asks every frame: the page is laid out again only when it changed.
  if (!removed) return;
  if (auto* container = container_.Get(); container && !items_.empty())
    if (auto* grid = container->gameObject().GetComponent<GameFramework::AutoLayout_M>()) grid->RefreshChildsLayout();
  // The page has fewer cells now, so the owner gets the same call as after loading.
  if (loadOver_) loadOver_();
}

// Finds the n-th filled slot, counted from 0: with slots 5, 0, 9, n = 1 gives 9 and n = 2 gives
// -1.
int NewSkinControlBase::GetRawSkinId(int n) const {
  int k = 0;
  for (int id : skinIdRaw) {
    if (id == 0) continue;
    if (k++ == n) return id;
  }
  return -1;
}

namespace {
// num carries the SkinType number, and the level is read at the moment of the report.
void Report(const char* event, const char* log, int id, int kind) {
  ItemReport r;
  r.eventName = event;
  r.itemId = id;
  r.itemType = 7;
  r.num = kind;
  r.level = LevelControl::I()->CurModelLevelIndex();
  CLog::Log(std::string(log) + std::to_string(id) + "_7_" + std::to_string(kind) + "_" + std::to_string(r.level));
  AdServices()->NewReport(r);
}
}  // namespace

void NewSkinControlBase::ReportItemGet(int id) const { Report("item_get", "上报获得道具：", id, static_cast<int>(skinType)); }
void NewSkinControlBase::ReportItemUse(int id) const { Report("item_use", "上报使用道具：", id, static_cast<int>(skinType)); }

const SkinData* NewSkinControlBase::GetOldSkinData() const {
  auto* old = GameFramework::DataManagerPool::Instance().GetModel<SkinManager>();
  return old ? old->skinData() : nullptr;
}

void NewSkinControlBase::UpdateOldData() {
  if (oldDataDone_) return;
  // Set before the work and also when no old save is found, so the takeover is tried once per
  // object.
  oldDataDone_ = true;
  const SkinData* old = GetOldSkinData();
  if (!old) return;
  // An old worn id that the table lacks becomes the kind's legacy default. Only when both are 0
  // does the current choice stay.
  if (const int oldUse = OldUseSkinId(*old); oldUse != 0 || legacyDefaultId() != 0)
    SetCurUseSkinId(skinConfigs.count(oldUse) ? oldUse : legacyDefaultId());
  std::size_t start = 0;
  const std::string& text = old->alreadyUnLockSkinInfo;
  // Splits ids joined by underscores: "3_7_x" unlocks 3 and 7 if the table has them and passes
  // over x. The bound lets start equal the length, so a trailing underscore gives one empty piece,
  // which stoi rejects and the catch absorbs.
  while (!text.empty() && start <= text.size()) {
    std::size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    try {
      const int id = std::stoi(text.substr(start, end - start));
      if (skinConfigs.count(id)) AddUnlockSkinId(id);
    } catch (const std::exception&) {
      // a piece that is no number names no skin
    }
    start = end + 1;
  }
}

// ---- the kind's page of cells

NewSkinControlBase::~NewSkinControlBase() {
  if (loading_) GameFramework::UpdateManager::StopRoutine(loading_);
}

namespace {
bool ScreenOpen() { return NewSkinUIControl::HasInstance() && NewSkinUIControl::I()->isScreenOpen; }

engine::Routine SpawnCells(std::weak_ptr<NewSkinControlBase*> alive, int count) {
  for (int i = 0; i < count; ++i) {
    SpawnHomeListItem(NewSkinItem::kPath, [alive](engine::GameObject* go) {
      if (auto self = alive.lock()) {
        (*self)->OnSkinItemLoaded(go);
      } else if (go) {
        UnSpawnHomeListItem(go);
      }
    });
    co_await engine::WaitForSeconds(0.1f);
    // Checked after every wait, because the control may be gone or RecycleItems may have dropped
    // the container in the meantime.
    auto self = alive.lock();
    if (!self || !(*self)->itemsContainer()) co_return;
  }
}
}  // namespace

// The number of cells is fixed when the routine starts, so the slots must be built before.
// RecycleItems has to come between two loads: this keeps the old cells, and a full items_ sends
// new arrivals back to the pool.
void NewSkinControlBase::LoadSkinItems(engine::RectTransform* container, std::function<void()> loadOver,
                                       std::function<void(engine::RectTransform*)> itemLoaded) {
  isItemsLoaded = false;
  container_ = engine::Ref<engine::RectTransform>(container);
  loadOver_ = std::move(loadOver);
  itemLoaded_ = std::move(itemLoaded);
  if (loading_) GameFramework::UpdateManager::StopRoutine(loading_);
  loading_ = GameFramework::UpdateManager::StartRoutine(SpawnCells(alive_, canShowItemNum));
}

void NewSkinControlBase::OnSkinItemLoaded(engine::GameObject* go) {
  if (!go) return;
  auto* container = container_.Get();
  // Covers a spawn that ends after the screen closed, after the container went or after the page
  // was filled.
  if (!ScreenOpen() || !container || static_cast<int>(items_.size()) >= canShowItemNum) {
    UnSpawnHomeListItem(go);
    return;
  }
  // The cell's place is its order of arrival, and GetRawSkinId skips the gaps to find the skin for
  // it.
  const int k = static_cast<int>(items_.size());
  go->transform().SetParent(container, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  items_.push_back(std::make_unique<SkinItemCtrl>(std::make_unique<NewSkinItem>(go), skinType, GetRawSkinId(k)));
  if (itemLoaded_) itemLoaded_(dynamic_cast<engine::RectTransform*>(&go->transform()));
  if (static_cast<int>(items_.size()) < canShowItemNum) return;
  if (loadOver_) loadOver_();
  // Has to be set before PlaceTryoutSkins, since the reordering it asks for does nothing on a page
  // not yet loaded.
  isItemsLoaded = true;
  PlaceTryoutSkins();
}

// Once the festival has ended this removes its locked cells; while it runs, the skin being tried
// stands first on the page.
void NewSkinControlBase::PlaceTryoutSkins() {
  auto& acts = ActivityServices().Get();
  if (!acts.DragonIsOpen()) return;
  if (!acts.DragonIsInAct()) {
    RecycleDragonActSkinItem();
    return;
  }
  if (!TriedKind(skinType)) return;
  const int kind = static_cast<int>(skinType);
  const int id = acts.DragonTryoutSkinId(kind);
  const int raw = ProcessControl::I()->GetSkinRawIndex(id);
  if (raw < 1 || raw > static_cast<int>(skinIdRaw.size())) return;
  const bool trying = acts.DragonSkinIsTryout(kind);
  // A skin in its own slot has not been moved yet and goes to the front if it is being tried. One
  // out of its slot was moved earlier, and when the try-out is over the raw order is restored.
  if (skinIdRaw[static_cast<std::size_t>(raw - 1)] == id) {
    if (trying) SetSkinIdRawFirst(id, false);
  } else if (!trying) {
    ResetSkinIdRaw(false);
  }
}

void NewSkinControlBase::RecycleItems() {
  if (loading_) GameFramework::UpdateManager::StopRoutine(loading_);
  loading_ = {};
  isItemsLoaded = false;
  // The list is emptied before any cell is recycled, so code reached from Recycle finds no
  // half-dismantled cells in items_.
  auto cells = std::move(items_);
  items_.clear();
  for (auto& c : cells)
    if (c) c->Recycle();
  // Without a container, a cell still on its way is returned to the pool by OnSkinItemLoaded.
  container_ = {};
  loadOver_ = nullptr;
  itemLoaded_ = nullptr;
}

}  // namespace Tolvane
