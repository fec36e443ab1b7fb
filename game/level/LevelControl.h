#pragma once
// The level hub: every level is started, counted, failed, relived, skipped
// and left through it, whatever its mode. It fronts the saved progress record
// and dispatches the mode-dependent questions to the mode's control.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelModelType.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class ILevelBoard;
class LevelModeBase;

class LevelControl : public GameFramework::ControlBase<LevelControl>, public GameFramework::IControl {
 public:
  ~LevelControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override;

  // --- state ---
  std::vector<int> curPlayAudioID_Loop;
  LevelManager* levelManager = nullptr;
  float bannerH = 0;
  bool startQuickPass = false;
  int ClickRestartNum = 0;
  const LevelConfig* curLevelConfig = nullptr;
  int bgMusicAudioID = -1;
  bool levelLoadCom = false;
  int curStep = 0;
  int step_NoItemNum = 0;
  std::optional<RestartTable> restartNumDic;
  int quickPassUnlockLevel = 0, quickGuideLvNum = 0, showSkipLvCon = 0;
  int curComEffectId = 0;
  bool curIsTimeLimtLevel = false;
  int timeLimtLevelTime = 0;
  int curTimeLevelCount = 0;
  bool haveUseItem = false;
  int levelUpUpAnimT = 0;
  bool curIsDiamondLevel = false;
  int showDiamondGap = 0;
  bool curIsGoldCoinLevel = false;
  int shinmingUnlockLevel = 0;
  int shinmingGapNeed = 0;
  std::vector<int> shinmingShowL;
  float shinmingShowRatio = 0;
  std::vector<int> curShinmingColorIds;
  bool curIsShinmingLevel = false;
  std::vector<int> levelComTypeV;
  int quickPassTapNum = 0;
  // The tube template the board builds its views from.
  std::string cupItem_ABPath = "ui/MainMenu/items/cupitem";
  // The board of the level being played (CupCtrl); null between levels.
  ILevelBoard* board = nullptr;
  // The ball board is active (CupStickControl.isInModel).
  bool stickInModel = false;
  // The object pool "NormalPool" of the screens and the UI root (set on the start-up road).
  std::function<void(const std::string& path, std::function<void(engine::GameObject*)> done)> poolSpawn;
  std::function<void(engine::GameObject*)> poolUnSpawn;
  std::function<engine::RectTransform*()> uiRootRect;

  // --- modes ---
  LevelModelType CurLevelModelType() const { return curLevelModelType_; }
  void SetCurLevelModelType(LevelModelType type);
  // The controls of the modes built so far, by mode.
  void RegisterMode(LevelModelType type, LevelModeBase* mode);
  LevelModeBase* Mode(LevelModelType type) const;

  int CurModelLevelIndex();
  void SetCurModelLevelIndex(int index);
  const LevelConfig* GetCurLevelConfig();
  int LevelColorMix(int colorId);
  void LevelDataMix(std::vector<std::string>& waters);
  bool CurIsMaskLevel();

  // --- level start and steps ---
  void InitLevel();
  void InitStepData();
  int curLvStep() const;
  void StepOperate(int delta);
  std::string GetStepTexShow() const;
  int CurLevelcomCupNum() const { return curLevelcomCupNum_; }
  void SetCurLevelcomCupNum(int n);
  bool StepOutTimerRunning() const { return stepOutLeft_ >= 0; }

  // --- relive and failure ---
  void GameRelive();
  void GameRelive_TimeOut();
  void GameFail();
  int GetReplayProp();

  // --- time limit ---
  void StartTimeLevelCount(int seconds);
  void ResetTimeLevelCount();
  void StopTimeLevelCount();

  // --- quick pass ---
  void StopQuickPass();
  void CheckIsUnlockQuickPass();
  bool CheckQuickPassLvGuide();
  // A new press of the primary pointer while quick pass runs.
  void OnQuickPassPress();

  // --- skip ---
  void RecodeCurRestartNum();
  // A restart of the highest level reached in the normal line counts as a special-gift replay.
  void AddRestartReplay();
  bool CheckIsShowSkip();
  void SkipLevel();

  // --- leaving ---
  void ExitModel(bool backHome, bool levelUp, bool toPage);
  // The level music (1001): started once, kept until the settle screens stop it.
  void PlayBgAudio();
  void CloseBgAudio();

  // --- the end of a level, and the calls a settle screen makes ---
  // The board's end-of-level sequence calls LevelComplete() once the board is
  // complete, before it requests the mode's settle screen by class name
  // ("GameSettleUI" and its siblings); SkipLevel() calls LevelComplete(true)
  // before it opens "GameSettleUI". It decides whether the level was new
  // (the settle screen stores it in its controller's IsLevelUp when it
  // opens), pays the level's coins and savings-pot coins where the settle
  // screen shows them, advances CurModelLevelIndex and saves the record. It runs once per level played:
  // later calls (a settle screen may call it when it opens) change nothing and
  // return the same answer. A settle screen reads what was paid from
  // lastPass() and pays only its extras (the multiplier); it leaves with one of:
  //   StartNextLevel()  the mode's next level on the board (the new current level)
  //   BackToHome()      every screen closes, the home opens with the level-up flag
  //   ReplayLevel()     the level just passed again, for no reward
  // and then closes itself. The settle step (GameSettleInit: gap counters,
  // unlock checks) stays the settle controller's.
  struct LevelPass {
    bool passed = false;
    int level = 0;       // CurModelLevelIndex of the level passed
    bool isNew = false;  // IsLevelUp
    bool isSkip = false;
    bool paid = false;   // the level's coins were paid (the settle screen shows them)
    int coins = 0;
    int savePortCoins = 0;
    bool savePortFull = false;
    int coinsBefore = 0;  // the balance before the reward
  };
  const LevelPass& LevelComplete(bool skip = false);
  bool IsFirstPassOfLine() const;
  const LevelPass& lastPass() const { return lastPass_; }
  // Whether the level in play has been passed (lastPass() is then its pass).
  bool PassedThisLevel() const { return passedThisLevel_; }
  void StartNextLevel();
  void BackToHome();
  void ReplayLevel();

