/*
 * Runs one level node of the ball list, from its look to its movement and its tap.
 * RefreshLevelIndex is the centre: it stores the level, derives the locked, current or passed
 * state from the ball line's highest level, and then redraws the flags and markers. Movement goes
 * through SetTarGetPos, which slides or jumps to tarPos, and both ways end in SetPos so the inner
 * layout leans with the position. The node shares the selection, the index window and the object
 * pool with StickModelLevelUICtrl. Its game object is pooled, so Recycle must detach the item
 * before handing the object back.
 */
#include "game/screens/home/StickLevelItem.h"

#include <cmath>

#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/OutletShow.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/ActivieCtrlMono.h"

namespace Tolvane {

using GameFramework::UIExtension;
using engine::Vector2;

namespace {
constexpr int kClickSound = 1101;

std::string LangText(const std::string& key) {
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // Without a language module the key itself is shown as the text.
  return lang ? lang->Get(key) : key;
}
}  // namespace

StickLevelItem::~StickLevelItem() {
  *gone_ = true;
  move_.Kill();
  // A recycled item no longer owns its object, which may already serve another item, so the click
  // handler is cleared only when the object was not given back. Otherwise the handler would keep a
  // dangling this.
  if (auto* go = recycled_ ? nullptr : gameObject()) UIExtension::AddClick(go, std::function<void()>());
}

void StickLevelItem::Awake() {
  if (auto* go = gameObject()) UIExtension::AddClick(go, [this] { OnTap(); });
  if (auto* holder = Get("imgIcon")) {
    icon_ = holder->GetComponent<engine::RawImage>();
    // A pooled object may already carry the image from an earlier use, so it is added only when
    // absent.
    if (!icon_) icon_ = holder->AddComponent<engine::RawImage>();
  }
}

engine::RectTransform* StickLevelItem::RectOf(const std::string& outlet) const {
  auto it = objectList_.find(outlet);
  if (it == objectList_.end() || !it->second) return nullptr;
  return dynamic_cast<engine::RectTransform*>(&it->second->transform());
}

engine::RectTransform* StickLevelItem::oncePassFlagRect() const { return RectOf("objOnceComFlg"); }
engine::RectTransform* StickLevelItem::imgKeyRect() const { return RectOf("Img_Key"); }

void StickLevelItem::Show(const std::string& outlet, bool on) {
  auto it = objectList_.find(outlet);
  if (it != objectList_.end() && it->second) ShowOutlet(it->second.Get(), on);
}

bool StickLevelItem::Shown(const std::string& outlet) const {
  auto it = objectList_.find(outlet);
  return it != objectList_.end() && it->second && OutletShown(it->second.Get());
}

void StickLevelItem::SetData(int level) {
  recycled_ = false;
  // The true flag sends RefreshSpecialFlag down the branch that hides the puzzle icon instead of
  // loading it.
  RefreshLevelIndex(level, true);
  moveIsCom = true;
  tarPos = {0, 0};
}

LevelShowState StickLevelItem::StateFor(int level, int maxLevel) {
  // With a highest level of 12, level 13 is locked, 12 is the current one and 11 is passed.
  if (level > maxLevel) return LevelShowState::Lock;
  return level == maxLevel ? LevelShowState::UnlockNoCom : LevelShowState::Com;
}

void StickLevelItem::RefreshLevelIndex(int level, bool skipPuzzleIcon) {
  levelIndex = level;
  if (auto* num = Get<engine::Text>("txt_LevelNum")) num->SetText(std::to_string(level));
  // Hidden, but it keeps its place on the track.
  if (auto* go = gameObject()) go->SetActive(level > 0);
  // The state uses the ball line's highest level, while the once-pass flag below is compared with
  // the one from HomeLevelServices; these are two separate sources.
  ShowState(StateFor(level, StickLineServices()->CurMaxLevelIndex()));
  const bool once = HomeLevelServices()->IsOncePass(level);
  if (NHomeMenuUICtrl::Instance().onceFlgAnimIsCom)
    ShowOnceFlg(once);
  else  // the once-pass effect still brings this flag
    ShowOnceFlg(once && level != HomeLevelServices()->CurMaxLevelIndex());
  RefreshSpecialFlag(level, skipPuzzleIcon);
}

void StickLevelItem::ShowState(LevelShowState s) {
  state_ = s;
  RefreshSelectState();
  isUnlock = s != LevelShowState::Lock;
  Show("imgLock", s == LevelShowState::Lock);
  // The digit completes the background's sprite name: 1 passed, 3 current, 2 locked.
  const int digit = s == LevelShowState::Com ? 1 : s == LevelShowState::UnlockNoCom ? 3 : 2;
  if (auto* bg = Get<engine::Image>("Img_LevelBG"))
    UIExtension::SetSpriteNow(bg, std::string(kBgPrefix) + std::to_string(digit), kAtlas);
  if (auto* num = Get<engine::Text>("txt_LevelNum"))
    num->SetColor(s == LevelShowState::Lock ? HomeMenuUICtrl::lockColor : engine::Color{1, 1, 1, 1});
  // A passed level asks for icon 2; the current and the locked ones share icon 1.
  const std::string path = StickModelLevelUICtrl::GetLevelIconPath(s == LevelShowState::Com ? 2 : 1);
  // The callback holds a reference to the image and not the item, and checks it when the load
  // ends, so a late load does not reach into an item that has gone.
  engine::Ref<engine::RawImage> icon = icon_;
  StickModelLevelUICtrl::Instance().LoadLevelIcon(path, [icon](engine::Texture2D* t) {
    if (t && icon) icon->SetTexture(t);
  });
}

void StickLevelItem::RefreshSelectState() {
  Show("objSelectFlag", levelIndex == StickLineServices()->CurSelectLevelIndex());
}

void StickLevelItem::OnTap() {
  // Locked levels cannot be selected, and a recycled item no longer speaks for any level.
  if (recycled_ || !isUnlock) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // The new selection must be stored before the items are refreshed, as RefreshSelectState
  // compares each level with the stored one.
  StickLineServices()->SetCurSelectLevelIndex(levelIndex);
  StickModelLevelUICtrl::Instance().RefreshItemSelectState();
}

void StickLevelItem::RefreshSpecialFlag(int level, bool skipPuzzleIcon) {
  auto& acts = ActivityServices().Get();
  const LevelMarkActivity race = acts.Race();
  // The start level is marked while the race is open but not yet running, the end level once it
  // runs, so one race never shows both marks.
  Show("Img_OpenCompete", race.open && !race.running && level == race.startLevelIndex);
  Show("Img_EndCompete", race.open && race.running && level == race.endLevelIndex);

  const LevelMarkActivity box = acts.Treasure();
  const bool boxShown = box.open && !box.running && level == box.startLevelIndex;
  Show("Img_box", boxShown);
  auto* homeKey = NHomeMenuUICtrl::Instance().boxKeyRect.Get();
  // While the home screen's own key object is active, the end level leaves out its key and timer,
  // but its marker holder objSpuzzle stays on. With a start of 20 and an end of 25, level 20 shows
  // the box before the run, and level 25 shows the key during it unless the home key is active.
  const bool keyOnBox = box.open && homeKey && homeKey->gameObject().activeSelf() && level == box.endLevelIndex;
  const bool keyShown = box.open && box.running && level == box.endLevelIndex && !keyOnBox;
  Show("Img_Key", keyShown);
  auto& timeAction = NHomeMenuUICtrl::Instance().RefreshTreasureTimeAction;
  if (keyShown) {
    // The item listens for the count-down only while its key is shown. The text is also filled at
    // once, so it does not wait for the next tick. The listener captures this, which is why
    // Recycle removes it.
    timeAction.Add(this, [this](const std::string& text) { RefreshBoxTimeShow(text); });
    RefreshBoxTimeShow(ExtesionMethod::GetMinSecStr(acts.TreasureCurTimeCount(), false));
  } else {
    timeAction.Remove(this);
  }
  Show("imgT", keyShown);

  const int diff = HomeLevelServices()->LevelDiffType(level);
  if (diff < 0) return;  // no row: the badge and the markers below keep their last look
  SetCurDiffType(static_cast<DiffType>(diff));

  bool puzzleRequested = false;
  auto& hub = HomeLevelServices().Get();
  const auto& puzzles = ConfigMgr::Instance().unlockSpuzzleDic;
  const auto row = puzzles.find(level);
  // A puzzle icon is offered only at or beyond both the current and the highest level: with 8 and
  // 10, level 9 gets none while level 10 can have one.
  if (skipPuzzleIcon || level < std::max(hub.CurLevelIndex(), hub.CurMaxLevelIndex()) || row == puzzles.end() ||
      !row->second) {
    Show("imgSpuzzleIcon", false);
  } else {
    // Set when the load is requested, so the marker holder opens without waiting for the texture;
    // the icon itself is switched on in the callback.
    puzzleRequested = true;
    auto* raw = Get<engine::RawImage>("imgSpuzzleIcon");
    engine::Ref<engine::RawImage> target = raw;
    engine::Ref<engine::GameObject> go = raw ? &raw->gameObject() : nullptr;
    const int wanted = level;
    StickModelLevelUICtrl::Instance().LoadLevelIcon(
        "BlockShaps/Spuzzle/Icon/" + row->second->iconImgName + ".png", [target, go, wanted](engine::Texture2D* t) {
          // The table is looked up again when the load ends, since the row may have gone in the
          // meantime; the icon is then hidden, as it is for a null texture.
          const bool still = ConfigMgr::Instance().unlockSpuzzleDic.count(wanted) > 0;
          if (target && t && still) target->SetTexture(t);
          if (go) go->SetActive(t && still);
        });
  }

  const LevelMarkActivity gift = acts.Gift();
  // The gift mark does not look at running: an open gift activity is enough.
  const bool giftShown = gift.open && level == gift.startLevelIndex;
  Show("Img_gift", giftShown);
  Show("objSpuzzle", keyOnBox || puzzleRequested || boxShown || keyShown || giftShown);
}

void StickLevelItem::SetCurDiffType(DiffType t) {
  curDiffType_ = t;
  RefreshDiffFlag(t);
}

void StickLevelItem::RefreshDiffFlag(DiffType type) {
  const bool merge = ProcessControl::I()->curProcessData.isMergeDiffLvFlag;
  // When the merge setting is on, a super-hard level takes the whole hard look: text Home_Diff01,
  // badge digit 1 and objDiffEff. With it off, the same level uses Home_Diff02, digit 2 and
  // objSuperDiffEff.
  const DiffType shown = merge && type == DiffType::SuperDiff ? DiffType::Diff : type;
  const char* key = nullptr;
  const char* digit = nullptr;
  if (shown == DiffType::TimeLimt) {
    key = "Home_Diff07";
    digit = "5";
  } else if (!merge && type == DiffType::SuperDiff) {
    key = "Home_Diff02";
    digit = "2";
  } else if (shown == DiffType::Diff) {
    key = "Home_Diff01";
    digit = "1";
  }
  // For any other type key stays null: the old text and badge sprite are left in place, and
  // objDifficult is hidden below.
  if (key) {
    const std::string text = LangText(key);
    for (const char* name : {"txt_difficultLen", "txt_difficult"})
      if (auto* t = Get<engine::Text>(name)) t->SetText(text);
    if (auto* bg = Get<engine::Image>("Img_DiffBg"))
      UIExtension::SetSpriteNow(bg, std::string(kBadgePrefix) + digit, kAtlas);
  }
  Show("objDifficult", type == DiffType::TimeLimt || type == DiffType::Diff || type == DiffType::SuperDiff);
  Show("objDiffEff", shown == DiffType::Diff);
  Show("objSuperDiffEff", !merge && type == DiffType::SuperDiff);
  Show("objLimitTimeEff", shown == DiffType::TimeLimt);
}

// --- moving ---

engine::Vector2 StickLevelItem::GetCurPos() {
  // Reading the position also stops a running slide, so the value returned stays true until the
  // next move order.
  move_.Kill();
  auto* rt = rectTransform();
  return rt ? rt->anchoredPosition() : Vector2{};
}

void StickLevelItem::SetTarGetPos(Vector2 target, bool animate) {
  // The old slide is stopped before the target changes, so it cannot go on writing positions over
  // the new move.
  move_.Kill();
  tarPos = target;
  SetTarGetPos(animate);
}

void StickLevelItem::SetTarGetPos(bool animate) {
  moveIsCom = true;
  auto* rt = rectTransform();
  if (!rt) return;
  // A target mirrored to the other side (a jump between the line tops) is not slid across.
  if (animate && std::fabs(tarPos.x + rt->anchoredPosition().x) > 0.1f) {
    // From x 200 to 150 the sum is 350 and the node slides; from 200 to -200 it is 0 and the node
    // falls through to SetPos, as it does when both x values are 0.
    moveIsCom = false;
    engine::Ref<engine::RectTransform> r = rt;
    StickLevelItem* self = this;
    // The tween holds the item as a plain pointer, so each step tests the shared token first. The
    // token is held by the lambda itself and can still be read after the item is destroyed.
    move_ = engine::Tweens::To<Vector2>([r] { return r ? r->anchoredPosition() : Vector2{}; },
                                        [r, self, rec = recycledToken()](const Vector2& p) {
                                          if (r && !*rec) self->SetPos(p);
                                        },
                                        tarPos, 0.2f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, rec = recycledToken()] {
                  if (*rec) return;
                  self->moveIsCom = true;
                  // Runs after moveIsCom is set, so the item already counts as arrived when the
                  // controller checks the go-to button.
                  StickModelLevelUICtrl::Instance().CheckBtnGotoShow();
                });
    return;
  }
  SetPos(tarPos);
}

