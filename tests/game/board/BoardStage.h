/*
 * Builds a playable board without a test framework: Up resets the process, starts the engine,
 * installs fakes behind the service seams, loads the shipped config tables and lays out a canvas
 * with the area that holds the tubes. A test then picks a level with SetLevel or UseShippedLevel,
 * calls LoadFrames, and drives the board with Tap and Settle. The board asks the level fake for
 * its layouts, and that fake draws them from the stage's LayoutPool. Results are read back from
 * the board's records and views, or from the counters and lists that the fakes keep. Down takes
 * everything apart in reverse dependency order and has to follow each Up.
 */
#pragma once
// A board on a 720x1280 canvas with the shipped tables and layouts: the level
// hub, the play screen, the UI, the skins and the ad pacing are fakes that a
// test sets as it needs; the board itself is the real one.


#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/CupStepUndo.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/core/SortArithmetic.h"
#include "game/foundation/services/AdServices.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItem.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/board/water/WaterMaskFsm.h"
#include "game/foundation/audio/AudioHelper.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "tests/support/ConfigNeighbours.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "game/foundation/effects/SetParSystemCol.h"

namespace boardtest {

using namespace Tolvane;

// The cast to unsigned char is needed because std::tolower is undefined for a negative value,
// which a plain char can hold for bytes above 127.
inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The shipped layouts, found by their lower-cased path under content/Tolvane.
class LayoutPool {
 public:
  // Hands out an idle object of the same layout if there is one, else instantiates a new one. The
  // path's case does not matter, and a path with no layout gives null. The object last returned is
  // reused first.
  engine::GameObject* Spawn(const std::string& path) {
    auto& idle = idle_[Lower(path)];
    if (!idle.empty()) {
      // The idle list holds Refs because an object may be destroyed while it waits. A dead entry
      // is dropped here and a new object is built, even if older idle ones remain in the list.
      auto ref = idle.back();
      idle.pop_back();
      if (auto* go = ref.Get()) {
        go->SetActive(true);
        return go;
      }
    }
    const engine::ObjectTemplate* t = Template(path);
    if (!t) return nullptr;
    engine::GameObject* go = t->Instantiate(root());
    // The entry stays when the object goes idle, so a reused object needs no new one and UnSpawn
    // can still tell which list it belongs to.
    owner_[go] = Lower(path);
    ++created;
    return go;
  }
  // Takes back an object that Spawn made; any other object is ignored and not counted. It is
  // switched off and moved under the pool's root, out of the board's tree. Call it once per Spawn,
  // since the idle list takes the object without looking for duplicates.
  void UnSpawn(engine::GameObject* go) {
    auto it = owner_.find(go);
    if (it == owner_.end()) return;
    go->SetActive(false);
    go->transform().SetParent(root(), false);
    idle_[it->second].push_back(go);
    ++returned;
  }
  // Counts instantiations, not calls to Spawn. Spawning a path, returning the object and spawning
  // the path again leaves created at 1 and returned at 1 while the object lives.
  int created = 0;
  int returned = 0;
  // Where the layouts' named pictures ("atlas/sprite") are found; none: left empty.
  engine::AssetLookup::LocalFind lookup;

