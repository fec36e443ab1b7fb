/*
 * Runs one reward stage cell, from its box pictures to the bubble listing its rewards. SetData
 * stores the stage, binds the showers and the taps, then RefreshProShow derives the two flags from
 * the shared progress and RefreshShow puts them on the objects. A tap on the box either pays a
 * waiting stage or toggles the bubble. The bubble's cells are filled before they are placed,
 * because their measured widths decide the layout. Progress and the list of waiting stages belong
 * to EveryChallLevelCrtl, so the cell asks for them anew instead of keeping copies.
 */
#include "game/meta/activities/dated/EveryChallStageItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "game/meta/rewards/RewardShower.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
constexpr const char* kBoxAtlas = "PopUI";
// FromHtml returns an optional that is dereferenced untested at start-up, so both literals must
// stay parseable colours.
const engine::Color kReachedCol = *engine::Color::FromHtml("#FE9547");
const engine::Color kAheadCol = *engine::Color::FromHtml("#5A6180");
}  // namespace

// Places the rewards from left to right, each position depending on the widths before it. One
// reward of width 50 sits at 20 in a bubble of 88; widths 50 and 60 sit at 14 and 82 in a bubble
// of 168.
std::vector<float> EveryChallStageItem::LayoutRewards(const std::vector<float>& widths, float& bubbleWidth) {
  std::vector<float> xs;
  const bool several = widths.size() > 1;
  float x = several ? 14 : 20;
  for (size_t i = 0; i < widths.size(); ++i) {
    xs.push_back(x);
    x += widths[i] + 18.0f * static_cast<float>(i + 1);
  }
  bubbleWidth = several ? x - 10 : x;
  return xs;
}

void EveryChallStageItem::SetData(int stage, bool isGameSettle, int box) {
  levelIndex = stage;
  isGamesettle = isGameSettle;
  boxNum = box;
  rewards.clear();
  FindShowers();
  // The opened box answers too: a tap on it shows what the stage gave.
  for (const char* icon : {"imgGiftCloseIcon", "imgGiftOpenIcon"})
    if (auto* go = Get(icon)) UIExtension::AddClick(go, [this] { OnBoxClick(); });
  RefreshProShow();
  ShowRewardInfo(false);
}

// A shower already on the object is reused, so filling a cell again adds no second component. A
// missing icon object is skipped, which means an index into showers_ is a place in that list, not
// in the names.
void EveryChallStageItem::FindShowers() {
  showers_.clear();
  for (const char* name : {"objRewardIcon01", "objRewardIcon02"}) {
    engine::GameObject* go = Get(name);
    if (!go) continue;
    auto* shower = go->GetComponent<RewardShower>();
    if (!shower) shower = go->AddComponent<RewardShower>();
    showers_.emplace_back(shower);
  }
}

bool EveryChallStageItem::Waiting() const {
  const auto& wait = EveryChallLevelCrtl::I()->WaitGetRewardLevels();
  return std::find(wait.begin(), wait.end(), levelIndex) != wait.end();
}

void EveryChallStageItem::RefreshProShow() {
  auto* every = EveryChallLevelCrtl::I();
  const int p = every->GetCurShowLevelPro();
  // Below the maximum, or with today's level done, progress counts: at progress 7, stage 5 is
  // reached, and it is also complete unless its box still waits.
  if (p < every->maxShowPro() || every->CurLevelIsCom()) {
    isCur = p >= levelIndex;
    isCom = isCur && !Waiting();
  } else {
    // The last cycle ended on an earlier day and today's level is not done.
    isCom = isCur = false;
  }
  if (!isCom && every->everyChallRDsystem) rewards = every->everyChallRDsystem->RefreshRewardDatas({std::any(levelIndex)});
  // Box 3 shows baoxiang3 while closed and baoxiang3_1 once opened.
  const std::string box = "baoxiang" + std::to_string(boxNum);
  UIExtension::SetSprite(Get<engine::Image>("imgGiftCloseIcon"), box, kBoxAtlas);
  UIExtension::SetSprite(Get<engine::Image>("imgGiftOpenIcon"), box + "_1", kBoxAtlas);
  if (auto* glow = Get("LigEffObj")) glow->SetActive(Waiting());
  RefreshShow();
}

void EveryChallStageItem::RefreshShow() {
  if (auto* t = Get<engine::Text>("texIndex")) t->SetText(std::to_string(levelIndex));
  if (auto* close = Get("imgGiftCloseIcon")) close->SetActive(!isCom);
  if (auto* open = Get("imgGiftOpenIcon")) open->SetActive(isCom);
  const bool selected = isCom || isCur;
  if (auto* select = Get("imgSelect")) select->SetActive(selected);
  if (auto* t = Get<engine::Text>("texIndex")) t->SetColor(selected ? kReachedCol : kAheadCol);
}

