#include "game/startup/boot/BoardRoad.h"

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/pools/NormalPool.h"
#include "framework/services/TestResets.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/foundation/config/BoardTables.h"
#include "game/level/LevelBoardServices.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/startup/process/ProcessControl.h"
#include "resources/IBundleServices.h"
#include "resources/ResourcesModule.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIResourceRoad.h"

namespace Tolvane {
namespace {

using GameFramework::CLog;

// Board pieces and list items come from the layouts of the resource road. A
// layout the content does not ship (the list items of features still to come)
// is not asked for: the caller gets nothing and a warning says why, once per
// layout. An empty name (a skin or effect slot left empty) asks for nothing.
struct RoadTemplates final : GameFramework::IPoolTemplateProvider {
  static bool Shipped(const std::string& name) {
    auto* rm = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>();
    if (!rm || !rm->bundleServices) return true;
    std::string bundle = name + ".prefab.pak3d";
    for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rm->bundleServices->CheckHaveLocalAsset(bundle);
  }
  void LoadInstance(const std::string& name, std::function<void(engine::GameObject*)> done) override {
    if (name.empty() || !Shipped(name)) {
      if (!name.empty() && told.insert(name).second) CLog::Warning("对象池：内容中没有此布局：" + name);
      if (done) done(nullptr);
      return;
    }
    loader.LoadTemplate(name, [done](const engine::ObjectTemplate* t, const std::string&) {
      if (done) done(t ? t->Instantiate() : nullptr);
    });
  }
  void LoadTemplate(const std::string&, std::function<void(const engine::GameObject*)> done) override {
    if (done) done(nullptr);
  }
  void Unload(const std::string& name) override { loader.UnloadLayout(name + ".prefab"); }
  GameFramework::ResourceRoadUIAssetLoader loader;
  std::set<std::string> told;  // missing layouts already warned about
};

// The hub's pool "NormalPool", made on its first use: its holder stays
// inactive so that returned pieces are not drawn. A holder the scene took
// (with the pieces in it) takes its pool along; the next use makes both anew.
struct HubPool {
  HubPool() : pool(&templates) {}
  GameFramework::NormalPool& Get() {
    if (!holder) {
      if (made) pool.DestroyObjectPool();
      made = true;
      auto* root = engine::GameObject::CreateWith<engine::RectTransform>("NormalPool");
      root->SetActive(false);
      holder = root;
      pool.CreateObjectPool("NormalPool", 50, 10.0f, &root->transform(), false);
    }
    return pool;
  }
  RoadTemplates templates;
  GameFramework::NormalPool pool;
  engine::Ref<engine::GameObject> holder;
  bool made = false;
};

std::unique_ptr<HubPool>& Pool() {
  static std::unique_ptr<HubPool> pool = [] {
    GameFramework::TestResets::Add("BoardRoad.HubPool", [] { Pool().reset(); });
    return std::unique_ptr<HubPool>();
  }();
  return pool;
}

HubPool& ThePool() {
  auto& p = Pool();
  if (!p) p = std::make_unique<HubPool>();
  return *p;
}

engine::RectTransform* UiRoot() {
  auto* canvas = engine::GameObject::FindWithTag("GFUICanvas");
  return canvas ? dynamic_cast<engine::RectTransform*>(&canvas->transform()) : nullptr;
}

// The feature switches the board reads, copied when a level starts (the
// switch control has read its tables by then).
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
  sw.fixPushSpeedOn = pc->fixPushSpeedConfigData.isOpen;
  sw.curFixPushSp = static_cast<float>(pc->fixPushSpeedConfigData.curFixPushSp);
}

class RoadLevelBoardServices final : public LevelBoardServices {
 public:
  void InitLevel() override {
    CopySwitches();
    LevelBoardServices::InitLevel();
  }
};

// The board's screen requests go to the UI module by class name.
class UiModuleBoardScreens final : public IBoardUiServices {
 public:
  void OpenScreen(const std::string& ns, const std::string& cls) override {
    CLog::UILog("UIModule.Open: " + ns + "." + cls);
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) {
      ui->Open(ns, cls);
    } else {
      CLog::Error("UIModule.Open without a UI module: " + ns + "." + cls);
    }
  }
  void ShowTips(const std::string& text, bool flag) override {
    CLog::UILog("ShowTips: " + text);
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>())
      ui->Open("Tolvane.UI.MainMenu", "TipUI", {text, flag});
  }
  // A sprite of the packed atlas "UIAtlas/" + atlas (not a loose texture).
  void LoadAtlasSprite(const std::string& atlas, const std::string& sprite,
                       std::function<void(engine::Sprite*)> done) override {
    loader.LoadAtlas("UIAtlas/" + atlas + ".asset", false,
                     [atlas, sprite, done = std::move(done)](engine::SpriteAtlas* loaded) {
                       engine::Sprite* s = loaded ? loaded->GetSprite(sprite) : nullptr;
                       if (!s) CLog::Error("图集[" + atlas + "]中没有精灵：" + sprite);
                       if (done) done(s);
                     });
  }
  GameFramework::ResourceRoadUIAssetLoader loader;
};

// Until the play screen registers: no guide, no way check; the boosters'
// flags answer from the booster controls.
class BoardWithoutPlayScreen final : public IBoardScreenServices {
 public:
  void CheckCurLevelIsHaveWay() override {}
  bool IsShowPutTip() override { return false; }
  void ItemUseOver() override { MainFunProps::Instance().ItemUseOver(); }
  bool TapIsUsing() override { return Tap() && Tap()->isUsing; }
  bool TapHaveOpera() override { return Tap() && Tap()->haveTapOpera; }
  void SetTapHaveOpera(bool on) override {
    if (Tap()) Tap()->haveTapOpera = on;
  }
  void TapUseOver() override {
    if (Tap()) Tap()->UseOver();
  }
  bool TipIsStartUse() override { return Tip() && Tip()->isStartUse; }
  void TipUseOver() override {
    if (Tip()) Tip()->UseOver();
  }
  // No play screen, no mask to raise.
  void RefreshQuickMask() override {}
  bool GuideIsAniming() override { return false; }
  bool GuideLoadLving() override { return false; }
  bool RewardScreenOpen() override { return false; }

 private:
  static TapItemControl* Tap() { return MainFunProps::Instance().tap.get(); }
  static TipItemControl* Tip() { return MainFunProps::Instance().tip.get(); }
};

template <class I, class Impl>
void InstallUnlessSet(GameFramework::Seam<I>& seam) {
  if (!seam.IsInstalled()) seam.Install(std::make_unique<Impl>());
}

}  // namespace

void ConnectHubToRoad(LevelControl& hub) {
  hub.poolSpawn = [](const std::string& path, std::function<void(engine::GameObject*)> done) {
    ThePool().Get().Spawn(path, std::move(done));
  };
  // A piece handed back after the scene took the pool's holder (the game
  // closing) goes with the scene: no pool is made again to take it.
  hub.poolUnSpawn = [](engine::GameObject* go) {
    if (HubPool& p = ThePool(); p.holder) p.pool.UnSpawn(go);
  };
  hub.uiRootRect = [] { return UiRoot(); };
}

void InstallBoardRoad() {
  BoardLevelServices().Install(std::make_unique<RoadLevelBoardServices>());
  BoardUiServices().Install(std::make_unique<UiModuleBoardScreens>());
  InstallUnlessSet<IBoardScreenServices, BoardWithoutPlayScreen>(BoardScreenServices());
}

}  // namespace Tolvane
