/*
 * Answers the board's service interfaces with fixed or table-driven values, so that level 1 can be
 * played with nothing saved. InstallFreshPlayerBoard seats the answers; after that, entering the
 * normal line copies the feature switches, finds or builds the tube area and has CupCtrl load the
 * cups into it. Pieces come from a pool that is fed by the resource road. The pool, the load flag
 * and the undo records live in the level service object, while skins and the level row are looked
 * up in ConfigMgr at each call.
 */
#include "game/startup/boot/FreshPlayerBoard.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/CLog.h"
#include "framework/pools/NormalPool.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupStepUndo.h"
#include "game/board/services/BoardAdServices.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/services/BoardSkinServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/startup/process/ProcessControl.h"
#include "game/startup/standins/StandInServices.h"
#include "ui/core/UIResourceRoad.h"

namespace Tolvane {
namespace {

// Board pieces come from the layouts of the resource road.
struct RoadTemplates final : GameFramework::IPoolTemplateProvider {
  // Hands over a new instance of the layout, or null when the loader delivers no template. The
  // callback is copied into the inner one, so it outlives this call if loading finishes later.
  void LoadInstance(const std::string& name, std::function<void(engine::GameObject*)> done) override {
    loader.LoadTemplate(name, [done](const engine::ObjectTemplate* t, const std::string&) {
      if (done) done(t ? t->Instantiate() : nullptr);
    });
  }
  // Bare templates are not provided: the answer is null at once, and pieces come through
  // LoadInstance.
  void LoadTemplate(const std::string&, std::function<void(const engine::GameObject*)> done) override {
    if (done) done(nullptr);
  }
  GameFramework::ResourceRoadUIAssetLoader loader;
};

// The normal line at level 1, played by a player who has saved nothing yet.
struct FreshLevel final : IBoardLevelServices {
  FreshLevel() : pool(&templates) {}
  GameFramework::NormalPool* Pool() {
    // The holder is made on first use, so installing the services creates no scene object. The
    // flag is not cleared again: one holder serves this object for its whole life.
    if (!poolMade) {
      poolMade = true;
      auto* root = engine::GameObject::CreateWith<engine::RectTransform>("BoardPool");
      // Returned pieces are parked under this holder; being inactive, it keeps them from being
      // drawn.
      root->SetActive(false);
      pool.CreateObjectPool("BoardPool", 400, 600.0f, &root->transform(), false);
    }
    return &pool;
  }
  LevelModelType CurModel() override { return LevelModelType::NormalModel; }
  // Row 1 matches the fixed index in CurModelLevelIndex; change the two together.
  const LevelConfig* CurLevelRow() override { return ConfigMgr::Instance().dicLevel.Find(1); }
  int CurModelLevelIndex() override { return 1; }
  // Load flag and undo records belong to a single level, so both start afresh here. The path tells
  // CupCtrl which cup layout to use.
  void InitLevel() override {
    loadCom = false;
    steps.clear();
    CupCtrl::Instance().cupItem_ABPath = "ui/MainMenu/items/cupitem";
  }
  bool LevelLoadCom() override { return loadCom; }
  void SetLevelLoadCom(bool on) override {
    loadCom = on;
    if (on) GameFramework::CLog::GameModelLog("levelLoadCom");
  }
  bool NormalHaveRecord() override { return false; }
  void ClearNormalHaveRecord() override {}
  std::vector<std::string> NormalLevelDataStr() override { return {}; }
  std::vector<std::string> LipstickLevelDataStr() override { return {}; }
  // Leaves the level data as it is, in step with LevelColorMix, which returns each colour
  // unchanged (3 stays 3). Mixing in only one of them would make the two disagree.
  void LevelDataMix(std::vector<std::string>&) override {}
  int LevelColorMix(int colorId) override { return colorId; }
  void IsShinmingLevel(const std::vector<std::string>&) override {}
  void CheckIsDiamondLevel() override {}
  void CheckIsGoldCoinLevel() override {}
  bool CurIsDiamondLevel() override { return false; }
  bool CurIsGoldCoinLevel() override { return false; }
  bool RewardAlreadyGot(int) override { return false; }
  void RecordAlGetDiamond() override {}
  void RecordAlGetGoldCoin() override {}
  bool CurIsMaskLevel() override { return false; }
  bool CurIsBlindlessModel() override { return false; }
  std::vector<int> CurShinmingColorIds() override { return {}; }
  int ExtraTubesInLastRow() override { return 0; }
  void StepOperate(int delta) override { moves -= delta; }
  void AddStepNoItem() override {}
  void StopTimeLevelCount() override {}
  std::string GetComLevelFlg() override { return "Level complete"; }
  bool IsOpenQuickPassLv() override { return false; }
  bool StartQuickPass() override { return false; }
  void SetStartQuickPass(bool) override {}
  // CupStepUndo decides how a step is written as text; this class only owns the list.
  void RecodeCupStep(int from, int to, int count, int colorId, int type, int flag) override {
    CupStepUndo::Record(steps, from, to, count, colorId, type, flag);
  }
  // Returns the live list, not a copy: later steps and ClearCupStepRecords show through the
  // reference.
  const std::vector<std::string>& CupStepRecords() override { return steps; }
  void ClearCupStepRecords() override { steps.clear(); }
  bool EndlessInModelState() override { return false; }
  bool EndlessCheckIsNeedRefreshDoub() override { return false; }
  std::string EndlessGetNextLevelData() override { return "#"; }
  int EndlessCupWaterNum() override { return 4; }
  std::vector<int> EndlessCups() override { return {}; }
  void EndlessSaveCurLevelCups() override {}
  void EndlessAddComCupNum(int) override {}
  void LipstickSaveCurLevelCups() override {}
  bool LipstickIsInModelState() override { return false; }
  void Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) override {
    Pool()->Spawn(path, std::move(done));
  }
  void UnSpawn(engine::GameObject* go) override { Pool()->UnSpawn(go); }
  // Null when no canvas carries the tag or its transform is not a RectTransform.
  engine::RectTransform* UIRootRect() override {
    auto* canvas = engine::GameObject::FindWithTag("GFUICanvas");
    return canvas ? dynamic_cast<engine::RectTransform*>(&canvas->transform()) : nullptr;
  }

