/*
 * Builds the single table of callable entries through which start-up code reaches other
 * subsystems, with a minimal answer in every slot so an entry can be called without testing it
 * first. Get makes the table on its first call and hands out the same object until Reset drops it;
 * a subsystem takes over by assigning its own function to an entry of that object. An entry added
 * to the struct needs a default in MakeLeast too, since calling an empty std::function throws
 * std::bad_function_call.
 */
#include "game/startup/seams/StartupServices.h"

#include <memory>

#include "framework/CLog.h"
#include "framework/services/CoreServices.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "resources/ResourcesInfo.h"

namespace Tolvane {

namespace {

// Settings kept in memory until the stored settings take over.
struct Settings {
  float sound = 1.0f;
  float music = 1.0f;
  int vibration = 1;
  bool firstEnter = true;
};

StartupServices MakeLeast() {
  // Each settings lambda holds its own copy of this shared pointer, so the record outlives this
  // function. A getter and its setter meet only through this record: replace both together, or the
  // one left behind keeps using the old value.
  auto settings = std::make_shared<Settings>();
  StartupServices s;
  s.initSDK = [] {};
  s.addStartGameAction = [](std::function<void(const std::string&)>) {};
  s.goUnionGameHome = [] {};
  s.showUnionGame = [](int, const std::string&) {};
  s.setReportStyle = [](int) {};
  s.reportGamePlayTime = [](int) {};
  s.startGameModel = [](int) {};
  s.isInstallVersion = [] { return true; };
  s.appChannel = [] { return std::pair<int, int>{0, 0}; };
  s.preloadEffect = [](const std::string&) {};
  s.endEffects = [] {};
  s.vibrate = [](long long, int) {};

  // Until the screens exist a request is only written down.
  s.openScreen = [](const std::string& ns, const std::string& cls, const std::vector<std::any>&) {
    GameFramework::CLog::UILog("UIModule.Open: " + ns + "." + cls);
  };
  s.hasUIModule = [] { return false; };
  s.closeAllScreensNow = [] {};

  s.isFirstEnterGame = [settings] { return settings->firstEnter; };
  s.setFirstEnterGame = [settings](bool on) { settings->firstEnter = on; };
  s.enterNormalLevel = [] { GameFramework::CLog::GameModelLog("NormalLevelControl.EnterModel"); };
  s.poolSpawn = [](const std::string&, std::function<void(engine::GameObject*)> cb) {
    // Answers before poolSpawn returns, with null for no object, so a caller waiting on the
    // callback still goes on and has to accept null.
    if (cb) cb(nullptr);
  };
  s.poolUnSpawn = [](engine::GameObject*) {};
  s.hasPool = [] { return false; };
  s.setCurBgSprite = [](std::function<void(engine::Texture2D*)>) {};
  s.checkWheelEvDayReward = [] {};
  s.checkEvDayReward = [] {};
  s.checkEvDayRankRefresh = [] {};
  s.addDebugFunction = [](const std::string&, std::function<void(const std::string&)>) {};
  s.nHomeMenuIsOpen = [] { return false; };
  s.homeUINamespace = [] { return std::string("Tolvane.UI.MainMenu"); };
  s.endlessType = [] { return 0; };

  // The tables are the text assets of the loaded configuration bundle, each
  // named after its row class. A load that brought no bundle leaves every
  // table absent; the table reader then logs each one and keeps it empty.
  s.configSource = [](GameFramework::ResourcesInfo* info) -> std::unique_ptr<GameFramework::IConfigAssetSource> {
    engine::AssetBundle* bundle = info ? info->MyAssetBundle() : nullptr;
    if (!bundle) GameFramework::CLog::Error("data/config: the configuration bundle did not load; the tables stay empty");
    // A source is returned even when info or the bundle is null, so the caller receives an object
    // to read from rather than a null pointer.
    return std::make_unique<GameFramework::BundleConfigSource>(bundle);
  };
  s.clearRestartCaches = [] {};
  s.loadAudioClip = [](const std::string&, std::function<void(engine::AudioClip*)> cb) {
    if (cb) cb(nullptr);
  };
  s.unloadAudioClip = [](const std::string&) {};
  s.playPlatformEffect = [](const std::string&, float) { return 0; };
  s.stopPlatformEffect = [](int) {};
  s.setPlatformEffectsVolume = [](float) {};

  s.addCoin = [](int) {};
  s.addBoosterItems = [](int, int) {};
  s.unlockSkinById = [](int kind, int id, std::function<void(int, int)> cb) {
    // Hands the request straight back as the result: kind 2 with id 7 calls cb(2, 7) before
    // returning, and nothing is stored.
    if (cb) cb(kind, id);
  };
  s.randomUnlockCoinSkin = [](int, std::function<void(int, int)>) {};
  s.openRewardScreen = [](int type, int p1, int p2, bool) {
    GameFramework::CLog::UILog("UIModule.Open: GetTaskRewardUI " + std::to_string(type) + " " + std::to_string(p1) +
                               " " + std::to_string(p2));
  };
  s.loadTexture = [](const std::string&, std::function<void(engine::Object*)> cb) {
    if (cb) cb(nullptr);
  };
  s.loadMaterial = [](const std::string&, std::function<void(engine::Object*)> cb) {
    if (cb) cb(nullptr);
  };
  s.showEffect = [](int, const std::any&, engine::GameObject*, int, int) {
    // The counter is static, so numbering runs on across Reset: the first effect gets 1, the next
    // 2, and 0 is not handed out.
    static int uid = 0;
    return ++uid;
  };
  s.closeEffect = [](int) {};

  s.checkNewDay = [] {};
  s.soundVolume = [settings] { return settings->sound; };
  s.setSoundVolume = [settings](float v) { settings->sound = v; };
  s.musicVolume = [settings] { return settings->music; };
  s.setMusicVolume = [settings](float v) { settings->music = v; };
  s.vibration = [settings] { return settings->vibration; };
  s.setVibration = [settings](int v) { settings->vibration = v; };
  // Runs the framework's own save; the in-memory record is not passed to it.
  s.savePrefs = [] { GameFramework::CoreServices::Foundation().UserDataPrefsOnSave(); };
  return s;
}

std::unique_ptr<StartupServices>& Slot() {
  static std::unique_ptr<StartupServices> s;
  return s;
}

}  // namespace

StartupServices& StartupServices::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<StartupServices>(MakeLeast());
  return *s;
}

// Destroys the table together with every replaced entry, so a reference kept from an earlier Get
// dangles. The next Get builds a new table and a new settings record, with sound back at 1.0.
void StartupServices::Reset() { Slot().reset(); }

}  // namespace Tolvane