 private:
  // Made on first use, because the pool is a member of the stage and so is constructed before Up
  // has started the engine.
  engine::Transform* root() {
    if (!root_) root_ = engine::GameObject::CreateWith<engine::RectTransform>("BoardPool");
    return &root_->transform();
  }
  // Parses a layout once and keeps it, so the returned pointer belongs to templates_ and callers
  // must not delete it. The lookup is attached at parse time: set it before the first Spawn of a
  // path, as a later change does not reach a template already cached.
  const engine::ObjectTemplate* Template(const std::string& path) {
    const std::string key = Lower(path);
    auto it = templates_.find(key);
    if (it != templates_.end()) return it->second.get();
    namespace fs = std::filesystem;
    if (files_.empty()) {
      // One walk of the content tree for every layout asked for later; the
      // path under the tree is cut as text (fs::relative resolves each one).
      const std::string base = (fs::path(TOLVANE_SOURCE_DIR) / "content/Tolvane").string();
      // Keys are lower-cased paths below the base, with the extension kept. A file
      // UI/Cup.prefab.json under the base gets the key "ui/cup.prefab.json", so asking for
      // "UI/Cup" or "ui/cup" finds it.
      for (auto& f : fs::recursive_directory_iterator(base)) {
        const std::string full = f.path().string();
        // The extra 1 skips the separator after the base. With emplace, the first of two paths
        // that differ only in case is the one kept.
        if (full.size() > base.size() + 1) files_.emplace(Lower(full.substr(base.size() + 1)), f.path());
      }
    }
    auto file = files_.find(key + ".prefab.json");
    if (file == files_.end()) {
      // A miss is stored as null, so the next request for this path ends at the first lookup.
      templates_[key] = nullptr;
      return nullptr;
    }
    std::ifstream in(file->second);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto t = engine::ObjectTemplate::FromJson(key, text, file->first);
    if (t && lookup) t->SetLocalLookup(lookup);
    // The assignment yields the map's own unique_ptr, so get() returns a pointer that stays valid
    // after t is gone. A failed parse is stored as null in the same way as a missing file.
    return (templates_[key] = std::move(t)).get();
  }
  std::map<std::string, std::filesystem::path> files_;
  std::map<std::string, std::unique_ptr<engine::ObjectTemplate>> templates_;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle_;
  std::map<engine::GameObject*, std::string> owner_;
  engine::GameObject* root_ = nullptr;
};

// Answers the board from plain fields that a test sets before loading or between steps, and
// records what the board reports back. Most answers are fixed, so a mode is switched on by setting
// its field and not by any rule in here.
struct FakeLevel : IBoardLevelServices {
  LevelConfig row;
  // Set to false to make CurLevelRow return null, which stands for a level without a table row.
  bool hasRow = true;
  LevelModelType model = LevelModelType::NormalModel;
  int levelIndex = 1;
  // InitLevel clears it and SetLevelLoadCom sets it from the board's side; LoadFrames waits for
  // it.
  bool loadCom = false;
  bool mask = false;
  bool blind = false;
  bool goldCoin = false;
  bool haveRecord = false;
  // Serves both the normal and the lipstick record. haveRecord is a separate flag and does not
  // follow from this list being filled, so a test that resumes a normal level sets both.
  std::vector<std::string> savedBoard;
  // Added to each colour id passed to LevelColorMix: with a shift of 2, colour 3 becomes 5. Zero
  // leaves the colours as the level gives them.
  int mixShift = 0;
  int steps = 0;
  int stepsNoItem = 0;
  bool mixRotates = false;
  std::vector<std::string> records;
  LayoutPool* pool = nullptr;
  engine::RectTransform* uiRoot = nullptr;

