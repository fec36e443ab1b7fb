/*
 * Takes a settle from the won level to the rank climb and the coin multiplier, and keeps the state
 * they share. GameSettleInit has to come before InitRankList, because it saves the old score
 * before adding the level's, and the list shows the difference. The climb runs through callbacks:
 * spawned rows fill the list, the player's row grows, the list slides, and OnRankSlideEnd sets the
 * row down. Separately, a looping tween moves the pointer, its steps pick curRatio, and
 * GetRatioAdd pays from it. CloseUIBefore ends both, since this object outlives the screen.
 */
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/screens/level/settle/GameSettleUI.h"
#include "game/screens/level/settle/GameSettle_DairlyModeUI.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using M = LevelModelType;
using GameFramework::CLog;

namespace {
LevelControl& Hub() { return *LevelControl::I(); }
M Mode() { return Hub().CurLevelModelType(); }
}  // namespace

// Times in the tables are whole milliseconds and become seconds here, so 250 gives 0.25; the row
// scale is stored in tenths, so 12 gives 1.2. A missing table is logged and leaves the header
// defaults in place: slide times of 0, or an empty ratioV and therefore no multiplier cells.
GameSettleUICtrl::GameSettleUICtrl() {
  const auto& cfg = ConfigMgr::Instance();
  if (const auto* r = cfg.newRankSettingConfig.get()) {
    // Both ends of the gap are needed; with fewer than two entries the default range 1 to 5 stays.
    if (r->GM_RankGapRe.size() >= 2) {
      rankGapLow = r->GM_RankGapRe[0];
      rankGapHigh = r->GM_RankGapRe[1];
    }
    rankAnimUpMaxNum = r->rankAnimUpMaxNum;
    sliderMaxT = r->rankSliderT / 1000.0f;
    perSliderT = r->perItemSliderT / 1000.0f;
    moveDownOneT = r->moveDownOneT / 1000.0f;
    playerItemScaleT = r->playerItemScaleT / 1000.0f;
    playerItemScaleV = r->playerItemscaleV / 10.0f;
    upInfoHideT = r->upInfoHidT / 1000.0f;
  } else {
    CLog::Error("GameSettleUICtrl: NewRankSettingConfig 缺失，排名动画使用默认值");
  }
  rankInfo = std::make_unique<DymicRankInfo>(rankGapLow, rankGapHigh, rankAnimUpMaxNum);
  if (const auto* s = cfg.settingConfig.get()) {
    ratioV = s->ratioAnimV_f;
    // A zero or negative time keeps the default 0.6 s sweep.
    if (s->GSRatioAnimT > 0) ratioAnimT = s->GSRatioAnimT / 1000.0f;
    taskAnimTime.SetTimeV(s->taskBannerAutoHidT / 1000.0f);
  } else {
    CLog::Error("GameSettleUICtrl: SettingConfig 缺失，没有倍数奖励");
  }
}

std::shared_ptr<UI::MainMenu::GameSettleUI> GameSettleUICtrl::gameSettleUI() const {
  auto* m = UtilityHelper::UIModule();
  if (!m) return nullptr;
  if (auto s = m->GetUI<UI::MainMenu::GameSettleUI>()) return s;
  return m->GetUI<UI::MainMenu::GameSettle_DairlyModeUI>();
}