  // Must stay declared before pool: members are destroyed in reverse order, so the provider
  // outlives the pool that was given its address. For the same reason this object must not be
  // moved or copied.
  RoadTemplates templates;
  GameFramework::NormalPool pool;
  bool poolMade = false;
  bool loadCom = false;
  int moves = 0;
  std::vector<std::string> steps;
};

// No play screen yet: no boosters, no guide; the undo list is there from the first pour.
struct FreshScreens final : IBoardScreenServices {
  void CheckCurLevelIsHaveWay() override {}
  bool IsShowPutTip() override { return false; }
  void ItemUseOver() override {}
  bool HasUndoControl() override { return true; }
  bool TapIsUsing() override { return false; }
  bool TapHaveOpera() override { return false; }
  void SetTapHaveOpera(bool) override {}
  void TapUseOver() override {}
  bool TipIsStartUse() override { return false; }
  void TipUseOver() override {}
  bool GuideIsAniming() override { return false; }
  bool GuideLoadLving() override { return false; }
  bool RewardScreenOpen() override { return false; }
};

struct FreshUi final : IBoardUiServices {
  // Until the level screens exist a request for one is only written down.
  void OpenScreen(const std::string& ns, const std::string& cls) override {
    GameFramework::CLog::UILog("UIModule.Open: " + ns + "." + cls);
  }
  void ShowTips(const std::string& text, bool) override { GameFramework::CLog::UILog("ShowTips: " + text); }
  // Asks for a loose sprite by path instead of opening a packed atlas: atlas "A" and sprite "b"
  // become "A/b".
  void LoadAtlasSprite(const std::string& atlas, const std::string& sprite,
                       std::function<void(engine::Sprite*)> done) override {
    loader.LoadSprite(atlas + "/" + sprite, std::move(done));
  }
  GameFramework::ResourceRoadUIAssetLoader loader;
};

// A player who has chosen nothing wears the first tube skin on the first
// background. Frames and insides are loose pictures under "SkinImgs/".
struct FreshSkins final : IBoardSkinServices {
  // A std::map is sorted by key, so "first" means the row with the lowest id, not the first one
  // loaded. An empty table gives null, and callers supply their own default.
  static const NewSkinConfig* First(const std::map<int, const NewSkinConfig*>& rows) {
    return rows.empty() ? nullptr : rows.begin()->second;
  }
  static int CupResIndex() {
    const NewSkinConfig* row = First(ConfigMgr::Instance().cupSkinConfig);
    // With no skin rows the resource index falls back to 1.
    return row ? row->resIndex : 1;
  }
  // Soft 0, Dark 1.
  static int BgAdjustType() {
    const NewSkinConfig* row = First(ConfigMgr::Instance().bgSkinConfig);
    // With no background rows the type falls back to 0, Soft.
    return row ? row->typeParam : 0;
  }
  static std::string SkinPath(const char* prefix, int n) {
    return std::string("SkinImgs/") + prefix + ExtesionMethod::IntToString(n, true) + ".png";
  }