  LevelModelType CurModel() override { return model; }
  const LevelConfig* CurLevelRow() override { return hasRow ? &row : nullptr; }
  int CurModelLevelIndex() override { return levelIndex; }
  void InitLevel() override { loadCom = false; }
  bool LevelLoadCom() override { return loadCom; }
  void SetLevelLoadCom(bool on) override { loadCom = on; }
  bool NormalHaveRecord() override { return haveRecord; }
  void ClearNormalHaveRecord() override { haveRecord = false; }
  std::vector<std::string> NormalLevelDataStr() override { return savedBoard; }
  std::vector<std::string> LipstickLevelDataStr() override { return savedBoard; }
  // A mode that rotates its tubes by one place.
  void LevelDataMix(std::vector<std::string>& waters) override {
    // The first tube goes to the end: {a, b, c} becomes {b, c, a}. The empty check matters because
    // begin() + 1 would lie past the end of an empty list.
    if (mixRotates && !waters.empty()) std::rotate(waters.begin(), waters.begin() + 1, waters.end());
  }
  int LevelColorMix(int colorId) override { return colorId + mixShift; }
  void IsShinmingLevel(const std::vector<std::string>&) override {}
  void CheckIsDiamondLevel() override {}
  void CheckIsGoldCoinLevel() override {}
  bool CurIsDiamondLevel() override { return diamond; }
  bool diamond = false;
  bool CurIsGoldCoinLevel() override { return goldCoin; }
  bool RewardAlreadyGot(int) override { return false; }
  void RecordAlGetDiamond() override {}
  void RecordAlGetGoldCoin() override {}
  bool CurIsMaskLevel() override { return mask; }
  bool CurIsBlindlessModel() override { return blind; }
  std::vector<int> CurShinmingColorIds() override { return shinming; }
  std::vector<int> shinming;
  int ExtraTubesInLastRow() override { return 0; }
  // Sums the deltas, so a negative one takes steps back off the total; stepsNoItem just counts
  // calls.
  void StepOperate(int delta) override { steps += delta; }
  void AddStepNoItem() override { ++stepsNoItem; }
  void StopTimeLevelCount() override {}
  std::string GetComLevelFlg() override { return "Great!"; }
  // The level names the settle screen; stages above the board hand in the level's own choice.
  std::string LevelComplete() override {
    // Counted before the screen is chosen, so a mode that names no screen still counts. Without
    // settleScreenOf, the endless mode yields an empty name, the lipstick mode its own screen and
    // the other modes GameSettleUI.
    ++completions;
    if (settleScreenOf) return settleScreenOf(CurModel());
    if (CurModel() == LevelModelType::EndlessTimeLevel) return {};
    return CurModel() == LevelModelType::LipstickLevel ? "GameSettle_LipstickUI" : "GameSettleUI";
  }
  std::function<std::string(LevelModelType)> settleScreenOf;
  int completions = 0;
  bool IsOpenQuickPassLv() override { return quickPassOpen; }
  bool StartQuickPass() override { return quickPassRunning; }
  void SetStartQuickPass(bool on) override { quickPassRunning = on; }
  bool quickPassOpen = false;
  bool quickPassRunning = false;
  void RecodeCupStep(int from, int to, int count, int colorId, int type, int flag) override {
    // The record is written by the game's own CupStepUndo, so the strings in records have the form
    // that the real undo code uses.
    CupStepUndo::Record(records, from, to, count, colorId, type, flag);
  }
  const std::vector<std::string>& CupStepRecords() override { return records; }
  void ClearCupStepRecords() override { records.clear(); }
  bool EndlessInModelState() override { return endlessOn; }
  bool endlessOn = false;
  bool EndlessCheckIsNeedRefreshDoub() override { return false; }
  std::string EndlessGetNextLevelData() override { return "#"; }
  int EndlessCupWaterNum() override { return 4; }
  std::vector<int> EndlessCups() override { return {}; }
  void EndlessSaveCurLevelCups() override {}
  void EndlessAddComCupNum(int) override {}
  void EndlessSetReRanking(bool on) override { reRanking = on; }
  bool EndlessNextIsMaskModel() override { return nextIsMask; }
  void StepCorrect(int fromRecord, int tubeIndex) override { stepCorrects.emplace_back(fromRecord, tubeIndex); }
  bool reRanking = false;
  bool nextIsMask = false;
  std::vector<std::pair<int, int>> stepCorrects;
  void LipstickSaveCurLevelCups() override {}
  bool LipstickIsInModelState() override { return false; }
  // Calls done before returning, with null when there is no pool or no such layout. Code that
  // waits for an asynchronous load therefore gets its answer inside the call itself.
  void Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) override {
    engine::GameObject* go = pool ? pool->Spawn(path) : nullptr;
    if (done) done(go);
  }
  void UnSpawn(engine::GameObject* go) override {
    if (pool) pool->UnSpawn(go);
  }
  engine::RectTransform* UIRootRect() override { return uiRoot; }
};