void EveryChallStageItem::OnBoxClick() {
  if (rewards.empty()) return;
  if (Waiting()) {
    // The control removes the stage from the waiting ones and pays it, coins shown and the pop-up on.
    if (!EveryChallLevelCrtl::I()->TakeStageBox(levelIndex)) return;
    // Only the flag and the pictures change here. The rewards stay in place, so a later tap no
    // longer finds the stage waiting and toggles the bubble.
    isCom = true;
    if (auto* close = Get("imgGiftCloseIcon")) close->SetActive(false);
    if (auto* open = Get("imgGiftOpenIcon")) open->SetActive(true);
    if (auto* glow = Get("LigEffObj")) glow->SetActive(false);
    if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEveryChallRP();
    return;
  }
  auto* bubble = Get("objReward");
  ShowRewardInfo(!(bubble && bubble->activeSelf()));
}

void EveryChallStageItem::ShowRewardInfo(bool show) {
  auto* bubble = Get("objReward");
  if (!show) {
    if (bubble) bubble->SetActive(false);
    return;
  }
  // Each reward needs its own shower; this also keeps the index below inside showers_.
  if (showers_.size() < rewards.size()) return;
  std::vector<float> widths;
  for (size_t i = 0; i < rewards.size(); ++i) {
    RewardShower* shower = showers_[i].Get();
    // ShowReward both fills the cell and returns its width, so it must run before the layout. A
    // shower that is gone counts as width 0 but keeps its slot.
    widths.push_back(shower ? shower->ShowReward(rewards[i]) : 0);
  }
  float bubbleWidth = 0;
  const std::vector<float> xs = LayoutRewards(widths, bubbleWidth);
  for (size_t i = 0; i < showers_.size(); ++i) {
    RewardShower* shower = showers_[i].Get();
    if (!shower) continue;
    // xs has one entry per reward, so a surplus shower must be hidden before xs is indexed.
    if (i >= rewards.size()) {
      shower->gameObject().SetActive(false);
      continue;
    }
    if (auto* rt = shower->RectTrans()) rt->SetAnchoredPosition({xs[i], rt->anchoredPosition().y});
  }
  if (bubble) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&bubble->transform())) {
      rt->SetSizeDelta({bubbleWidth, rt->sizeDelta().y});
      rt->SetAnchoredPosition({BubbleShift(bubbleWidth), rt->anchoredPosition().y});
    }
    bubble->SetActive(true);
  }
  DarilyChallLevelUICtrl::Instance().RefreshOtherPreShow(levelIndex);
}

// The bubble stays over the bar: a stage near either end shifts it inwards.
float EveryChallStageItem::BubbleShift(float bubbleWidth) const {
  // The shift is measured in the parent's width; without a cell or a parent rect the bubble stays
  // centred on its cell.
  auto* cell = gameObject() ? dynamic_cast<engine::RectTransform*>(&gameObject()->transform()) : nullptr;
  auto* bar = cell ? dynamic_cast<engine::RectTransform*>(cell->parent()) : nullptr;
  if (!cell || !bar) return 0;
  return ShiftInside(cell->anchoredPosition().x, bubbleWidth, bar->rect().width);
}

float EveryChallStageItem::ShiftInside(float cellX, float bubbleWidth, float barWidth) {
  constexpr float kOverhang = 40;  // the bubble may pass the bar's ends by this much
  // cellX counts from the bar's left end. With a bar of 600 and a bubble of 200, a cell at 590
  // reaches 690 and moves by -50, while a cell at 30 starts at -70 and moves by 30. The right end
  // is tested first, so it wins when the bubble is too wide for both.
  const float left = cellX - bubbleWidth / 2, right = cellX + bubbleWidth / 2;
  if (right > barWidth + kOverhang) return barWidth + kOverhang - right;
  if (left < -kOverhang) return -kOverhang - left;
  return 0;
}

void EveryChallStageItem::Recycle() {
  if (auto* bubble = Get("objReward")) bubble->SetActive(false);
  for (auto& shower : showers_)
    if (shower) shower->gameObject().SetActive(false);
  // The pooled object outlives this cell: its tap must not reach it.
  for (const char* icon : {"imgGiftCloseIcon", "imgGiftOpenIcon"})
    if (auto* go = Get(icon)) UIExtension::AddClick(go, [] {});
  DairlyLevelItem::Recycle();
}

std::unique_ptr<DairlyLevelItem> DatedViews::MakeDairlyLevelItem() { return std::make_unique<EveryChallStageItem>(); }

}  // namespace Tolvane
