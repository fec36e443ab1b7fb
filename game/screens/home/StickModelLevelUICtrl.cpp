/*
 * Builds the ball list's circular track and moves its level nodes. InstanceLevelItems works out
 * the geometry and level numbers, then the nodes are requested one at a time: RequestNext asks a
 * pool for an object, and OnItemSpawned places it one gap past the last and asks for the next.
 * Once isInitOver turns true during a placement, OnTrackFull corrects the numbers and tells the
 * caller the list is ready. After that, drags and go-to moves pass through SetItemPos, and
 * NormalItemPos snaps the track back to whole levels. CloseBefore must end a list before another
 * is built, because numbering relies on levelItems starting empty.
 */
#include "game/screens/home/StickModelLevelUICtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/HomeScreenPool.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/StickLevelItem.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickModelLevelUI.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

using engine::Vector2;
using GameFramework::CLog;

namespace {
// Serves both as the height of a row and as the sideways distance of the track's two sides from
// the middle, so SnapPos and the values given to InitData have to share it.
constexpr float kRow = 300;
// The track's numbers are a 1080-wide design's.
constexpr float kDesignWidth = 1080;

StickModelLevelUICtrl*& Slot() {
  static StickModelLevelUICtrl* ctrl = nullptr;
  return ctrl;
}

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

// Null when there is no UI module, the screen is not there, or it has another type, so callers
// test the result before using it.
std::shared_ptr<UI::MainMenu::StickModelLevelUI> SelectScreen() {
  auto* ui = Ui();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::StickModelLevelUI>(ui->GetUI("StickModelLevelUI")) : nullptr;
}
}  // namespace