struct FakeScreens final : IBoardScreenServices {
  int haveWayChecks = 0;
  bool tapUsing = false;
  bool tapOpera = false;
  bool tipStart = false;
  bool putTip = false;
  void CheckCurLevelIsHaveWay() override { ++haveWayChecks; }
  bool IsShowPutTip() override { return putTip; }
  void ItemUseOver() override {}
  bool TapIsUsing() override { return tapUsing; }
  bool TapHaveOpera() override { return tapOpera; }
  void SetTapHaveOpera(bool on) override { tapOpera = on; }
  // Ends the use as a whole: the flag for a tap already made is cleared too, so the next use
  // starts fresh.
  void TapUseOver() override {
    tapUsing = false;
    tapOpera = false;
  }
  bool TipIsStartUse() override { return tipStart; }
  void TipUseOver() override { tipStart = false; }
  void RefreshQuickMask() override { ++quickMaskRefreshes; }
  int quickMaskRefreshes = 0;
  bool GuideIsAniming() override { return false; }
  bool GuideLoadLving() override { return false; }
  bool RewardScreenOpen() override { return false; }
};

struct FakeUi final : IBoardUiServices {
  std::vector<std::string> opened;
  std::vector<std::string> tips;
  // Sprites of atlases by name when set; none otherwise.
  std::function<engine::Sprite*(const std::string& atlas, const std::string& name)> atlasSprite;
  // Keeps the class name and drops the namespace, so tests compare against names such as
  // "GameSettleUI".
  void OpenScreen(const std::string& ns, const std::string& cls) override { opened.push_back(cls); }
  void ShowTips(const std::string& text, bool) override { tips.push_back(text); }
  void LoadAtlasSprite(const std::string& atlas, const std::string& name,
                       std::function<void(engine::Sprite*)> done) override {
    // The callback runs at once in either case; without atlasSprite it receives null.
    if (done) done(atlasSprite ? atlasSprite(atlas, name) : nullptr);
  }
};

// The first tube skin; its loose pictures come from `picture` when set.
struct FakeSkins final : NoSkins {
  std::function<engine::Sprite*(const std::string& path)> picture;
  float insideAlpha = 1.0f;
  int CurUseSkinId() override { return 1; }
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) override {
    Hand("SkinImgs/cupFrame_01.png", done);
  }
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) override {
    Hand("SkinImgs/cupInside_01.png", done);
  }
  std::string GetCurCapName() override { return "cupCap_01"; }
  int GetCupComEffID() override { return 1002; }
  std::string GetReceiveWaveEffABPath() override { return "effect/ui/qyx_effect_shuihua"; }
  float GetCupInsideAph() override { return insideAlpha; }
  int ComEffectSkinResId() override { return 1002; }
  int BgSkinResId() override { return bgSkin; }
  int bgSkin = 1;
  // The background picture handed over (none by default), its skin and
  // colour-adjust type, and the screens following the skin, by kind and key.
  engine::Texture2D* background = nullptr;
  int bgSkinId = 201, bgAdjust = 0;
  std::map<std::pair<int, std::string>, std::function<void()>> following;
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override {
    if (done) done(background);
  }
  int CurBgSkinId() override { return bgSkinId; }
  int BgColorAdjustType() override { return bgAdjust; }
  // Keyed by kind and key together, so adding the same pair again replaces the earlier action.
  // Nothing in this fake runs the actions; a test can call them from the map to act out a skin
  // change.
  void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) override {
    following[{kind, key}] = std::move(action);
  }
  void RemoveRefreshSkinAction(int kind, const std::string& key) override { following.erase({kind, key}); }
  // The skin page icons asked for, by kind and resource index.
  std::vector<std::pair<int, int>> iconAsks;
  void LoadSkinIconSprite(int kind, int resIndex, std::function<void(engine::Sprite*)> done) override {
    iconAsks.emplace_back(kind, resIndex);
    NoSkins::LoadSkinIconSprite(kind, resIndex, std::move(done));
  }

 private:
  // Unlike SetCurBgSprite, this does not call back with null: when there is no picture, done is
  // not run and the caller's image is left untouched.
  void Hand(const std::string& path, const std::function<void(engine::Sprite*)>& done) {
    if (!picture || !done) return;
    if (engine::Sprite* s = picture(path)) done(s);
  }
};