StickLevelItem::Lean StickLevelItem::LeanFor(float x) {
  // r is 1 at the centre and 0 at 300 to either side. For x = 150 it is 0.5, giving a background x
  // of 6 and an icon x of -6; for x = -150 they are -6 and -17. Near 0 both sides reach 0 and -10,
  // the values of the x = 0 case, so nothing jumps in the middle. r is not clamped, so beyond 300
  // the lean keeps growing.
  const float r = (300 - std::fabs(x)) / 300;
  if (x > 0) return {{12 - 12 * r, -50}, {-8 * r - 2, 35}};
  if (x < 0) return {{-12 * (1 - r), -50}, {14 * r - 24, 35}};
  return {{0, -50}, {-10, 35}};
}

void StickLevelItem::SetPos(Vector2 p) {
  if (auto* rt = rectTransform()) rt->SetAnchoredPosition(p);
  const Lean lean = LeanFor(p.x);
  if (auto* bg = RectOf("Img_LevelBG")) bg->SetAnchoredPosition(lean.bg);
  if (auto* icon = RectOf("imgIcon")) icon->SetAnchoredPosition(lean.icon);
}

void StickLevelItem::ForceStopPosAnim() {
  // Without a running slide nothing is moved; with one, the node jumps to the slide's end and
  // counts as arrived.
  if (!move_.IsPlaying()) return;
  move_.Kill();
  moveIsCom = true;
  SetPos(tarPos);
}