// Runs in two parts. The mode counters at the top run for every settle; everything after the early
// return needs a new level or a skipped one. Calling it twice for one win would count that win
// twice.
void GameSettleUICtrl::GameSettleInit() {
  auto& hub = Hub();
  auto& rank = SkinServices().Get();
  auto& rewards = RewardServices().Get();
  auto& acts = ActivityServices().Get();
  auto& puzzles = PuzzleServices().Get();
  auto& modes = SettleModeServices().Get();
  const M mode = Mode();
  const bool newHome = LevelHomeServices()->IsNewHomeOpen();

  acts.CheckEndActivityLevel();
  initCoinNum = 0;
  // Has to be read before AddPlayerScore below, or the old and new scores would be equal and the
  // rank list would show no gain.
  lastScore = rank.CurPlayerScore();
  puzzles.H5CheckIsNeedPopUI();

  if (mode == M::OnlineTimeLevel) puzzles.OnlineComOneLevel();
  if (mode == M::SpuzzleLevel) puzzles.SpuzzleComOneLevel();
  if (mode == M::TrophyChallLevel) acts.TrophyComOneLevel();
  // A normal level also counts for this mode while the new home is open.
  if (mode == M::StickLevel || (mode == M::NormalModel && newHome)) modes.StickComOneLevel();
  if (mode == M::NormalModel) modes.LipstickAddLevelGap();

  // A replayed level stops here: no gap counters, no unlock checks, no score.
  if (!IsLevelUp && !isSkipLevel) return;

  acts.DragonYearAfterNewLevel();
  rewards.CheckOnlineRewardUnlock();
  puzzles.CheckPuzzleUnlocks();
  hub.AddShinmingLevelGap();
  hub.AddDiamondLevelGap();
  hub.AddGoldCoinLevelGap();
  hub.CheckShinmingIsUnlock();
  modes.EndgameCheckAlreadyUnlockLv();

  rewards.ResetSpecialGiftReplay();
  CheckDailyModeUnlock();
  CheckOnlineLevelUnlock();

  hub.CheckUnlockSavePort();
  acts.TrophyCheckUnlock();
  modes.EndlessCheckIsUnlock();
  acts.CheckCompetitionUnlocks();
  acts.EveryChallCheckModelUnlock();
  modes.EndgameCheckModelUnlock();
  modes.StickCheckModelUnlock();

  // A skipped level passes the unlock checks above but earns no score and no first-pass mark.
  if (!isSkipLevel) {
    if (hub.shouldShowOnceFlag()) {
      // The level is recorded as one below the current index: with index 21, level 20 is added.
      const int level = hub.CurLevelIndex() - 1;
      hub.AddInOnceComLv(level);
      CLog::Log("InstanceLevelItems!!!:" + std::to_string(level));
      // Queued for both home screens, and just while the pop-up has not been shown yet.
      if (!hub.IsHaveShowOncePassPop()) {
        LevelHomeServices()->AddInPopUI(PopUIType::FirstPassFlagUI);
        LevelHomeServices()->AddInPopUI_NHome(PopUIType::FirstPassFlagUI);
      }
    }
    hub.SetIsOncePassLv(true);
    rank.AddPlayerScore(hub.curLvGetScore());
  }

  // Difficulty 0 is an ordinary level. Any other value adds to the special count, and 8 adds to
  // the time-limit count as well. The skip test does not cover this block, so skipped levels count
  // too.
  if (const auto* row = hub.curLevelConfig; row && row->Difficult != 0) {
    if (row->Difficult == 8) rewards.AddComTimeLmitLevelNum();
    rewards.AddComSpecialLvNum();
  }
  if (newHome) UnlockLevelFoods();
}

// Reads the tubes from the board's loader, so it has to run while the board still exists; without
// one it does nothing. Entries equal to the special sign are no food and are left out, while
// duplicates are passed on as they are.
void GameSettleUICtrl::UnlockLevelFoods() {
  if (!CupCtrl::HasInstance() || !CupCtrl::Instance().levelLoader) return;
  const std::string special = ExtesionMethod::signEnumToStr(SignT::specialSign);
  std::vector<std::string> tubes;
  for (const auto& w : CupCtrl::Instance().levelLoader->waters)
    if (w != special) tubes.push_back(w);
  RewardServices()->UnlockLevelFoods(tubes);
}

void GameSettleUICtrl::CheckDailyModeUnlock() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  if (!s || !ProcessControl::I()->curProcessData.isOpenDairlyModel) return;
  if (ActivityServices()->DairlyIsAlreadyUnlock()) return;
  // The comparison is strict: with an unlock level of 10, the pop-up is first queued at index 11.
  // It is queued again at later settles until the mode reports itself unlocked.
  if (s->DailyLevelUnlockLv < Hub().CurLevelIndex()) LevelHomeServices()->AddInPopUI(SettlePopUI::UnlockDairlyModel);
}