struct FakeAds final : NoAds {
  // Raised by ShowInsertAD alone; the other three overrides do nothing and leave no trace.
  int interstitials = 0;
  void ShowCupComInsertADByTime() override {}
  void ShowInsertAD(bool, bool) override { ++interstitials; }
  void ShowQyxGamingInsertControlInsertAD() override {}
  void CheckShowQyxGamingInsertControlInsertAD() override {}
};

// The effects shown, by id; closing forgets them.
struct FakeEffects final : IEffectPlayer {
  std::vector<int> shown;
  std::vector<int> closed;
  std::map<int, int> playing;  // uid -> effect id
  int next = 1;
  // Handles start at 1 and are not reused. After ShowEffect(1002) returns 1 and CloseEffect(1)
  // follows, playing is empty, closed holds 1, and Count(1002) is still 1, because shown keeps its
  // history.
  int ShowEffect(int effectId, const std::any&, engine::GameObject*, int, int) override {
    shown.push_back(effectId);
    playing[next] = effectId;
    return next++;
  }
  void CloseEffect(int uid) override {
    closed.push_back(uid);
    playing.erase(uid);
  }
  int Count(int id) const { return static_cast<int>(std::count(shown.begin(), shown.end(), id)); }
};

// The sounds asked for; none of them has a clip here.
struct FakeClips {
  std::vector<std::string> asked;
};

struct FakePlatformSound final : NoSdkTools {
  int vibrations = 0;
  void VibrateStatic_Override(long long, int) override { ++vibrations; }
};