void StickLevelItem::ShowOnceFlg(bool show) { Show("objOnceComEff", show); }

void StickLevelItem::RefreshBoxTimeShow(const std::string& text) {
  if (auto* t = Get<engine::Text>("txt_LevelTime")) t->SetText(text);
}

void StickLevelItem::RefreshLevelIndex(bool forward) {
  auto& ctrl = StickModelLevelUICtrl::Instance();
  ctrl.isInitOver = true;
  if (forward) {
    // The item that leaves one end of the track takes the next number at the other, and the window
    // then shifts by one. With a window of 4 to 12, forward makes this item 13 and the window 5 to
    // 13; backward makes it 3 and the window 3 to 11.
    RefreshLevelIndex(ctrl.curMaxIndex + 1, false);
    ++ctrl.curMaxIndex;
    ++ctrl.curMinIndex;
  } else {
    RefreshLevelIndex(ctrl.curMinIndex - 1, false);
    --ctrl.curMaxIndex;
    --ctrl.curMinIndex;
  }
}

void StickLevelItem::Recycle() {
  Show("objDifficult", false);
  move_.Kill();
  // The pooled object outlives this item: nothing may call back into it.
  *recycledToken() = true;
  // Tells OnTap to ignore presses and the destructor to leave the object alone.
  recycled_ = true;
  NHomeMenuUICtrl::Instance().RefreshTreasureTimeAction.Remove(this);
  if (auto* go = gameObject()) {
    // The click handler is emptied before the object goes back, so the pool never holds one that
    // points at this item.
    UIExtension::AddClick(go, std::function<void()>());
    StickModelLevelUICtrl::Instance().ReturnToPool(go);
  }
}

}  // namespace Tolvane
