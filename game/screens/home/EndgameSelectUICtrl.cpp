/*
 * Owns the level cells of the endgame picker and keeps their selection in step with the level
 * mode. A routine requests pooled objects one at a time, and each arrival becomes the cell for the
 * next level number, counted from 1. A click stores the choice in the mode, repaints every cell
 * and then tells the window to refresh. The grid is held as a checked reference and the window is
 * looked up on each use, since either may vanish between two spawns. CloseUIBefore must hand the
 * cells back before the list is cleared.
 */
#include "game/screens/home/EndgameSelectUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/services/TestResets.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/screens/home/EndgameSelectUI.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

using GameFramework::UIExtension;

namespace Tolvane {

namespace {
constexpr const char* kCellPath = "ui/mainmenu/items/EndgameLevelItem";

// Returns the pointer itself by reference, so that Instance and the test reset work on the same
// slot.
EndgameSelectUICtrl*& Slot() {
  static EndgameSelectUICtrl* ctrl = nullptr;
  return ctrl;
}

bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
int LevelCount() { return static_cast<int>(EndgameLevelContrl::I()->dicLevel.Count()); }
}  // namespace

// --- cell ---

void EndgameLevelItem::SetData(int number) {
  levelNumber = number;
  if (auto* t = Get<engine::Text>("texIndex")) t->SetText(std::to_string(number));
  // The handler reads onClick at click time, so the owner can set it after SetData, as
  // OnLevelItemSpawned does.
  UIExtension::AddClick(gameObject(), [this] {
    if (onClick) onClick(levelNumber);
  });
  auto* mode = EndgameLevelContrl::I();
  levelConfig = mode->dicLevel.Find(number);
  // Exactly one of the three states is true, and completion wins: a level in both lists counts as
  // done, not unlocked.
  isCom = Has(mode->AlreadyComLevelIndexs(), number);
  isUnlock = !isCom && Has(mode->AlreadyUnlockLevelIndexs(), number);
  isLock = !isCom && !isUnlock;
  if (auto* go = Get("imgComBg")) go->SetActive(isCom);
  if (auto* go = Get("imgUnlockBg")) go->SetActive(isUnlock);
  if (auto* go = Get("imgLockBg")) go->SetActive(isLock);
  // Has to follow the state flags, because SetSelect picks the colour and tile from them.
  SetSelect(mode->CurSelectLevelIndex());
  if (auto* t = Get<engine::Text>("texCoin")) t->SetText("+" + std::to_string(levelConfig ? levelConfig->passCoinNum : 0));
  if (auto* go = Get("objCoin")) go->SetActive(isUnlock);
}

// Gets the selected level's number, not a yes or no, so the controller can pass the same value to
// every cell and each decides for itself.
void EndgameLevelItem::SetSelect(int selected) {
  isSelect = selected == levelNumber;
  auto* frame = Get("imgSelectBg");
  if (frame) frame->SetActive(isSelect);
  if (auto* eff = Get("objCoinEff")) eff->SetActive(isSelect && isUnlock);
  auto* number = Get<engine::Text>("texIndex");
  // An unselected cell is finished here: its frame is hidden, so where it sits does not matter.
  if (!isSelect) {
    if (number) number->SetColor(isUnlock || isCom ? EndgameSelectUICtrl::unlockCol : EndgameSelectUICtrl::lockCol);
    return;
  }
  if (number) number->SetColor(EndgameSelectUICtrl::selectCol);
  // The frame sits under the state's tile, seen only on an unlocked one.
  engine::GameObject* tile = Get(isUnlock ? "imgUnlockBg" : isCom ? "imgComBg" : "imgLockBg");
  if (!frame || !tile) return;
  // As first sibling the frame is drawn before the tile's other children and so lies behind them.
  frame->transform().SetParent(&tile->transform(), false);
  frame->transform().SetAsFirstSibling();
  // Around the tile, whichever parent it had before.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&frame->transform())) {
    // Stretched to the tile with 6 extra on each side: a tile of 120 gets a frame of 132.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({-6, -6});
    rt->SetOffsetMax({6, 6});
  }
  if (auto* g = frame->GetComponent<engine::Graphic>()) {
    engine::Color c = g->color();
    c.a = isUnlock ? 1.0f : 0.0f;
    g->SetColor(c);
  }
}

void EndgameLevelItem::Recycle() {
  onClick = nullptr;
  // The pool finds the frame by its place beside the tiles, where the layout has it.
  if (auto* frame = Get("imgSelectBg"); frame && gameObject()) {
    frame->transform().SetParent(&gameObject()->transform(), false);
    // The index counts among the new parent's children, so it can only be set after SetParent.
    frame->transform().SetSiblingIndex(3);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&frame->transform())) {
      rt->SetOffsetMin({-6, -6});
      rt->SetOffsetMax({6, 6});
    }
  }
  // The pooled object outlives this cell: its click must not reach it.
  UIExtension::AddClick(gameObject(), [] {});
  UnSpawnHomeListItem(gameObject());
}