void GameSettleUICtrl::CheckOnlineLevelUnlock() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  auto& puzzles = PuzzleServices().Get();
  if (!s || !puzzles.OnlineIsOpenModel() || puzzles.OnlineIsUnlocked()) return;
  // Same strict comparison as the daily check, but this one unlocks the mode directly instead of
  // queueing a pop-up.
  if (s->OnlineLevelUnlockLv < Hub().CurLevelIndex()) puzzles.OnlineUnlockDairlyModel();
}

// Moves the stored rank up by a random number of places and saves it, so it may run just once per
// settle. Rank 100 with 4 places gives lastRank 100 and new rank 96. Without a level-up both ranks
// stay equal and there is no climb.
void GameSettleUICtrl::ComputeRankChange() {
  auto& rank = SkinServices().Get();
  lastRank = rank.CurPlayerRank();
  if (!IsLevelUp) return;
  const int up = ConfigHelper::GetRandomRankDownNum(rank.CurPlayerRank());
  if (rank.CurPlayerRank() - up < 1) {
    rank.SetCurPlayerRank(1);
    // The rank cannot pass 1, so the start is moved instead to keep the full climb: at rank 3 with
    // 5 places, the new rank is 1 and lastRank becomes 6.
    lastRank = up + 1;
  } else {
    rank.SetCurPlayerRank(rank.CurPlayerRank() - up);
  }
  rank.OnSave();
  RewardServices()->SetMaxTopRank(rank.CurPlayerRank());
  const char* c = "00FF00";
  CLog::LogByColor(GameFramework::LogTAG::GameModel, c, "lastRank:" + std::to_string(lastRank));
  CLog::LogByColor(GameFramework::LogTAG::GameModel, c, "lastScore:" + std::to_string(lastScore));
  CLog::LogByColor(GameFramework::LogTAG::GameModel, c, "curRank:" + std::to_string(rank.CurPlayerRank()));
  CLog::LogByColor(GameFramework::LogTAG::GameModel, c, "curScore:" + std::to_string(rank.CurPlayerScore()));
  CLog::LogByColor(GameFramework::LogTAG::GameModel, c, "upRank:" + std::to_string(up));
}

// Ranks are settled first, because the rows are made from both the old and the new one. Scores are
// shown at 100 times their stored value, in BigInteger so that the product cannot overflow.
engine::Routine GameSettleUICtrl::InitRankList(CircleListCtrlMono* list) {
  rankList = list;
  rankItems.clear();
  listCanShowNum = 5;
  ComputeRankChange();
  auto& rank = SkinServices().Get();
  const GameFramework::BigInteger oldScore = GameFramework::BigInteger(lastScore) * 100;
  const GameFramework::BigInteger newScore = GameFramework::BigInteger(rank.CurPlayerScore()) * 100;
  std::vector<std::string> names;
  if (ProcessControl::I()->curProcessData.isOpenPlayerInfo) names.push_back(LangConfigHelper::Instance().PlayerName());
  rankRows = rankInfo->InitRandomRankInfo(5, lastRank, oldScore, rank.CurPlayerRank(), newScore, names);
  CLog::Log("InitRankList:" + std::to_string(rankRows.size()));
  // With 5 visible rows this spawns 7 items: 6 for the list, one of them spare for scrolling, and
  // the last for the player. Waiting a frame between them spreads the cost.
  for (int i = 0; i < listCanShowNum + 2; ++i) {
    SpawnPooled(RankItem::kPath, [](engine::GameObject* go) { Instance().OnRankItemSpawned(go); });
    co_await engine::EndOfFrame();
  }
}

