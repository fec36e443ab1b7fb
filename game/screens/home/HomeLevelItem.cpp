/*
 * Shows one level node of the home page and keeps its look in step with the player's progress.
 * SetData hands a level index to the controller, which draws the badge, once mark and number, then
 * builds a state machine that compares the index with the highest level reached. Each state pushes
 * its look to the view through SetShowState and tests on every update whether another state now
 * fits. The same update refreshes selection and activity marks once scrolling has started. Nodes
 * are pooled, so tween, skin following, effect and state machine must all be ended before a node
 * goes back.
 */
#include "game/screens/home/HomeLevelItem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/OutletShow.h"
#include "game/screens/home/TreasureKeyFlight.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/FsmManager.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/ActivieCtrlMono.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
constexpr int kUnlockEffect = 1004;

// Pads 0 to 9 only: 7 gives "07", 12 gives "12", and a negative number is left as it is.
std::string TwoDigits(int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// Without a language module the key itself is shown instead of an empty text.
std::string LangText(const std::string& key) {
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  return lang ? lang->Get(key) : key;
}
}  // namespace

// --- view ---

void HomeLevelItem::InitializeComponent() {
  if (!itemCtrl_) itemCtrl_ = std::make_unique<HomeLevelItemCtrl>(this);
  if (auto* go = gameObject()) bgSkinChanges_ = GameFramework::BgSkinChange::Gather(*go);
  // The badge changes height between types, and slicing keeps its corners from being stretched.
  if (auto* badge = objectList_.count("Img_DiffBg") ? Get<engine::Image>("Img_DiffBg") : nullptr)
    badge->SetType(engine::Image::Type::Sliced);
}

void HomeLevelItem::Awake() {
  if (auto* go = gameObject()) UIExtension::AddClick(go, [this] { OnNodeClick(); });
}

// Outlets that are absent or already destroyed are skipped silently, so callers can name a node
// without testing for it first.
void HomeLevelItem::Show(const std::string& outlet, bool on) {
  auto it = objectList_.find(outlet);
  if (it != objectList_.end() && it->second) ShowOutlet(it->second.Get(), on);
}

bool HomeLevelItem::Shown(const std::string& outlet) const {
  auto it = objectList_.find(outlet);
  return it != objectList_.end() && it->second && OutletShown(it->second.Get());
}

engine::RectTransform* HomeLevelItem::objOnceComEffRect() const {
  auto it = objectList_.find("objOnceComFlg");
  if (it == objectList_.end() || !it->second) return nullptr;
  return dynamic_cast<engine::RectTransform*>(&it->second->transform());
}

void HomeLevelItem::SetData(int levelIndex) {
  if (!itemCtrl_) itemCtrl_ = std::make_unique<HomeLevelItemCtrl>(this);
  // The index has to be set before the state machine is built, because CreateFsm derives both the
  // starting state and the selection from it.
  itemCtrl_->RefreshShowIndex(levelIndex);
  itemCtrl_->CreateFsm();
  BgSkinView::FollowAdapters(SkinKey(), bgSkinChanges_);
}