// The stage without the test framework (the benchmarks use it too).
class BoardStage {
 public:
  // The order matters: the engine runs before any object is made, the fakes are in place before a
  // board can ask for them, and the canvas comes last. The callbacks set here hold this, so the
  // stage must not be moved or destroyed before Down.
  void Up() {
    testsupport::ResetProcess();
    // Sets where persistent data goes. Processes running side by side need different values of
    // TOLVANE_TEST_TMP, or they share the one fallback folder.
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    engine::EngineSettings settings;
    settings.application.persistentDataPath =
        (std::filesystem::path(tmp ? tmp : "/tmp/board-test") / "persist").string();
    engine::Engine::Init(settings);
    engine::Screen::SetResolution(720, 1280);
    // The splash effect's layout names the game's own tint component.
    SetParSystemCol::RegisterType();
    GameFramework::SeamRegistry::SetStrict(true);
    // The board's tips are their keys.
    testsupport::InstallFake<testsupport::QuietUi>(GameFramework::UiServices());
    engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    testsupport::InstallConfigNeighbours();
    ConfigMgr::Instance().SetConfigABRes(std::make_unique<GameFramework::FolderConfigSource>(
        std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config"));
    ConfigMgr::Instance().Initialize();

    fsm = std::make_unique<GameFramework::FsmManager>();
    // The lambda reads fsm when it is called, so it follows whatever the member holds at that
    // moment.
    ComFsmManager<CupStateCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    ComFsmManager<WaterMaskFsm>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    fsmHandle = GameFramework::UpdateManager::AddHandle([this] { fsm->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); });

    auto l = std::make_unique<FakeLevel>();
    // The raw pointer is taken before ownership moves to the service, and is valid only as long as
    // the installed fake is. The other fakes below follow the same pattern.
    level = l.get();
    level->pool = &pool;
    BoardLevelServices().Install(std::move(l));
    auto s = std::make_unique<FakeScreens>();
    screens = s.get();
    BoardScreenServices().Install(std::move(s));
    auto u = std::make_unique<FakeUi>();
    ui = u.get();
    BoardUiServices().Install(std::move(u));
    auto sk = std::make_unique<FakeSkins>();
    skins = sk.get();
    SkinServices().Install(std::move(sk));
    // The clip source is a callback and not an installed service, so the stage itself owns the
    // object that the callback writes to.
    clipSource = std::make_unique<FakeClips>();
    clips = clipSource.get();
    AudioHelper::SetClipSource([c = clips](const std::string& path, std::function<void(engine::AudioClip*)> done) {
      c->asked.push_back(path);
      if (done) done(nullptr);
    });
    auto ps = std::make_unique<FakePlatformSound>();
    platformSound = ps.get();
    SdkToolServices().Install(std::move(ps));
    auto a = std::make_unique<FakeAds>();
    ads = a.get();
    AdServices().Install(std::move(a));
    auto fx = std::make_unique<FakeEffects>();
    effects = fx.get();
    EffectPlayer().Install(std::move(fx));

    canvas = engine::GameObject::CreateWith<engine::RectTransform>("GFUICanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Equal to the resolution set above, so the scale is 1 and layout units match screen pixels.
    scaler->referenceResolution = {720, 1280};
    canvas->AddComponent<engine::GraphicRaycaster>();
    eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Background", &canvas->transform());
    // Anchors at opposite corners with a zero size delta stretch the picture over the whole
    // canvas. It is created before cupArea, which makes it the earlier sibling, drawn behind the
    // tubes.
    static_cast<engine::RectTransform&>(bg->transform()).SetAnchors({0, 0}, {1, 1});
    static_cast<engine::RectTransform&>(bg->transform()).SetSizeDelta({0, 0});
    bg->AddComponent<engine::Image>()->SetColor(engine::Color(0.16f, 0.2f, 0.3f, 1.0f));
    auto* areaGo = engine::GameObject::CreateWith<engine::RectTransform>("cupArea", &canvas->transform());
    area = static_cast<engine::RectTransform*>(&areaGo->transform());
    // Centred and then lowered by 60. With a central pivot, the 900 units of height run from -510
    // to 390 around the canvas centre, leaving 250 free above and 130 below.
    area->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    area->SetSizeDelta({720, 900});
    area->SetAnchoredPosition({0, -60});
    level->uiRoot = static_cast<engine::RectTransform*>(&canvas->transform());
  }

  // The board goes first, while its machines and services still exist. The update handle is
  // removed before fsm is reset because its callback dereferences fsm. HasInstance is asked first
  // so that no controller is created just to be thrown away.
  void Down() {
    if (CupCtrl::HasInstance()) CupCtrl::ResetInstance();
    GameFramework::UpdateManager::RemoveHandleById(fsmHandle);
    ComFsmManager<CupStateCtrl>::managerSource = nullptr;
    ComFsmManager<WaterMaskFsm>::managerSource = nullptr;
    fsm.reset();
    testsupport::ResetProcess();
    engine::Screen::Reset();
  }

  // Starts from a default row, so nothing set for an earlier level carries over. levelIndex is
  // left alone. Call it after Up, which creates the level fake, and before LoadFrames.
  void SetLevel(std::vector<int> cups, int capacity, std::vector<std::string> waters) {
    level->row = LevelConfig{};
    level->row.id = 1;
    level->row.cups = std::move(cups);
    level->row.cupWaterNum = capacity;
    level->row.waters = std::move(waters);
  }
  // Copies the row, so a test may change level->row without touching the table. An id that is not
  // in the table leaves the current level as it was.
  void UseShippedLevel(int id) {
    const LevelConfig* row = ConfigMgr::Instance().dicLevel.Find(id);
    if (!row) return;
    level->row = *row;
    level->levelIndex = id;
  }

  // Loads the level and runs frames until it has loaded and every layer view is in.
  int LoadFrames(int maxFrames = 400) {
    CupCtrl::Instance().LoadLevelCups(area, [this] { ++loadedCalls; });
    int frames = 0;
    // The condition is tested before each frame, so a board that is ready at once returns 0. A
    // return of maxFrames does not tell success from a timeout; check loadCom and AllLoaded
    // afterwards, as BoardFixture::Load does.
    for (; frames < maxFrames && !(level->loadCom && AllLoaded()); ++frames) Frames(1);
    return frames;
  }
  // True for an empty list as well, which is why LoadFrames also waits for loadCom.
  bool AllLoaded() const {
    for (auto& c : Items().cupItemCtrls)
      if (!c || !c->cupStateCtrl) return false;
    return true;
  }
  // Steps a fixed 1/60 second whatever the real time taken, so the default 600 frames of Settle
  // are 10 seconds of game time. Being static, it also serves the stick board's queries.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
  }
  static CupItemControl& Items() { return *CupCtrl::Instance().itemControl; }
  // A bad index throws from at(); a negative one turns into a huge unsigned value and throws too.
  // The tube itself must already exist.
  static CupItemCtrl& Tube(int i) { return *Items().cupItemCtrls.at(static_cast<std::size_t>(i)); }
  // Returns a reference into the live recorder, not a snapshot. Copy it to compare a tube before
  // and after a pour. This is the board's data, while ViewsOf reads what is drawn.
  static const std::vector<int>& RecordOf(int i) {
    return CupCtrl::Instance().levelDataRecoder->curCupDatas().at(static_cast<std::size_t>(i));
  }
  static CupState StateOf(int i) { return Tube(i).cupStateCtrl->curCupState(); }
  // The tap a player makes on a tube.
  static void Tap(int i) { Tube(i).m_cupItem->OnItemClick(); }
  // Runs frames until every tube is idle again.
  static bool Settle(int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      bool idle = true;
      for (auto& c : Items().cupItemCtrls) idle = idle && c->cupStateCtrl && c->cupStateCtrl->CurCupIsIdelState();
      if (idle) return true;
    }
    return false;
  }
  // The colours the layer views show, full views bottom first.
  static std::vector<int> ViewsOf(int i) {
    std::vector<int> out;
    auto& col = *Tube(i).waterItemCtrl;
    // Views that are missing or not full are skipped, so the result can be shorter than Count().
    // Three views, the lower two full with colour 3 and the top one not full, give {3, 3}. Call it
    // after Settle, since a layer still filling is left out.
    for (int k = 0; k < col.Count(); ++k)
      if (col.At(k) && col.At(k)->IsFill()) out.push_back(col.At(k)->ColorId());
    return out;
  }
  // A case-sensitive substring match over every line collected so far, not just those since the
  // last step.
  bool Logged(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::vector<std::string> lines;
  LayoutPool pool;
  FakeLevel* level = nullptr;
  FakeScreens* screens = nullptr;
  FakeUi* ui = nullptr;
  FakeSkins* skins = nullptr;
  FakeAds* ads = nullptr;
  FakeEffects* effects = nullptr;
  std::unique_ptr<FakeClips> clipSource;
  FakeClips* clips = nullptr;
  FakePlatformSound* platformSound = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  engine::RectTransform* area = nullptr;
  std::unique_ptr<GameFramework::FsmManager> fsm;
  int fsmHandle = 0;
  // Goes up by one each time the callback given to LoadLevelCups runs. It is not reset between
  // loads, so compare it with its earlier value when a test loads twice.
  int loadedCalls = 0;
};

}  // namespace boardtest