void EndgameLevelItem::Dispose() {
  onClick = nullptr;
  BaseItem::Dispose();
}

// --- controller ---

EndgameSelectUICtrl& EndgameSelectUICtrl::Instance() {
  // Created on first use. The reset deletes it and empties the slot, so the next call builds a new
  // one and registers again.
  if (!Slot()) {
    Slot() = new EndgameSelectUICtrl();
    GameFramework::TestResets::Add("EndgameSelectUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// Null when there is no UI module; callers also use the result as the test for whether the picker
// is still there.
std::shared_ptr<UI::MainMenu::EndgameSelectUI> EndgameSelectUICtrl::endgameSelectUI() const {
  auto* m = UtilityHelper::UIModule();
  return m ? m->GetUI<UI::MainMenu::EndgameSelectUI>() : nullptr;
}

engine::Routine EndgameSelectUICtrl::LoadHomeLevelItems(GameFramework::GridLayout_M* grid) {
  EndgameLevelContrl::I()->RefreshSelectIndex();
  content = engine::Ref<GameFramework::GridLayout_M>(grid);
  // One cell every 0.1 seconds, so 20 levels take about 2 seconds. After each wait the loop ends
  // if the grid or the window is gone.
  for (int i = 0; i < LevelCount();) {
    SpawnHomeListItem(kCellPath, [](engine::GameObject* go) { Instance().OnLevelItemSpawned(go); });
    co_await engine::WaitForSeconds(0.1f);
    if (!content || !endgameSelectUI()) co_return;
    ++i;
  }
}

void EndgameSelectUICtrl::OnLevelItemSpawned(engine::GameObject* go) {
  if (!go) return;
  // A late arrival goes back to the pool instead of being attached to a grid that no longer
  // exists.
  if (!endgameSelectUI() || !content) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(&content->transform(), false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  auto item = std::make_unique<EndgameLevelItem>();
  item->InstantiateNoNewItem(go);
  // The level number comes from the cells already stored, so this must run before push_back: with
  // none stored the cell is level 1.
  item->SetData(static_cast<int>(levelItems.size()) + 1);
  item->onClick = [](int n) { Instance().OnLevelItemClick(n); };
  levelItems.push_back(std::move(item));
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) content->RefreshOneChildLayout(rt);
  // Scrolling waits for the last cell, when all rows are in place.
  if (static_cast<int>(levelItems.size()) == LevelCount()) ScrollToSelected();
}

void EndgameSelectUICtrl::OnLevelItemClick(int levelIndex) {
  // Stores the new choice in the mode first; the window's RefreshSelect reads it from there and
  // would otherwise show the old level.
  RefreshItemSelectStateShow(levelIndex);
  if (auto screen = endgameSelectUI()) screen->RefreshSelect();
}

void EndgameSelectUICtrl::RefreshItemSelectStateShow(int levelIndex) {
  EndgameLevelContrl::I()->SetCurSelectLevelIndex(levelIndex);
  for (auto& item : levelItems)
    if (item) item->SetSelect(levelIndex);
}

// Takes v as r times the whole number of cell heights in H. With r 4, h 120, g 24, H 600 and n 60,
// v is 20, so level 18 stays at 0. Level 30 has 7 rows above it and gives 144 * 7 = 1008. Level 45
// is near the end, as 60 < 45 + 20, and gets C - H, the bottom of the list.
float EndgameSelectUICtrl::ScrollPosition(int s, int n, int r, float h, float g, float H, float C) {
  if (r <= 0 || h <= 0) return 0;
  const int v = r * static_cast<int>(H / h);
  if (s <= v) return 0;
  // Rounds up, so a partly filled last row counts: 58 levels in rows of 4 make 15 rows.
  const int rows = (n + r - 1) / r;
  if (r * rows < s + v) return C - H;
  return (g + h) * static_cast<float>((s - 1) / r);
}

void EndgameSelectUICtrl::ScrollToSelected() {
  auto* grid = content.Get();
  auto* rt = grid ? dynamic_cast<engine::RectTransform*>(&grid->transform()) : nullptr;
  if (!rt) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent());
  // The parent's height is the visible part. Without a parent rect the content's own height is
  // used, which makes the bottom position 0.
  const float visible = parent ? parent->rect().height : rt->rect().height;
  const float y = ScrollPosition(EndgameLevelContrl::I()->CurSelectLevelIndex(), LevelCount(), grid->itemRowNum,
                                 grid->perItemH, grid->itemGapH, visible, rt->rect().height);
  rt->SetAnchoredPosition({0, y});
}

void EndgameSelectUICtrl::CloseUIBefore() {
  // The pooled objects' click handlers point at these cells, so each is recycled before clear
  // destroys it.
  for (auto& item : levelItems)
    if (item) item->Recycle();
  levelItems.clear();
}

}  // namespace Tolvane
