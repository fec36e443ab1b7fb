/*
 * Controls the ball home: its page buttons, the treasure and race activities, the trip of the
 * level list to an activity's last level, and the start of a level. One shared controller holds
 * the state, and the home screen itself is looked up in the UI module each time it is needed.
 * OnInit and CloseUIBefore frame a visit: both reset the page flags, and the closing one also
 * stops the timers, tweens and routines that would otherwise act on a home that has gone. Delayed
 * steps fetch the controller through Instance instead of keeping a pointer to it.
 */
#include "game/screens/home/NHomeMenuUICtrl.h"

#include <algorithm>
#include <any>

#include "engine/tween/Tweens.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/OutletShow.h"
#include "game/screens/home/StickLevelItem.h"
#include "game/screens/home/TreasureKeyFlight.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

namespace {
constexpr const char* kNamespace = "Tolvane.UI.MainMenu";
constexpr const char* kPages[] = {"NewSkinUI", "RankList_insertUI", "AchievementUI", "LevelPuzzleUI"};

NHomeMenuUICtrl*& Slot() {
  static NHomeMenuUICtrl* ctrl = nullptr;
  return ctrl;
}

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }
}  // namespace

void TreasureTimeListeners::Add(const void* owner, Fn fn) {
  // An owner has at most one listener: adding again replaces the old one and moves it to the end
  // of the list.
  Remove(owner);
  list_.emplace_back(owner, std::move(fn));
}

void TreasureTimeListeners::Remove(const void* owner) {
  list_.erase(std::remove_if(list_.begin(), list_.end(), [owner](const auto& e) { return e.first == owner; }),
              list_.end());
}

bool TreasureTimeListeners::Has(const void* owner) const {
  return std::any_of(list_.begin(), list_.end(), [owner](const auto& e) { return e.first == owner; });
}

void TreasureTimeListeners::Invoke(const std::string& text) const {
  // A listener may take itself out while it runs.
  auto copy = list_;
  // The copy keeps the loop valid while the list changes, and Has skips those already removed: if
  // A removes B while it runs, B is still in the copy but is not called. One added during the run
  // waits for the next call.
  for (auto& [owner, fn] : copy)
    if (fn && Has(owner)) fn(text);
}

bool NHomeMenuUICtrl::isOpen() { return GameFramework::AppSetting::ProcessFlow() == kOwnFlow; }