StickModelLevelUICtrl& StickModelLevelUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new StickModelLevelUICtrl();
    // The reset deletes the controller and clears the slot, so the next call builds a new one with
    // fresh state and registers the reset again.
    GameFramework::TestResets::Add("StickModelLevelUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

StickModelLevelUICtrl::StickModelLevelUICtrl() {
  screenHeight = [] { return HomeScreenSize::UIScreenHeight(); };
}

bool StickModelLevelUICtrl::LevelUp() const { return StickLineServices()->LevelUp(); }
void StickModelLevelUICtrl::SetLevelUp(bool on) { StickLineServices()->SetLevelUp(on); }

std::string StickModelLevelUICtrl::GetLevelIconPath(int kind) {
  return kind == 1 ? "qyx_js_ccsk.png" : "qyx_xg_ccsk2.png";
}

int StickModelLevelUICtrl::RowsFor(float listHeight) {
  // Written as a negated comparison so that a NaN height also gives zero rows. Otherwise part rows
  // count as whole ones: 900 gives 3 and 1000 gives 4.
  if (!(listHeight > 0)) return 0;
  return static_cast<int>(std::ceil(listHeight / kRow));
}

// Ten gaps make one lap of the track, whatever its height: a short list must
// still ask for ten objects, or none wraps and the list never gets ready.
int StickModelLevelUICtrl::RequestCountFor(int rows) { return rows < 1 ? 0 : std::max(2 * rows, 10); }

// The middle level sits at the origin, higher levels on the right and lower ones on the left. The
// first neighbour stands one row up, and each further one adds a gap's share of the remaining
// height. With top 900 and gap 0.25, offset 2 gives {300, 450} and offset -3 gives {-300, 600}.
Vector2 StickModelLevelUICtrl::SnapPos(int offset, float top, float gap) {
  if (offset == 0) return {0, 0};
  const float x = offset > 0 ? kRow : -kRow;
  const int a = std::abs(offset);
  if (a == 1) return {x, kRow};
  return {x, kRow + static_cast<float>(a - 1) * gap * (top - kRow)};
}

// ReturnToPool makes the same choice between the two pools. The pair must stay in step, or an
// object would go back to a pool it did not come from.
void StickModelLevelUICtrl::SpawnItem(std::function<void(engine::GameObject*)> done) {
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolSpawn(kItemPath, std::move(done));
  else
    HomeScreenPool::Instance().Spawn(kItemPath, std::move(done));
}

void StickModelLevelUICtrl::ReturnToPool(engine::GameObject* go) {
  if (!go) return;
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolUnSpawn(go);
  else
    HomeScreenPool::Instance().UnSpawn(go);
}

void StickModelLevelUICtrl::LoadLevelIcon(const std::string& path, std::function<void(engine::Texture2D*)> done) {
  pictures.SetTexture(path, std::move(done));
}

void StickModelLevelUICtrl::InstanceLevelItems(engine::RectTransform* listRect, std::function<void()> ready) {
  // Makes objects still on their way for an earlier build recognisable as late in OnItemSpawned.
  ++build_;
  onReady = std::move(ready);
  auto& line = StickLineServices().Get();
  auto& home = NHomeMenuUICtrl::Instance();
  // After a pass the list starts one level low, so that the one-gap slide in OnTrackFull or
  // AfterOnceFlgMoveCom can bring the new level into the middle.
  if (isAutoPop && LevelUp()) {
    home.onceFlgAnimIsCom = false;
    initMidLevelIndex = line.CurSelectLevelIndex() - 1;  // the level just passed stays in the middle for now
  } else {
    home.onceFlgAnimIsCom = true;
    initMidLevelIndex = line.CurSelectLevelIndex();
  }
  if (!listRect) {
    CLog::Error("StickModelLevelUICtrl: no list rectangle, the ball list is not built");
    return;
  }
  // The component stays on the list's object between builds, so it is reused when it is already
  // there.
  auto* list = listRect->gameObject().GetComponent<CircleListMono>();
  if (!list) list = listRect->gameObject().AddComponent<CircleListMono>();
  circleList = list;
  int n = RowsFor(listRect->rect().height);
  if (n < 2) {
    // The track's lines need a length; a list this short is laid out wrong.
    CLog::Warning("StickModelLevelUICtrl: list height " + std::to_string(listRect->rect().height) +
                  " holds fewer than two rows; the track uses two");
    n = 2;
  }
  topY = kRow * static_cast<float>(n);
  list->InitData(kRow, kRow, -kRow, topY, rankProGap);
  list->owner = this;
  list->onGotoCleared = [] { NHomeMenuUICtrl::Instance().isShowLevelPro = false; };
  placePos = {kRow, topY};
  // The first node placed carries the highest number and the following ones count down. With n = 3
  // and middle level 10, this gives 12, and curMinIndex below becomes 12 - 6 + 1 = 7.
  firstLevelIndex = initMidLevelIndex + n - 1;
  const SettingConfig* settings = ConfigMgr::Instance().settingConfig.get();
  // The highest level a drag may bring in before SetItemPos damps it; three above the highest
  // reached level when no settings are loaded.
  maxShowLevelIndex = line.CurMaxLevelIndex() + (settings ? settings->TopShowLevelNum : 3);
  isInitOver = false;
  curMaxIndex = firstLevelIndex;
  curMinIndex = firstLevelIndex - 2 * n + 1;
  curMidLevelIndex = initMidLevelIndex;
  requested_ = 0;
  wanted_ = RequestCountFor(n);
  RequestNext(build_);
}

// On a canvas narrower than the design the list draws at the canvas's share
// of it, so the track's lines stand inside the screen; its items keep their
// own size (OnItemSpawned).
float StickModelLevelUICtrl::DesignShare() {
  const float w = HomeScreenSize::UIScreenWidth();
  return w > 0 && w < kDesignWidth ? w / kDesignWidth : 1.0f;
}

// Scale and size cancel out, so the list still covers the canvas: at width 720 the share is 2/3
// and the rectangle becomes 1080 wide. InstanceLevelItems reads the rectangle's height to count
// rows, so the size has to be set before a build.
void StickModelLevelUICtrl::FitList(engine::RectTransform* listRect, float height) {
  if (!listRect) return;
  const float k = DesignShare();
  listRect->SetLocalScale({k, k, 1});
  listRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, HomeScreenSize::UIScreenWidth() / k);
  listRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height / k);
}

void StickModelLevelUICtrl::RequestNext(int build) {
  // Stops the chain for an old build, for a finished track and once the wanted number has been
  // asked for.
  if (build != build_ || isInitOver || requested_ >= wanted_) return;
  // Counted before the spawn, so the count is already right if the pool answers during the call
  // and this method is entered again.
  ++requested_;
  // The callback looks the controller up again instead of keeping a pointer to it, because a reset
  // may have deleted this one before the object arrives.
  SpawnItem([build](engine::GameObject* go) { StickModelLevelUICtrl::Instance().OnItemSpawned(go, build); });
}