// The number of rows already held decides what a new item becomes: while rankItems has 0 to 5
// entries it is a list row, and at 6 it is the player's row, which also sets up the list and
// starts the climb.
void GameSettleUICtrl::OnRankItemSpawned(engine::GameObject* go) {
  if (!go) return;
  // A spawn may finish after the screen has closed; the item then goes straight back to the pool.
  if (!gameSettleUI() || !rankList) {
    UnSpawnPooled(go);
    return;
  }
  // A pooled object may still carry the component from earlier use, so it is added just when
  // absent.
  auto* mono = go->GetComponent<RankItemMono>();
  if (!mono) mono = go->AddComponent<RankItemMono>();
  // Rows span the list, whatever width the screen gives it.
  if (auto* own = dynamic_cast<engine::RectTransform*>(&rankList->transform()); own && mono->RectTrans())
    mono->RectTrans()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, own->rect().width);
  auto view = std::make_unique<RankItem_gs>();
  view->InstantiateNoNewItem(go);
  // The times are set now because BindItem takes over ownership of the view.
  view->playerItemScaleT = playerItemScaleT;
  view->upInfoHideT = upInfoHideT;
  if (static_cast<int>(rankItems.size()) < listCanShowNum + 1) {
    mono->BindItem(std::move(view));
    rankItems.emplace_back(mono);
    return;
  }
  auto& rank = SkinServices().Get();
  const GameFramework::BigInteger score = GameFramework::BigInteger(rank.CurPlayerScore()) * 100;
  // Both scores carry the factor 100: going from 120 to 150 shows a gain of 3000.
  const GameFramework::BigInteger gain = score - GameFramework::BigInteger(lastScore) * 100;
  playerRankItem = mono;
  mono->BindItem(std::move(view), gain, HeDataType(PlayerRankRowText(lastRank, score)), true, rank.CurPlayerRank(),
                 lastRank - rank.CurPlayerRank(), rankList.Get());
  // The listeners have to be in place before StartMove at the end, as they finish the climb and
  // count the player's rank up when new rows appear.
  rankList->AddMoveStopEventListener([] { Instance().OnRankSlideEnd(); });
  rankList->AddShowNewDataEventListener([] {
    if (auto& me = Instance().playerRankItem) me->UpRank();
  });
  rankList->SetInitData(sliderMaxT, perSliderT, 10);
  std::vector<CircleListItemMono*> items;
  for (auto& r : rankItems)
    if (r) items.push_back(r.Get());
  // The list gets the address of the controller's own queue, not a copy.
  rankList->InitItems(items, &rankRows, false);
  // The player's row covers the row that bears the old rank and is drawn above the others.
  go->transform().SetParent(&rankList->transform(), false);
  mono->SetRectInspector();
  go->transform().SetAsLastSibling();
  for (auto& r : rankItems) {
    if (!r || r->RankIndex() != lastRank) continue;
    if (auto* from = r->RectTrans(); from && mono->RectTrans()) {
      mono->RectTrans()->SetSizeDelta(from->sizeDelta());
      mono->RectTrans()->SetAnchoredPosition(from->anchoredPosition());
    }
    break;
  }
  StartMove();
}

// Grows the player's row first and starts the list from the callback of that animation, so the two
// never begin together. It does nothing until both the list and the player's row exist.
void GameSettleUICtrl::StartMove() {
  if (!rankList || !playerRankItem) return;
  // With no rows left there is nothing to slide, so the end step is called directly.
  if (rankList->RowsLeft() == 0) {
    OnRankSlideEnd();
    return;
  }
  playerRankItem->PlaySpecialShowAnim(playerItemScaleV, playerRankItem->Y(), false, [] {
    if (auto& list = Instance().rankList) list->StartMove();
  });
}

// Puts the player's row into the list. With new rank 20, the player's row shrinks back to scale 1
// at the height of row 20, and row 20 and those with higher numbers move on by one place to make
// room.
void GameSettleUICtrl::OnRankSlideEnd() {
  if (!playerRankItem) return;
  const int cur = SkinServices()->CurPlayerRank();
  playerRankItem->SetRank(cur);
  for (auto& r : rankItems) {
    if (!r) continue;
    // Y is read before MoveToNext is called on the same row, so the target is the place being
    // vacated.
    if (r->RankIndex() == cur) playerRankItem->PlaySpecialShowAnim(1.0f, r->Y(), true, nullptr);
    if (r->RankIndex() >= cur) r->MoveToNext(moveDownOneT);
  }
}

