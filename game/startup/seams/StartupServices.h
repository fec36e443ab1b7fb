#pragma once
// What the start-up road, the procedures, the feature switches and the sound
// front call in subsystems built later (SDK, UI, level hub, skins, rewards,
// home, debug overlay) and in the stored settings. Each entry has the least
// behaviour its caller relies on; the owning subsystem replaces it when it
// installs itself.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include <memory>

namespace engine {
class AudioClip;
class GameObject;
class Material;
class Object;
class Texture2D;
}  // namespace engine

namespace GameFramework {
class IConfigAssetSource;
class ResourcesInfo;
}  // namespace GameFramework

namespace Tolvane {

struct StartupServices {
  // --- SDK core and services ---
  std::function<void()> initSDK;                                           // ZanthSDKManager.InitSDK
  std::function<void(std::function<void(const std::string&)>)> addStartGameAction;
  std::function<void()> goUnionGameHome;                                   // SDKToolManager.GoUnionGameHomeStatic
  std::function<void(int engineType, const std::string& gameName)> showUnionGame;
  std::function<void(int style)> setReportStyle;                           // ReportManager.useReportType
  std::function<void(int steps)> reportGamePlayTime;
  std::function<void(int model)> startGameModel;
  std::function<bool()> isInstallVersion;                                  // AppInfoManager.IsInstallVersion
  std::function<std::pair<int, int>()> appChannel;                         // AppInfoManager.GetAppChannel_Override
  std::function<void(const std::string& paths)> preloadEffect;             // SDKToolManager.PreloadEffect
  std::function<void()> endEffects;                                        // SDKToolManager.End
  std::function<void(long long ms, int level)> vibrate;                    // SDKToolManager.VibrateStatic_Override

  // --- UI framework ---
  std::function<void(const std::string& ns, const std::string& cls, const std::vector<std::any>& args)> openScreen;
  std::function<bool()> hasUIModule;
  std::function<void()> closeAllScreensNow;

  // --- level hub, home, skins, rewards, debug overlay ---
  std::function<bool()> isFirstEnterGame;                                  // LevelControl.IsFirstEnterGame
  std::function<void(bool)> setFirstEnterGame;
  std::function<void()> enterNormalLevel;                                  // NormalLevelControl.EnterModel
  std::function<void(const std::string& path, std::function<void(engine::GameObject*)>)> poolSpawn;
  std::function<void(engine::GameObject*)> poolUnSpawn;
  std::function<bool()> hasPool;
  std::function<void(std::function<void(engine::Texture2D*)>)> setCurBgSprite;
  std::function<void()> checkWheelEvDayReward;
  std::function<void()> checkEvDayReward;
  std::function<void()> checkEvDayRankRefresh;
  std::function<void(const std::string& name, std::function<void(const std::string&)>)> addDebugFunction;
  std::function<bool()> nHomeMenuIsOpen;
  std::function<std::string()> homeUINamespace;
  std::function<int()> endlessType;                                        // EndlessLevelFactory.curEndlessType

  // --- resources ---
  // The table source of a loaded configuration bundle.
  std::function<std::unique_ptr<GameFramework::IConfigAssetSource>(GameFramework::ResourcesInfo*)> configSource;
  // Caches that survive a restart inside one process (UtilityHelper's UI
  // module, LevelControl.exitGameAction).
  std::function<void()> clearRestartCaches;

  // AudioHelper.LoadAudioClip / UnLoadAudioClip: the clip of a table path,
  // delivered now or later; nullptr when it cannot be loaded.
  std::function<void(const std::string& resPath, std::function<void(engine::AudioClip*)>)> loadAudioClip;
  std::function<void(const std::string& resPath)> unloadAudioClip;
  std::function<int(const std::string& path, float gain)> playPlatformEffect;  // SDKToolManager.PlayEffect
  std::function<void(int soundId)> stopPlatformEffect;
  std::function<void(float volume)> setPlatformEffectsVolume;

  // --- rewards (level hub, boosters, skins, reward screen) ---
  std::function<void(int num)> addCoin;                                     // LevelControl.AddCoin
  std::function<void(int itemType, int num)> addBoosterItems;              // MainFunPropControl.AddItemNum(num, true)
  std::function<void(int kind, int id, std::function<void(int, int)>)> unlockSkinById;
  std::function<void(int kind, std::function<void(int, int)>)> randomUnlockCoinSkin;
  // GetTaskRewardUI with (itemType, param01, param02, isNeedFlyAnim).
  std::function<void(int itemType, int param01, int param02, bool fly)> openRewardScreen;

  // ResLoadHelper.LoadTexture ("Textures/" + path) / LoadMaterial ("Materials/" + path + ".mat"):
  // the loaded main object, or nullptr when the load reports no asset.
  std::function<void(const std::string& path, std::function<void(engine::Object*)>)> loadTexture;
  std::function<void(const std::string& path, std::function<void(engine::Object*)>)> loadMaterial;

  // --- effects (EffectModule) ---
  std::function<int(int effectId, const std::any& position, engine::GameObject* parent, int optA, int optB)> showEffect;
  std::function<void(int uid)> closeEffect;

  // --- stored settings (GlobalData) ---
  std::function<void()> checkNewDay;
  std::function<float()> soundVolume;
  std::function<void(float)> setSoundVolume;
  std::function<float()> musicVolume;
  std::function<void(float)> setMusicVolume;
  std::function<int()> vibration;
  std::function<void(int)> setVibration;
  std::function<void()> savePrefs;                                         // UserDataPrefs.OnSave

  // The services in use; filled with the least forms on first use.
  static StartupServices& Get();
  // Back to the least forms (tests).
  static void Reset();
};

}  // namespace Tolvane
