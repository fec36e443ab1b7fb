/*
 * Joins six foundation seams to the one table of start-up services. Each adapter is stateless and
 * passes its arguments on unchanged, so ids, volumes and callbacks belong to the service behind
 * it. InstallRoomServices puts one adapter in each seam, after which the rooms depend on their own
 * interfaces and not on StartupServices.
 */
#include "game/startup/boot/RoomServices.h"

#include <memory>

#include "game/foundation/audio/AudioClipSource.h"
#include "game/foundation/audio/PlatformSound.h"
#include "game/foundation/audio/SoundSettings.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "game/foundation/pictures/PictureSource.h"
#include "game/foundation/rewards/RewardGrants.h"
#include "game/startup/seams/StartupServices.h"

namespace Tolvane {

namespace {

// Each call reads the services at call time: an owner that installs itself
// later is reached without installing the rooms again.
StartupServices& S() { return StartupServices::Get(); }

// The callback is moved on to the service, which alone decides when it runs; nothing here calls it
// if a load brings no clip.
struct Clips final : IAudioClipSource {
  void LoadAudioClip(const std::string& p, std::function<void(engine::AudioClip*)> done) override {
    S().loadAudioClip(p, std::move(done));
  }
  void UnloadAudioClip(const std::string& p) override { S().unloadAudioClip(p); }
};

// No record of playing effects is kept, so StopEffect needs the very id that PlayEffect returned.
struct Platform final : IPlatformSound {
  int PlayEffect(const std::string& path, float gain) override { return S().playPlatformEffect(path, gain); }
  void StopEffect(int id) override { S().stopPlatformEffect(id); }
  void SetEffectsVolume(float v) override { S().setPlatformEffectsVolume(v); }
  void PreloadEffect(const std::string& paths) override { S().preloadEffect(paths); }
  void EndEffects() override { S().endEffects(); }
  void Vibrate(long long ms, int level) override { S().vibrate(ms, level); }
};

// Getter and setter both go to the service, so there is no second copy of a volume that could fall
// behind.
struct Volumes final : ISoundSettings {
  float SoundVolume() override { return S().soundVolume(); }
  void SetSoundVolume(float v) override { S().setSoundVolume(v); }
  float MusicVolume() override { return S().musicVolume(); }
  void SetMusicVolume(float v) override { S().setMusicVolume(v); }
};

// Coins and boosters are granted without an answer, while the two unlocks report through done,
// whose two numbers come straight from the service.
struct Grants final : IRewardGrants {
  void AddCoin(int n) override { S().addCoin(n); }
  void AddBoosterItems(int type, int n) override { S().addBoosterItems(type, n); }
  void UnlockSkinById(int kind, int id, std::function<void(int, int)> done) override {
    S().unlockSkinById(kind, id, std::move(done));
  }
  void RandomUnlockCoinSkin(int kind, std::function<void(int, int)> done) override {
    S().randomUnlockCoinSkin(kind, std::move(done));
  }
  void OpenRewardScreen(int type, int p1, int p2, bool fly) override { S().openRewardScreen(type, p1, p2, fly); }
};

// The position travels as std::any without being looked at, so it must hold a type the service
// behind showEffect understands. CloseEffect takes the number ShowEffect returned.
struct Effects final : IEffectPlayer {
  int ShowEffect(int id, const std::any& pos, engine::GameObject* parent, int a, int b) override {
    return S().showEffect(id, pos, parent, a, b);
  }
  void CloseEffect(int uid) override { S().closeEffect(uid); }
};

// Results arrive as plain engine::Object pointers; the receiver has to cast and test them, as
// LoadSpriteCtrl does with the same two services.
struct Pictures final : IPictureSource {
  void LoadTexture(const std::string& p, std::function<void(engine::Object*)> done) override {
    S().loadTexture(p, std::move(done));
  }
  void LoadMaterial(const std::string& p, std::function<void(engine::Object*)> done) override {
    S().loadMaterial(p, std::move(done));
  }
};

}  // namespace

// Installs without asking whether a seam is taken, so a room that needs another implementation
// must install it after this call.
void InstallRoomServices() {
  AudioClipSource().Install(std::make_unique<Clips>());
  PlatformSound().Install(std::make_unique<Platform>());
  SoundSettings().Install(std::make_unique<Volumes>());
  RewardGrants().Install(std::make_unique<Grants>());
  EffectPlayer().Install(std::make_unique<Effects>());
  PictureSource().Install(std::make_unique<Pictures>());
}

}  // namespace Tolvane