std::string HomeLevelItem::SkinKey() const {
  // The address tells live items apart. It can be used again once an item is gone, so Recycle and
  // Dispose both unfollow under this key.
  return "HomeLevelItem." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void HomeLevelItem::RefreshShow(bool lock, bool select) {
  Show("imgLock", lock);
  Show("objSelectFlag", select);
}

void HomeLevelItem::RefreshSelectState() { Show("objSelectFlag", itemCtrl_ && itemCtrl_->IsSelect()); }

void HomeLevelItem::RefreshShow(LevelShowState state) {
  RefreshSelectState();
  // The digit completes the background sprite's name: 1 for a completed level, 2 for a locked one,
  // 3 for the level that is open but not completed.
  int digit = 3;
  bool lock = false;
  engine::Color colour{1, 1, 1, 1};
  // Cleared before the cases, so a node reused for a locked level cannot keep the click of its
  // former one.
  onClick = nullptr;
  switch (state) {
    case LevelShowState::Lock:
      digit = 2;
      lock = true;
      colour = HomeMenuUICtrl::lockColor;
      break;
    case LevelShowState::UnlockNoCom:
    case LevelShowState::Com:
      digit = state == LevelShowState::Com ? 1 : 3;
      // Only the shared index is written. The select flags of the old and new node follow when
      // their states next compare it in OnUpdate.
      onClick = [](HomeLevelItem* item) {
        if (item && item->itemCtrl()) HomeMenuUICtrl::Instance().curSelectLevelIndex = item->itemCtrl()->ShowIndex();
      };
      break;
    case LevelShowState::None:
      return;
  }
  if (auto* bg = Get<engine::Image>("Img_LevelBG"))
    UIExtension::SetSpriteNow(bg, std::string(kBgPrefix) + std::to_string(digit), homeItemAtlasName);
  if (auto* num = Get<engine::Text>("txt_LevelNum")) num->SetColor(colour);
  Show("imgLock", lock);
}

void HomeLevelItem::RefreshShowIndex(int levelIndex) {
  if (auto* num = Get<engine::Text>("txt_LevelNum")) num->SetText(std::to_string(levelIndex));
  OnShowIndexChanged(levelIndex);
}

void HomeLevelItem::RefreshDiffFlag(DiffType type) {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // With merging on, a SuperDiff level is drawn as Diff throughout: text, sprite and effect all
  // follow t, while the controller keeps the original type.
  DiffType t = d.isMergeDiffLvFlag && type == DiffType::SuperDiff ? DiffType::Diff : type;
  auto* bg = Get<engine::Image>("Img_DiffBg");
  auto* bgRect = bg ? dynamic_cast<engine::RectTransform*>(&bg->transform()) : nullptr;
  const float x = bgRect ? bgRect->anchoredPosition().x : 0;
  struct Look {
    const char* key;
    const char* sprite;
    float height;
    float y;
  };
  // These defaults mean "leave alone": a null key or sprite and a height of -1 change nothing.
  // Stick, for example, sets only its text and returns y to 0.
  Look look{nullptr, nullptr, -1, 0};
  switch (t) {
    case DiffType::Diff: look = {"Home_Diff01", "qyx_xg_knd", 96, 0}; break;
    case DiffType::SuperDiff: look = {"Home_Diff02", "qyx_xg_cnd", 96, 0}; break;
    case DiffType::Mask: look = {"Home_Diff03", "qyx_xg_smd", 96, 0}; break;
    // This badge is 16 taller than the others and is raised by 10. The others set y to 0, which
    // undoes that on a reused node.
    case DiffType::MutliCups: look = {"Home_Diff04", "qyx_xg_dsgd", 112, 10}; break;
    case DiffType::FifWater: look = {"Home_Diff05", "qyx_xg_cnd", 96, 0}; break;
    case DiffType::Stick: look = {"Home_Diff06", nullptr, -1, 0}; break;
    // A timed level wears the ball line's timed badge, in this node's atlas.
    case DiffType::TimeLimt: look = {"Home_Diff07", "qyx_gkll_gknd5", -1, 0}; break;
    default: break;
  }
  auto* lenText = Get<engine::Text>("txt_difficultLen");
  if (look.key && lenText) lenText->SetText(LangText(look.key));
  if (look.sprite && bg) UIExtension::SetSpriteNow(bg, look.sprite, homeItemAtlasName);
  if (bgRect) {
    if (look.height > 0) bgRect->SetSizeDelta({bgRect->sizeDelta().x, look.height});
    bgRect->SetAnchoredPosition({x, look.y});
  }
  // Copied from the other text rather than looked up again, so both always read the same.
  if (auto* text = Get<engine::Text>("txt_difficult"); text && lenText) text->SetText(lenText->text());
  bool badge = t != DiffType::None;
  // With the water mask switched off, a Mask level shows neither badge nor effect, though its text
  // and sprite have been set.
  if (t == DiffType::Mask && !d.isOpenWaterMask) badge = false;
  Show("objDifficult", badge);
  Show("objDiffEff", t == DiffType::Diff);
  Show("objSuperDiffEff", t == DiffType::SuperDiff);
  Show("objMaskEff", t == DiffType::Mask && d.isOpenWaterMask);
  Show("objMutliDiffEff", t == DiffType::MutliCups);
  Show("objFifWaterEff", t == DiffType::FifWater || t == DiffType::Stick);
}

void HomeLevelItem::ShowOnceFlg(bool on) { Show("objOnceComEff", on); }

void HomeLevelItem::OnNodeClick() {
  // A press counts only when level selection is switched on and the level-up animation is over;
  // otherwise the selection could change in the middle of it.
  if (!ProcessControl::I()->curProcessData.isOpenSelectLevel) return;
  if (!HomeMenuUICtrl::Instance().levelUpAnimCom) return;
  if (onClick) onClick(this);
}

void HomeLevelItem::RefreshSpecialFlag(int level) {
  auto& acts = ActivityServices().Get();
  const LevelMarkActivity race = acts.Race();
  if (race.open) {
    // Before the race runs its start level is marked, afterwards its end level: with 10 and 15,
    // the mark sits on 10 and then on 15. The treasure box and key below follow the same pattern.
    Show("Img_OpenCompete", !race.running && level == race.startLevelIndex);
    Show("Img_EndCompete", race.running && level == race.endLevelIndex);
  }
  const LevelMarkActivity box = acts.Treasure();
  bool keyFlying = false;
  if (box.open) {
    Show("Img_box", !box.running && level == box.startLevelIndex);
    // The home's key flying onto this node stands for its key until it lands.
    auto* homeKey = HomeMenuUICtrl::Instance().boxKeyRect.Get();
    const bool flying = homeKey && homeKey->gameObject().activeInHierarchy() && level == box.endLevelIndex;
    keyFlying = flying;
    const bool key = box.running && level == box.endLevelIndex && !flying;
    Show("Img_Key", key);
    Show("imgT", key);
    if (key)
      if (auto* t = Get<engine::Text>("txt_LevelTime"))
        t->SetText(ExtesionMethod::GetMinSecStr(acts.TreasureCurTimeCount(), false));
  }
  const bool puzzle = RefreshSpuzzleIcon(level);
  const LevelMarkActivity gift = acts.Gift();
  Show("Img_gift", gift.open && level == gift.startLevelIndex);
  // Must come last, since it reads back the marks set above. A key still in flight counts too, so
  // the holder is already showing when the key lands.
  Show("BoxAndGift", Shown("Img_box") || Shown("Img_Key") || Shown("Img_gift") || keyFlying || puzzle);
}

bool HomeLevelItem::RefreshSpuzzleIcon(int level) {
  auto* icon = objectList_.count("imgSpuzzleIcon") ? Get<engine::RawImage>("imgSpuzzleIcon") : nullptr;
  if (!icon) return false;
  auto& line = HomeLevelServices().Get();
  const auto& unlocks = ConfigMgr::Instance().diamondSpuzzleUnlockDic;
  const auto it = unlocks.find(level);
  // Only levels not yet passed can carry the icon. With a current level of 12 and a highest of 11,
  // the search starts at 12, and the level needs a non-null entry in the unlock table.
  const bool due = ProcessControl::I()->curProcessData.isOpenWorldTraActivity &&
                   level >= std::max(line.CurLevelIndex(), line.CurMaxLevelIndex()) && it != unlocks.end() && it->second;
  if (!due) {
    HideSpuzzleIcon();
    return false;
  }
  // Asked once per level shown: the markers refresh every frame.
  const std::string& name = it->second->iconImgName;
  // The stored name is the one last asked for, loaded or not, so a load still under way is not
  // started again.
  if (*spuzzleIcon_ == name) return true;
  HideSpuzzleIcon();
  *spuzzleIcon_ = name;
  icon->gameObject().SetActive(true);
  engine::Ref<engine::RawImage> img = icon;
  // The load may finish late. The weak pointer fails once the item is destroyed, and the name
  // differs once the node was recycled or given another icon; in both cases the texture is
  // dropped.
  std::weak_ptr<std::string> asked = spuzzleIcon_;
  PuzzleServices()->LoadChapterIcon(name, [img, asked, name](engine::Texture2D* t) {
    auto want = asked.lock();
    if (!img || !t || !want || *want != name) return;
    img->SetTexture(t);
    engine::Color c = img->color();
    // HideSpuzzleIcon left the alpha at 0, so the image becomes visible only now that it has its
    // texture.
    c.a = 1;
    img->SetColor(c);
  });
  return true;
}

void HomeLevelItem::HideSpuzzleIcon() {
  // Forgetting the name also makes a pending load fail its comparison, so it cannot bring the icon
  // back.
  spuzzleIcon_->clear();
  auto* icon = objectList_.count("imgSpuzzleIcon") ? Get<engine::RawImage>("imgSpuzzleIcon") : nullptr;
  if (!icon) return;
  engine::Color c = icon->color();
  c.a = 0;
  icon->SetColor(c);
}

void HomeLevelItem::FlyKeyToTreasure() {
  // A flight still under way is ended first, or two tweens would move the same key.
  keyTween_.Kill();
  auto* key = Get("imgNTreasureKey");
  auto* rt = key ? dynamic_cast<engine::RectTransform*>(&key->transform()) : nullptr;
  if (!rt || !transform()) return;
  keyTween_ = TreasureKeyFlight::FlyTo(rt, transform(), HomeMenuUICtrl::Instance().treasureIconPos, [] {
    // The home is looked up on landing, not at the start, because it may have closed during the
    // flight.
    if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshTreasureAnim();
  });
}

void HomeLevelItem::Recycle() {
  keyTween_.Kill();
  BgSkinView::Unfollow(SkinKey());
  for (const char* name : {"BoxAndGift", "Img_OpenCompete", "Img_EndCompete", "objSelectFlag", "imgT", "objDifficult"})
    Show(name, false);
  HideSpuzzleIcon();
  // Last on purpose: once in the pool the node may be handed out again, so its marks and tween
  // must be dealt with by then.
  HomeMenuUICtrl::Instance().ReturnToPool(gameObject());
}

void HomeLevelItem::Dispose() {
  keyTween_.Kill();
  BgSkinView::Unfollow(SkinKey());
  onClick = nullptr;
  BaseItem::Dispose();
}

// --- controller ---

HomeLevelItemCtrl::~HomeLevelItemCtrl() { DestoryFsm(); }

void HomeLevelItemCtrl::RefreshShowIndex(int levelIndex) {
  if (!view_) return;
  showIndex_ = levelIndex;
  auto& level = HomeLevelServices().Get();
  const int diff = level.LevelDiffType(levelIndex);
  if (diff < 0) return;  // no row: the badge, mark and number keep their last look
  SetCurDiffType(static_cast<DiffType>(diff));
  const bool once = level.IsOncePass(levelIndex);
  // While the once-mark animation is unfinished, the highest level's mark is held back; other
  // levels passed at once show theirs straight away.
  if (HomeMenuUICtrl::Instance().onceFlgAnimIsCom)
    view_->ShowOnceFlg(once);
  else
    view_->ShowOnceFlg(once && levelIndex != level.CurMaxLevelIndex());
  view_->RefreshShowIndex(levelIndex);
}

void HomeLevelItemCtrl::CreateFsm() {
  DestoryFsm();
  // Resetting to None makes the first SetShowState see a change. Without it, a reused node
  // entering the same state as before would skip its redraw.
  showState_ = LevelShowState::None;
  GameFramework::Fsm<HomeLevelItemCtrl>::StateList states;
  states.push_back(std::make_unique<ComLevelState>(this));
  states.push_back(std::make_unique<LockLevelState>(this));
  states.push_back(std::make_unique<UnlockNoComState>(this));
  auto& home = HomeMenuUICtrl::Instance();
  // The running index gives each machine its own name, such as "07" and then "08".
  Regist(TwoDigits(home.tempNameIndex), std::move(states));
  ++home.tempNameIndex;
  // Set directly, without a refresh, because entering the start state below redraws the select
  // flag from it.
  isSelect_ = home.curSelectLevelIndex == showIndex_;
  const int max = HomeLevelServices()->CurMaxLevelIndex();
  // With a highest level of 12, node 11 starts as completed, 12 as open and 13 as locked.
  if (showIndex_ == max)
    StartState<UnlockNoComState>();
  else if (showIndex_ > max)
    StartState<LockLevelState>();
  else
    StartState<ComLevelState>();
}

void HomeLevelItemCtrl::SetShowState(LevelShowState s) {
  if (s == showState_) return;
  if (view_) view_->RefreshShow(s);
  showState_ = s;
}

void HomeLevelItemCtrl::SetIsSelect(bool on) {
  // Called on every update once scrolling has started, so the view is touched only on a change.
  if (on == isSelect_) return;
  isSelect_ = on;
  if (view_) view_->RefreshSelectState();
}

void HomeLevelItemCtrl::SetCurDiffType(DiffType t) {
  curDiffType_ = t;
  if (view_) view_->RefreshDiffFlag(t);
}

void HomeLevelItemCtrl::PlayUnlockEffect() {
  // An id of -1 means no effect is showing; the test keeps a second call from stacking another on
  // the same node.
  if (unlockEffectId_ == -1 && view_ && view_->gameObject()) {
    const float h = HomeMenuUICtrl::Instance().homeItemH;
    unlockEffectId_ = EffectCtrl::Instance().ShowEffect(kUnlockEffect, {0, -h / 2, 0}, view_->gameObject(), engine::SortingLayer::NameToID("UIWindow"), 55);
  }
  auto& level = HomeLevelServices().Get();
  // Only ever raises the highest level. Going from 12 to 13, the states notice on their next
  // update: node 12 becomes completed and node 13 open. This happens even if no effect could be
  // shown.
  if (level.CurLevelIndex() > level.CurMaxLevelIndex()) level.SetCurMaxLevelIndex(level.CurLevelIndex());
}

void HomeLevelItemCtrl::Recycle() {
  // The effect is closed while the node is still ours; left open, it would go into the pool with
  // it. The view is let go only after its own Recycle has run.
  if (unlockEffectId_ != -1) {
    EffectCtrl::Instance().CloseEffect(unlockEffectId_);
    unlockEffectId_ = -1;
  }
  DestoryFsm();
  if (view_) view_->Recycle();
  view_ = nullptr;
}

// --- states ---

void HomeItemStateBase::OnEnter(Fsm* fsm) {
  GameFramework::FsmState<HomeLevelItemCtrl>::OnEnter(fsm);
  m_itemCtrl->SetShowState(showState);
}

void HomeItemStateBase::OnUpdate(Fsm* fsm, float, float) {
  auto& home = HomeMenuUICtrl::Instance();
  // Selection and activity marks wait for the scroll, but the progress check below runs on every
  // update.
  if (home.ScrollStarted()) {
    m_itemCtrl->SetIsSelect(home.curSelectLevelIndex == m_itemCtrl->ShowIndex());
    if (auto* view = m_itemCtrl->view()) view->RefreshSpecialFlag(m_itemCtrl->ShowIndex());
  }
  // Kept last, because it may change the state and leave this one.
  Follow(fsm, m_itemCtrl->ShowIndex(), HomeLevelServices()->CurMaxLevelIndex());
}

// Each state tests only the two cases that lead elsewhere; if neither holds, it stays. A completed
// node normally moves only when its index or the highest level changes.
void ComLevelState::Follow(Fsm* fsm, int index, int max) {
  if (index > max)
    ChangeState<LockLevelState>(fsm);
  else if (index == max)
    ChangeState<UnlockNoComState>(fsm);
}

// When the highest level jumps from 10 to 12, node 11 goes straight to completed without passing
// through the open state.
void LockLevelState::Follow(Fsm* fsm, int index, int max) {
  if (index < max)
    ChangeState<ComLevelState>(fsm);
  else if (index == max)
    ChangeState<UnlockNoComState>(fsm);
}

void UnlockNoComState::Follow(Fsm* fsm, int index, int max) {
  if (index > max)
    ChangeState<LockLevelState>(fsm);
  else if (index < max)
    ChangeState<ComLevelState>(fsm);
}

}  // namespace Tolvane