void StickModelLevelUICtrl::OnItemSpawned(engine::GameObject* go, int build) {
  if (!go) return;
  auto* list = circleList.Get();
  auto* parent = list ? dynamic_cast<engine::RectTransform*>(&list->transform()) : nullptr;
  // An object that comes too late, or finds its list gone, goes straight back to the pool instead
  // of joining the wrong track.
  if (isInitOver || build != build_ || !parent) {
    ReturnToPool(go);
    return;
  }
  go->transform().SetParent(parent, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  auto view = std::make_unique<StickLevelItem>();
  StickLevelItem* item = view.get();
  view->InstantiateNoNewItem(go);
  // The item keeps its own size in a list drawn at the design's share.
  const float k = parent->localScale().x > 0 ? parent->localScale().x : 1.0f;
  // Undoes the parent's scale: under a list drawn at 2/3, a local scale of 1.5 shows the node at
  // its full size.
  go->transform().SetLocalScale({1 / k, 1 / k, 1});
  // views_ owns the item, while levelItems holds a plain pointer to it; the two must be emptied
  // together.
  views_.push_back(std::move(view));
  levelItems.push_back(item);
  // The item was just added, so the first gets firstLevelIndex itself, the second one less, and so
  // on.
  item->SetData(firstLevelIndex - static_cast<int>(levelItems.size()) + 1);
  // placePos carries over from item to item, so each one stands a gap further along the track than
  // the one before. The callback renumbers an item as it wraps.
  placePos = list->GetPointPos(placePos, rankProGap, [item](bool forward) { item->RefreshLevelIndex(forward); });
  item->SetTarGetPosValue(placePos);
  item->SetPos(placePos);
  // The item that landed at the bottom of the bowl is the middle one; the tolerance absorbs
  // rounding from the repeated steps.
  if (std::fabs(placePos.x) < 0.1f && std::fabs(placePos.y) < 0.1f) curMidLevelIndex = item->levelIndex;
  // Tested a second time because the placement above can complete the track; it was still false on
  // entry.
  if (isInitOver) {
    OnTrackFull();
    return;
  }
  RequestNext(build);
}

void StickModelLevelUICtrl::OnTrackFull() {
  // The number found in the middle may differ from the wanted one, so every item shifts by the
  // difference: wanted 9 and found 10 lowers each by one.
  const int d = initMidLevelIndex - curMidLevelIndex;
  curMidLevelIndex = initMidLevelIndex;
  for (auto* item : levelItems) item->RefreshLevelIndex(item->levelIndex + d, false);
  curMaxIndex += d;
  curMinIndex -= d;
  auto& home = NHomeMenuUICtrl::Instance();
  if (isAutoPop && LevelUp()) {
    const bool onceFlag = HomeLevelServices()->NeedOnceFlagAnim();
    CLog::Log(std::string("InstanceLevelItems:") + (onceFlag ? "True" : "False"));
    // Cleared before the slide, so the same pass does not trigger it again on the next build.
    SetLevelUp(false);
    if (!onceFlag || GameSettleUICtrl::Instance().isSkipLevel) {
      home.onceFlgAnimIsCom = true;
      // Moves the track by one level, from the level just passed to the new one. When the flag
      // animation is needed instead, the track stays put here and AfterOnceFlgMoveCom makes this
      // same move.
      SetItemPos(rankProGap, true, false);
    } else if (auto stickHome = home.homeMenuUI()) {
      stickHome->PlayOncePassLvEff();
    }
  }
  CheckBtnGotoShow();
  if (auto screen = SelectScreen()) screen->SetObjGuiTipLay();
  if (onReady) {
    // Moved out and cleared first, so it runs once and may itself start a new build that stores
    // another callback.
    auto done = std::move(onReady);
    onReady = nullptr;
    done();
  }
}

bool StickModelLevelUICtrl::SetItemPos(float distance, bool animate, bool fromGoto) {
  auto* list = circleList.Get();
  if (!list) return true;
  bool forwardSeen = false;
  // Only a drag meets resistance at the ends. Animated and go-to moves keep their full distance
  // and leave isAtEnd as the last drag set it.
  if (!animate && !fromGoto) {
    isAtEnd = false;
    for (auto* item : levelItems) {
      const float x = item->rectTransform() ? item->rectTransform()->anchoredPosition().x : 0;
      if (item->levelIndex > minLevelIndex) {
        // Pulling on past the last level to show moves the track at a hundredth of the distance:
        // 0.5 becomes 0.005.
        if (distance > 0 && item->levelIndex > maxShowLevelIndex) {
          isAtEnd = true;
          distance *= 0.01f;
          break;
        }
      } else {
        if (!isAtEnd) isAtEnd = x >= 0;
        // The same resistance at the lower end, once a level at or below the lowest has reached
        // the middle or the right side.
        if (distance < 0 && x >= 0) {
          distance *= 0.01f;
          break;
        }
        forwardSeen = distance > 0;
      }
    }
  }
  for (auto* item : levelItems) {
    const Vector2 from = item->GetCurPos();
    const Vector2 to = list->GetPointPos(from, distance, [item](bool forward) { item->RefreshLevelIndex(forward); });
    item->SetTarGetPos(to, animate);
  }
  // A forward drag that leads away from the lowest level is not reported as being at the end, even
  // though isAtEnd is set.
  return isAtEnd && !forwardSeen;
}

void StickModelLevelUICtrl::NormalItemPos() {
  StickLevelItem* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (auto* item : levelItems) {
    // Nodes numbered zero or below stand for no level and must not become the middle.
    if (item->levelIndex <= 0 || !item->rectTransform()) continue;
    const Vector2 p = item->rectTransform()->anchoredPosition();
    // The squared distance is enough for comparing, so no root is taken.
    const float dist = p.x * p.x + p.y * p.y;
    if (dist < best) {
      best = dist;
      nearest = item;
    }
  }
  // Level 1 is the fallback when no usable node is found. All nodes then move to places counted
  // from this level, so they end up evenly spaced again.
  const int m = nearest ? nearest->levelIndex : 1;
  curMidLevelIndex = m;
  for (auto* item : levelItems) item->SetTarGetPos(SnapPos(item->levelIndex - m, topY, rankProGap), true);
  CheckBtnGotoShow();
}

void StickModelLevelUICtrl::CheckBtnGotoShow() {
  const bool levelPro = NHomeMenuUICtrl::Instance().isShowLevelPro;
  bool show = !levelPro;
  bool interactable = true;
  if (circleList) {
    auto* item = GetHomeLevelItemCtrlByIndex(StickLineServices()->CurMaxLevelIndex());
    const float y = item && item->rectTransform() ? item->rectTransform()->anchoredPosition().y : 0;
    // The button appears when the highest reached level has no node on the track or its node
    // stands above the screen. With downSpace 0 and a height of 1280, a node at 1200 hides it and
    // one at 1300 shows it.
    show = (!item || y + downSpace >= (screenHeight ? screenHeight() : 1280.0f)) && !levelPro;
    // Taps wait until every node has finished moving.
    interactable = std::all_of(levelItems.begin(), levelItems.end(), [](auto* i) { return i->moveIsCom; });
  }
  if (auto screen = SelectScreen()) screen->RefreshBtnGotoShow(show, interactable);
  if (auto home = NHomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshBtnGotoShow(show, interactable);
}

void StickModelLevelUICtrl::GotoLevel(int level, std::function<void()> onEnd) {
  // Snapping first sets curMidLevelIndex to the level really in the middle, and the distance below
  // is counted from it.
  NormalItemPos();
  UpdateLevelItemShow(level);
  CLog::Log("GotoLevel:" + std::to_string(curMidLevelIndex) + ":" + std::to_string(level));
  const int old = curMidLevelIndex;
  curMidLevelIndex = level;
  if (old != level && circleList) {
    // One gap per level: from 10 to 14 at a gap of 0.25 is a distance of 1, and a lower target
    // gives a negative one.
    circleList->StartGoto(rankProGap * static_cast<float>(level - old), std::move(onEnd));
    return;
  }
  if (onEnd) onEnd();
}

void StickModelLevelUICtrl::GotoCurLevel() {
  auto& line = StickLineServices().Get();
  // The selection changes before the move, and the nodes are refreshed afterwards so they show the
  // new choice.
  line.SetCurSelectLevelIndex(line.CurMaxLevelIndex());
  GotoLevel(line.CurMaxLevelIndex(), nullptr);
  RefreshItemSelectState();
}

void StickModelLevelUICtrl::RefreshItemSelectState() {
  for (auto* item : levelItems) item->RefreshSelectState();
}

void StickModelLevelUICtrl::ForceStopPosAnim() {
  SetLevelUp(false);
  isAutoPop = false;
  for (auto* item : levelItems) item->ForceStopPosAnim();
}

void StickModelLevelUICtrl::CloseBefore() {
  ++build_;
  // The track's object may outlive this list; it must not drive it any more.
  if (auto* list = circleList.Get()) {
    list->isGoto = false;
    list->owner = nullptr;
    list->gotoEndAction = nullptr;
  }
  circleList = engine::Ref<CircleListMono>();
  // The items are recycled while views_ still owns them; clearing views_ first would leave these
  // pointers dangling.
  for (auto* item : levelItems) item->Recycle();
  levelItems.clear();
  views_.clear();
  onReady = nullptr;
}

void StickModelLevelUICtrl::AfterOnceFlgMoveCom() {
  auto& hub = HomeLevelServices().Get();
  if (auto* item = GetHomeLevelItemCtrlByIndex(hub.CurLevelIndex() - 1)) item->ShowOnceFlg(true);
  if (isAutoPop) SetItemPos(rankProGap, true, false);
  // The highest level can only rise here, so replaying an earlier level does not lower it.
  hub.SetCurMaxLevelIndex(std::max(hub.CurMaxLevelIndex(), hub.CurLevelIndex()));
}

// Only the levels now on the track have a node, so null is an ordinary answer that callers must
// handle.
StickLevelItem* StickModelLevelUICtrl::GetHomeLevelItemCtrlByIndex(int level) const {
  for (auto* item : levelItems)
    if (item->levelIndex == level) return item;
  return nullptr;
}

void StickModelLevelUICtrl::UpdateLevelItemShow(int level) {
  if (auto* item = GetHomeLevelItemCtrlByIndex(level)) item->RefreshSpecialFlag(level, false);
}

}  // namespace Tolvane