  int CurUseSkinId() override { return CupResIndex(); }
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) override {
    const int adjust = BgAdjustType();
    // Types other than Soft and Dark have no frame picture: nothing is loaded and done is not
    // called.
    if (adjust != 0 && adjust != 1) return;
    // Dark frames are numbered 100 above the Soft ones: resource index 1 takes frame 1 on a Soft
    // background and frame 101 on a Dark one. The inside pictures have no such variant.
    pictures.SetSprite(SkinPath("cupFrame_", CupResIndex() + (adjust == 1 ? 100 : 0)), std::move(done));
  }
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) override {
    pictures.SetSprite(SkinPath("cupInside_", CupResIndex()), std::move(done));
  }
  std::string GetCurCapName() override { return "cupCap_" + ExtesionMethod::IntToString(CupResIndex(), true); }
  int GetCupComEffID() override { return 1002; }
  std::string GetReceiveWaveEffABPath() override { return "effect/ui/qyx_effect_shuihua"; }
  float GetCupInsideAph() override {
    const auto* settings = ConfigMgr::Instance().settingConfig.get();
    const int adjust = BgAdjustType();
    // Missing settings, or a type without an entry in the list, give a fully opaque inside. The
    // negative check has to come before the cast to an unsigned index.
    if (!settings || adjust < 0 || adjust >= static_cast<int>(settings->cupInsideAlphs.size())) return 1.0f;
    // The table holds alpha on a 0 to 255 scale and the board takes 0 to 1, so 51 becomes 0.2.
    return static_cast<float>(settings->cupInsideAlphs[static_cast<std::size_t>(adjust)]) / 255.0f;
  }
  int ComEffectSkinResId() override { return 1002; }

  LoadSpriteCtrl pictures;
};

// A fresh player sees no interstitials.
struct FreshAds final : IBoardAdServices {
  void ShowCupComInsertADByTime() override {}
  void ShowInsertAD() override {}
  void ShowQyxGamingInsertControlInsertAD() override {}
  void CheckShowQyxGamingInsertControlInsertAD() override {}
};

// Copies plain values, so a switch changed later reaches the board only at the next copy. Without
// a ProcessControl instance, CupCtrl keeps the switches it has.
void CopySwitches() {
  if (!ProcessControl::HasInstance()) return;
  auto* pc = ProcessControl::I();
  auto& sw = CupCtrl::Switches();
  const auto& d = pc->curProcessData;
  sw.isOpenDragPush = d.isOpenDragPush;
  sw.isOpenErrorTipShiver = d.isOpenErrorTipShiver;
  sw.isAddBubbyEff = d.isAddBubbyEff;
  sw.isOpenShinmingLevel = d.isOpenShinmingLevel;
  sw.isNumBlindlessModel = pc->isNumBlindlessModel;
  sw.isVideoStickModel = pc->isVideoStickModel;
  sw.stickModelOpenTip = pc->stickModelOpenTip;
  sw.comEffSetRule = pc->comEffSetRule();
  sw.cupSpeeaRatioBase = pc->cupSpeeaRatioBase();
}

// The play screen's tube area, until the level screens build it.
engine::RectTransform* CupArea() {
  auto* canvas = engine::GameObject::FindWithTag("GFUICanvas");
  if (!canvas) return nullptr;
  // An area from an earlier entry is reused, so entering the level again does not stack a second
  // one on the canvas.
  if (auto* t = canvas->transform().Find("cupArea")) return dynamic_cast<engine::RectTransform*>(t);
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("cupArea", &canvas->transform());
  auto* r = static_cast<engine::RectTransform*>(&go->transform());
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Sizes are in canvas units, and 720 is the full design width. With a centred pivot and the
  // shift of 60 down, the area runs from 390 above the canvas centre to 510 below it.
  r->SetSizeDelta({720.0f, 900.0f});
  r->SetAnchoredPosition({0.0f, -60.0f});
  return r;
}

// Entering the normal line shows its level on the board.
struct BoardNormalLine final : FreshPlayerLevelServices {
  void EnterNormalLevel() override {
    FreshPlayerLevelServices::EnterNormalLevel();
    // Has to come before LoadLevelCups, so that the cups are built under the current switches.
    CopySwitches();
    // Without a tagged canvas there is no area, and the level is entered without loading cups.
    if (auto* area = CupArea()) CupCtrl::Instance().LoadLevelCups(area, nullptr);
  }
};

}  // namespace

// Each seat takes ownership of its object. Run this after other installers of the same seats,
// because a later installation replaces an earlier one. The level hub gets a subclass of the fresh
// player's services, so its other answers stay as they were and only entering the normal line also
// loads the board.
void InstallFreshPlayerBoard() {
  BoardLevelServices().Install(std::make_unique<FreshLevel>());
  BoardScreenServices().Install(std::make_unique<FreshScreens>());
  BoardUiServices().Install(std::make_unique<FreshUi>());
  BoardSkinServices().Install(std::make_unique<FreshSkins>());
  BoardAdServices().Install(std::make_unique<FreshAds>());
  LevelHubServices().Install(std::make_unique<BoardNormalLine>());
}

}  // namespace Tolvane