NHomeMenuUICtrl& NHomeMenuUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new NHomeMenuUICtrl();
    // The reset deletes the controller and empties the slot, so the next Instance call builds a
    // new one; a reference kept across a reset is no longer valid.
    GameFramework::TestResets::Add("NHomeMenuUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// The two callbacks call Instance, and the slot is filled only after this constructor returns.
// Nothing run during construction may call them, or it would start building another controller
// without end.
NHomeMenuUICtrl::NHomeMenuUICtrl()
    : raceTrack(
          RaceTrackRows::Axis::Right, [] { return NHomeMenuUICtrl::Instance().homeMenuUI() != nullptr; },
          []() -> RaceTrackRows& { return NHomeMenuUICtrl::Instance().raceTrack; }) {
  // The unlock levels are read once, at construction; without a setting config they keep their
  // initial values.
  if (const SettingConfig* s = ConfigMgr::Instance().settingConfig.get()) {
    archieveUnlockLv = s->archieveUnlockLv;
    skinUnlockLv = s->skinUnlockLv;
    rankUnlockLv = s->rankUnlockLv;
  }
}

void NHomeMenuUICtrl::OnInit() {
  isShowLevelPro = false;
  isSkinUIOpening = isRankUIOpening = isArchieveUIOpening = isSpuzzleUIOpening = false;
  auto& level = HomeLevelServices().Get();
  level.HideBanner();
  level.PlayBgAudio();
  // The gift level checks its start (the ball home holds back no key-and-box cycle).
  ActivityServices()->HomeCheckWindows();
}

void NHomeMenuUICtrl::CloseUIBefore() {
  RefreshTreasureTimeAction.Clear();
  keyTween_.Kill();
  // Loading is stopped before the track is recycled, so the routine cannot go on filling rows that
  // were just given back.
  GameFramework::UpdateManager::StopRoutine(raceItemsRoutine_);
  raceTrack.Recycle();
  uiShowTime.Stop();
  // A pending return trip is cancelled, since it would scroll the level list after the home has
  // closed.
  levelProTimer_.Kill();
  levelProTimer_ = {};
  isShowLevelPro = false;
  isSkinUIOpening = isRankUIOpening = isArchieveUIOpening = isSpuzzleUIOpening = false;
  StickModelLevelUICtrl::Instance().CloseBefore();
  if (auto* ui = Ui())
    for (const char* name : kPages)
      if (ui->GetUI(name)) ui->CloseForName(name);
}

void NHomeMenuUICtrl::StartGame() {
  auto& level = HomeLevelServices().Get();
  level.SetCurLevelIndex(StickLineServices()->CurSelectLevelIndex());
  // The highest level never goes down: choosing 12 with a maximum of 9 raises it to 12, choosing 5
  // leaves it at 9. The current level must be set first because it is read here.
  level.SetCurMaxLevelIndex(std::max(level.CurMaxLevelIndex(), level.CurLevelIndex()));
  level.EnterNormalModel();
}

// Opens a page once per flag. The task flag and the lock tip are cleared even when the page is
// already open, because that comes before the guard test. The flag is set only after the screen is
// found in the registry, so a failed request does not block the next one.
void NHomeMenuUICtrl::OpenPage(bool& guard, const std::string& cls, const std::vector<std::any>& args) {
  SkinServices()->HideSkinTaskFlag();
  if (auto home = homeMenuUI()) home->HidePageLockTip();
  if (guard) return;
  if (!GameFramework::UIScreenRegistry::Find(std::string(kNamespace) + "." + cls)) {
    // Every page of the ball home has its screen: a missing one is a build fault.
    GameFramework::CLog::Error("HomeMenu_StickModelUI: page " + cls + " has no screen");
    return;
  }
  guard = true;
  if (auto* ui = Ui()) ui->Open(kNamespace, cls, GameFramework::ArgList(args.begin(), args.end()));
}

// Full registry names in the order of kPages, built on the first call; the first is
// Tolvane.UI.MainMenu.NewSkinUI.
const std::vector<std::string>& NHomeMenuUICtrl::PageScreens() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const char* p : kPages) out.push_back(std::string(kNamespace) + "." + p);
    return out;
  }();
  return names;
}

void NHomeMenuUICtrl::OpenSkinUI(engine::RectTransform* anchor, engine::GameObject* source) {
  // The index must match the order of kPages: moving an entry there would open another page under
  // this flag.
  OpenPage(isSkinUIOpening, kPages[0], {anchor, source, false});
}
void NHomeMenuUICtrl::OpenRankUI(engine::RectTransform* anchor, engine::GameObject* source) {
  OpenPage(isRankUIOpening, kPages[1], {anchor, source});
}
void NHomeMenuUICtrl::OpenArchieveUI(engine::RectTransform* anchor, engine::GameObject* source) {
  OpenPage(isArchieveUIOpening, kPages[2], {anchor, source, true});
}
void NHomeMenuUICtrl::OpenSpuzzleModelUI(engine::RectTransform* anchor, engine::GameObject* source) {
  OpenPage(isSpuzzleUIOpening, kPages[3], {anchor, source});
}

bool NHomeMenuUICtrl::CheckTreasureBoxShow() const {
  const LevelMarkActivity t = ActivityServices()->Treasure();
  return t.open && t.running;
}

std::string NHomeMenuUICtrl::GetCurTreasuteTimeCount() {
  const std::string text = ActivityServices()->Treasure().open ? ActivityServices()->TreasureTimeCount() : std::string();
  // More than a getter: each call also sends the text to the listeners, and sends an empty text
  // when the treasure activity is not open.
  RefreshTreasureTimeAction.Invoke(text);
  return text;
}

bool NHomeMenuUICtrl::CheckRaceShow(engine::RectTransform* track) {
  const bool running = ActivityServices()->RaceCheckShow();
  if (running) {
    // Each call starts the load afresh, and the earlier routine is stopped so that two of them do
    // not fill the same track.
    GameFramework::UpdateManager::StopRoutine(raceItemsRoutine_);
    raceItemsRoutine_ = GameFramework::UpdateManager::StartRoutine(raceTrack.Load(track));
  }
  return running;
}

void NHomeMenuUICtrl::ShowKeyLevel() { KeyAtLevel(false); }
void NHomeMenuUICtrl::ShowKeyLevelPro() { KeyAtLevel(true); }

