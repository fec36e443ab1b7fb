#pragma once
// The logic behind the level settle screen and its daily variant; it
// outlives the screens. It runs the settle step after a won level (every
// feature that counts won levels, the unlock checks, the home pop-ups a new
// level earns), the player's climb in the rank list, and the multiplier
// pointer that sweeps over the cells of the rewarded-video offer. It also
// keeps the flags the home screens read after a settle.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/SingleClass.h"
#include "game/screens/widgets/ranks/DymicRankInfo.h"
#include "game/screens/widgets/ranks/RankItem.h"

namespace Tolvane {

namespace UI::MainMenu {
class GameSettleUI;
}

class GameSettleUICtrl : public SingleClass<GameSettleUICtrl> {
 public:
  GameSettleUICtrl();

  // The open level settle screen (or its daily variant), or none.
  std::shared_ptr<UI::MainMenu::GameSettleUI> gameSettleUI() const;

  void GameSettleInit();
  // The climb of this settle: lastRank, the new rank and the rows to show.
  void ComputeRankChange();
  // Builds the player's climb in the given list and plays it, one rank item
  // per frame; the settle screen stops it when it closes.
  engine::Routine InitRankList(CircleListCtrlMono* list);
  void StartMove();
  void OnRankItemSpawned(engine::GameObject* go);
  void OnRankSlideEnd();
  void RatioAnimVInit(engine::RectTransform* cellsRoot, engine::RectTransform* pointer,
                      std::function<void(int)> onRatio);
  void GetRatioAdd();
  void CloseUIBefore();

  void StartRatioPointer(engine::RectTransform* pointer);
  void SetPointerX(float x);
  float GetPointerX() const;
  void UpdateRatioByPointer();
  void CheckDailyModeUnlock();
  void CheckOnlineLevelUnlock();
  // The ball home: each ball tube of the won level counts, and its foods unlock.
  void UnlockLevelFoods();

  // Read from the tables when created.
  float sliderMaxT = 0, perSliderT = 0, moveDownOneT = 0, playerItemScaleT = 0, playerItemScaleV = 1, upInfoHideT = 0;
  std::vector<int> ratioV;
  float ratioAnimT = 0.6f;
  int rankGapLow = 1, rankGapHigh = 5, rankAnimUpMaxNum = 10;
  NormalTimeHelper taskAnimTime{TimeType::SecTimeCount_Engine, 3.0f, true};

  bool IsLevelUp = false;
  bool isSkipLevel = false;
  int initCoinNum = 0;
  int lastRank = 0;
  std::int64_t lastScore = 0;
  int listCanShowNum = 5;
  std::unique_ptr<DymicRankInfo> rankInfo;
  std::queue<HeDataType> rankRows;
  std::vector<engine::Ref<RankItemMono>> rankItems;
  engine::Ref<RankItemMono> playerRankItem;
  engine::Ref<CircleListCtrlMono> rankList;

  std::vector<engine::Ref<engine::RectTransform>> ratioCells;
  engine::Ref<engine::RectTransform> ratioPointer;
  engine::Tween ratioAnimTw;
  std::function<void(int)> onRatioChanged;
  int curRatio = 0;
};

}  // namespace Tolvane