void GameSettleUICtrl::RatioAnimVInit(engine::RectTransform* cellsRoot, engine::RectTransform* pointer,
                                      std::function<void(int)> onRatio) {
  // A ratio from an earlier settle must not pay for this one.
  curRatio = 0;
  ratioCells.clear();
  for (size_t i = 0; i < ratioV.size(); ++i) {
    engine::Transform* child =
        cellsRoot && static_cast<int>(i) < cellsRoot->childCount() ? cellsRoot->GetChild(static_cast<int>(i)) : nullptr;
    auto* cell = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr;
    // A missing child still takes an empty slot, so cell i always belongs to ratioV[i].
    ratioCells.emplace_back(cell);
    if (!cell) continue;
    if (auto* t = cell->gameObject().GetComponentInChildren<engine::Text>(true)) {
      t->SetText("×" + std::to_string(ratioV[i]));
      t->gameObject().SetActive(true);
    }
    cell->gameObject().SetActive(true);
  }
  // Has to be stored before the pointer starts, because placing the pointer reports the first
  // ratio at once.
  onRatioChanged = std::move(onRatio);
  StartRatioPointer(pointer);
}

// Sweeps from the left edge of the first cell to the right edge of the last. With centres at -200
// and 200 and a width of 100, the pointer runs from -250 to 250.
void GameSettleUICtrl::StartRatioPointer(engine::RectTransform* pointer) {
  ratioAnimTw.Kill();
  ratioPointer = pointer;
  if (ratioCells.empty() || !ratioCells.front() || !ratioCells.back()) {
    // With no cells at all this reports the 0 set by RatioAnimVInit, so the screen learns that
    // there is no multiplier.
    UpdateRatioByPointer();
    return;
  }
  auto* first = ratioCells.front().Get();
  auto* last = ratioCells.back().Get();
  SetPointerX(first->anchoredPosition().x - first->rect().width / 2);
  const float end = last->anchoredPosition().x + last->rect().width / 2;
  if (!pointer) return;
  // Linear easing gives a cell time in proportion to its width. The loop has no end of its own and
  // runs until ratioAnimTw is killed.
  ratioAnimTw = engine::Tweens::To<float>(engine::Ref<engine::Object>(pointer), [this] { return GetPointerX(); },
                                          [this](float x) { SetPointerX(x); }, end, ratioAnimT)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

void GameSettleUICtrl::SetPointerX(float x) {
  auto* p = ratioPointer.Get();
  if (!p) return;
  p->SetAnchoredPosition({x, p->anchoredPosition().y});
  UpdateRatioByPointer();
}

float GameSettleUICtrl::GetPointerX() const {
  auto* p = ratioPointer.Get();
  return p ? p->anchoredPosition().x : 0.0f;
}

// Finds the cell under the pointer. On a shared edge the earlier cell wins: cells centred at 0 and
// 100, each 100 wide, both reach x = 50, and the first is taken. In a gap between cells the last
// ratio stays. The callback runs even when the ratio has not changed.
void GameSettleUICtrl::UpdateRatioByPointer() {
  const float x = GetPointerX();
  for (size_t i = 0; i < ratioCells.size() && i < ratioV.size(); ++i) {
    auto* cell = ratioCells[i].Get();
    if (!cell) return;
    if (std::abs(cell->anchoredPosition().x - x) <= cell->rect().width / 2) {
      curRatio = ratioV[i];
      break;
    }
  }
  if (onRatioChanged) onRatioChanged(curRatio);
}

// For 50 coins and a ratio of 3 this adds 100, making 150 with the base pay. A ratio of 0 or 1
// adds nothing.
void GameSettleUICtrl::GetRatioAdd() {
  // The base reward is already paid: only the part above one time, never less.
  const int extra = Hub().curPassLvCoin() * std::max(0, curRatio - 1);
  if (extra > 0) Hub().AddCoin(extra);
}

// Ends the skip flag with this settle, so the next level starts without it. Rows are recycled
// before their references are dropped, and clearing rankList makes OnRankItemSpawned return late
// items to the pool.
void GameSettleUICtrl::CloseUIBefore() {
  taskAnimTime.RemoveTimeCount();
  isSkipLevel = false;
  ratioAnimTw.Kill();
  ratioAnimTw = {};
  onRatioChanged = nullptr;
  for (auto& r : rankItems)
    if (r) r->Recycle();
  rankItems.clear();
  if (playerRankItem) playerRankItem->Recycle();
  playerRankItem = nullptr;
  rankList = nullptr;
}

}  // namespace Tolvane