void NHomeMenuUICtrl::KeyAtLevel(bool fly) {
  const LevelMarkActivity t = ActivityServices()->Treasure();
  if (!t.open || !t.running) return;
  const int key = t.endLevelIndex;
  // The flying key is shown at the treasure icon before the list starts to move, and it leaves
  // from there on arrival.
  if (fly)
    if (auto* k = boxKeyRect.Get()) {
      k->gameObject().SetActive(true);
      k->SetPosition(treasureIconPos);
    }
  ShowLevelPro(key, [fly, key](std::function<void()> rest) {
    auto& self = NHomeMenuUICtrl::Instance();
    const auto& home = HomeMenuUICtrl::Instance();
    auto* item = StickModelLevelUICtrl::Instance().GetHomeLevelItemCtrlByIndex(key);
    engine::RectTransform* img = item ? item->imgKeyRect() : nullptr;
    self.keyTween_.Kill();
    // Without a flight the rest begins together with the shake; with one, it begins only when the
    // key has landed.
    if (!fly) {
      GameFramework::CLog::Log("AfterArrKeyEnd!!!:" + std::to_string(home.keyShakeMaxAngele));
      self.keyTween_ = TreasureKeyFlight::Shake(img, home.keyShakeMaxAngele, home.keyShakeT, home.keyShakeV);
      rest();
      return;
    }
    engine::Ref<engine::GameObject> keyImage = img ? &img->gameObject() : nullptr;
    self.keyTween_ = TreasureKeyFlight::FlyOnto(self.boxKeyRect.Get(), img, home.keyFlyToLevelT, [keyImage, rest] {
      // The key image is tested again at landing, as the flight takes time and the level item may
      // be gone by then.
      if (keyImage) ShowOutlet(keyImage.Get(), true);
      rest();
    });
  });
}

void NHomeMenuUICtrl::ShowRaceLevelPro() {
  GameFramework::CLog::Log("ShowRaceLevelPro:!!!");
  const LevelMarkActivity r = ActivityServices()->Race();
  if (!r.open || !r.running) return;
  ShowLevelPro(r.endLevelIndex);
}

// Takes the list to a level, rests there and returns to the current one: with the current level 12
// and an activity ending at 20, it goes to 20, waits a second and goes back to 12. A given
// atArrival must call rest, or the list stays there and isShowLevelPro remains true. Zero or a
// negative level does nothing.
void NHomeMenuUICtrl::ShowLevelPro(int level, std::function<void(std::function<void()> rest)> atArrival) {
  if (!homeMenuUI() || level <= 0) return;
  auto& list = StickModelLevelUICtrl::Instance();
  list.ForceStopPosAnim();
  // A return still pending from an earlier trip would pull the list away from the new target.
  levelProTimer_.Kill();
  isShowLevelPro = true;
  list.GotoLevel(level, [atArrival] {
    // A second's rest at the far level, on the game's clock, then back home.
    auto rest = [] {
      auto& self = NHomeMenuUICtrl::Instance();
      self.levelProTimer_ = engine::Tweens::DelayedCall(1.0f, [] {
        auto& me = NHomeMenuUICtrl::Instance();
        me.levelProTimer_ = {};
        // The home may have closed during the second's rest.
        if (!me.homeMenuUI()) return;
        StickModelLevelUICtrl::Instance().GotoLevel(HomeLevelServices().Get().CurLevelIndex(),
                                                    [] { NHomeMenuUICtrl::Instance().isShowLevelPro = false; });
      });
    };
    if (atArrival)
      atArrival(rest);
    else
      rest();
  });
}

void NHomeMenuUICtrl::ShowPopUI() {
  auto home = homeMenuUI();
  if (!home) return;
  // While a skin try-out is on screen, no further one is asked for.
  if (auto* ui = Ui(); ui && ui->GetUI("SkinTryOutUI")) return;
  home->RefreshImgFullMask();
  // Its queue stays empty: the festival's next skin try-out, when one waits.
  ActivityServices()->DragonOpenNextTryOut();
}

// Null when there is no UI module, when the screen is not open, or when the screen of that name
// has another type, so callers must test the result.
std::shared_ptr<UI::MainMenu::HomeMenu_StickModelUI> NHomeMenuUICtrl::homeMenuUI() const {
  auto* ui = Ui();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenu_StickModelUI>(ui->GetUI("HomeMenu_StickModelUI"))
            : nullptr;
}

}  // namespace Tolvane