  // --- coins and the savings pot ---
  int CurCoinNum() const;
  void SetCurCoinNum(int n);
  void AddCoin(int n);
  bool UseCoin(int n);
  int CurSavePortCoinNum() const;
  void SetCurSavePortCoinNum(int n);
  bool AddSavePortCoin(int n);
  int savePortFillCoin() const;
  bool savePortIsFill() const;
  void CheckUnlockSavePort();
  int curPassLvCoin() const;
  int curPassLvSavePortCoin() const;
  int curLvGetScore();

  // --- texts ---
  std::string GetComLevelFlg() const;
  std::string GetDiffTypeName() const;

  // --- level tables ---
  static std::string GetLevelConfigABPath(int type);
  // Loads a level table asset into target; done runs after the load.
  void ReadLevelConfig(GameFramework::ConfigTable<LevelConfig>* target, const std::string& path,
                       std::function<void()> done);
  static void ReadConfig(GameFramework::ConfigTable<LevelConfig>* target, const std::optional<std::string>& text);
  // Where level-table assets come from: loads the text at path and hands it
  // (or nullopt for a missing asset) to done, now or later.
  using LevelTableSource =
      std::function<void(const std::string& path, std::function<void(std::optional<std::string>)> done)>;
  LevelTableSource levelTableSource;
  // The resource loader's text assets.
  static LevelTableSource BundleLevelTables();

  // --- record accessors ---
  LevelData& Data();
  const LevelData& Data() const;
  void OnSave();
  int CurLevelIndex() const;
  void SetCurLevelIndex(int v);
  int CurMaxLevelIndex() const;
  void SetCurMaxLevelIndex(int v);
  bool IsFirstEnterGame() const;
  void SetIsFirstEnterGame(bool v);
  // The ball board's introduction tip was shown on a normal level.
  bool IsHaveShowStickModel() const;
  void SetIsHaveShowStickModel(bool v);
  bool IsUnlockSavePort() const;
  void SetIsUnlockSavePort(bool v);
  bool IsOncePassLv() const;
  void SetIsOncePassLv(bool v);
  const std::vector<int>& oncePassLv() const;
  bool IsHaveShowOncePassPop() const;
  void SetIsHaveShowOncePassPop(bool v);
  std::vector<int>& replayAddCupLvs();
  bool IsReplayAddCup();
  bool IsOpenQuickPassLv() const;
  void SetIsOpenQuickPassLv(bool v);
  bool IsAlreadyUnlockPassLv() const;
  void SetIsAlreadyUnlockPassLv(bool v);
  bool IsComQucikPassGuide() const;
  void SetIsComQucikPassGuide(bool v);
  int CurShinmingLevelGap() const;
  void SetCurShinmingLevelGap(int v);
  bool IsAlreadyShinming() const;
  void SetIsAlreadyShinming(bool v);
  int CurDiamondLevelGap() const;
  void SetCurDiamondLevelGap(int v);
  int CurGoldCoinLevelGap() const;
  void SetCurGoldCoinLevelGap(int v);
  bool CurIsBlindlessModel() const;
  void SetCurIsBlindlessModel(bool v);

  // --- special levels and first-try passes ---
  bool IsShinmingLevel(const std::vector<std::string>& waters);
  void CheckIsDiamondLevel();
  void CheckIsGoldCoinLevel();
  void RecordAlGetDiamond();
  void RecordAlGetGoldCoin();
  void AddShinmingLevelGap();
  void AddDiamondLevelGap();
  void AddGoldCoinLevelGap();
  void CheckShinmingIsUnlock();
  bool shouldShowOnceFlag() const;
  bool isNeedOnceFlagAnim() const;
  void AddInOnceComLv(int level);

  // The hosted mini-game entry disposes: every lazily created singleton drops its instance.
  static void AllSingleClassToNull();

 private:
  friend class GameFramework::ControlBase<LevelControl>;
  LevelControl();
  void MigrateOldHomeLevelData();
  void OnGamePause(const GameFramework::ArgList& args);
  void TimeLevelTick();
  bool AddToList(std::vector<int>& list, int value);
  bool RemoveFromList(std::vector<int>& list, int value);
  template <class V>
  void SetField(V& field, const V& value) {
    if (field == value) return;
    field = value;
    OnSave();
  }

  bool activeUpdate_ = false;
  LevelPass lastPass_;
  // LevelComplete ran for the level on the board (cleared when a level starts).
  bool passedThisLevel_ = false;
  LevelModelType curLevelModelType_ = LevelModelType::None;
  int curLevelcomCupNum_ = 0;
  std::map<LevelModelType, LevelModeBase*> modes_;
  std::optional<LevelData> fallback_;
  // Seconds left of the 3 s between the last step and the relive offer; -1 when idle.
  float stepOutLeft_ = -1;
  // Every-second tick of a time-limited level; -1 when stopped.
  float timeTickLeft_ = -1;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
