/*
 * Holds the audio table, the live play nodes and the scene objects they hang from.
 * InitAudioManager fills the table once, then Preload works out the platform path of each one-shot
 * sound, hands the joined list to the SDK and makes sure the root and listener exist. CreateNode
 * draws a free random id and keeps the node in nodes_; callers can store the id and look it up
 * with FindNode, since a raw pointer is dead after DestroyNode or ClearNode. ClearNode also
 * empties the table and clears isInit_, so the next init loads again.
 */
#include "game/foundation/audio/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "framework/ciphers/KeywordEncryption.h"
#include "framework/random/Utils.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/audio/AudioCompositeBase.h"
#include "game/foundation/audio/UIAudioManager.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/SdkToolServices.h"
#include "resources/ResourcesModule.h"
#include "resources/package/YOResourcesModule.h"
#include "framework/services/TestResets.h"
#include "framework/text/TextHelpers.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
std::unique_ptr<AudioManager>& Slot() {
  static std::unique_ptr<AudioManager> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AudioManager", [] { Slot().reset(); });
  return s;
}
using GameFramework::Text::Lower;

// The legacy pipeline's file list, when its module runs (looked up among the
// live modules: a run without the resource modules has no such type at all).
GameFramework::IBundleServices* BundleFiles() {
  for (auto* m : GameFramework::GameFrameEntry::GetAllModule())
    if (auto* resources = dynamic_cast<GameFramework::ResourcesModule*>(m)) return resources->bundleServices.get();
  return nullptr;
}
}  // namespace

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

AudioManager& AudioManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<AudioManager>();
  return *Slot();
}

void AudioManager::InitAudioManager() {
  if (isInit_) return;
  // isInit_ stays false on this exit, so a later call can try again once the config resource is
  // there.
  if (!GameFramework::ConfigRead::ConfigRes() && !GameFramework::AppSetting::UseNewRes()) {
    CLog::Error("Audio:配置文件AB资源为null");
    return;
  }
  CLog::AudioLog("Audio:设置音频数据");
  audioDatas_.clear();
  auto rows = GameFramework::ConfigRead::ReadConfigList<AudioData>(AudioData::TableName());
  if (rows) {
    for (auto& r : *rows) {
      // The first row with an id wins; later ones are logged and dropped.
      if (audioDatas_.count(r.id)) {
        CLog::Error("表[音效表]中有相同键(" + std::to_string(r.id) + ")");
        continue;
      }
      audioDatas_.emplace(r.id, r);
    }
  }
  isInit_ = true;
  Preload();
}

void AudioManager::InitAudioManager(const std::vector<AudioData>& rows) {
  if (isInit_) return;
  isInit_ = true;
  audioDatas_.clear();
  // emplace also keeps the first of two rows with the same id, here without a log entry.
  for (auto& r : rows) audioDatas_.emplace(r.id, r);
  Preload();
}

void AudioManager::Preload() {
  engine::Debug::Log("开始预加载音频");
  preloadPaths_.clear();
  platformSoundPaths_.clear();
  for (auto& [id, row] : audioDatas_) {
    const std::string lower = Lower(row.ResPath);
    if (lower.find("audio/once") == std::string::npos) continue;
    // For "Audio/Once/Click.wav" dir becomes "audio/once/" and file stays "Click.wav": the folder
    // is lower-cased, the file name keeps its case.
    auto k = row.ResPath.find_last_of('/');
    std::string file = k == std::string::npos ? row.ResPath : row.ResPath.substr(k + 1);
    std::string dir = k == std::string::npos ? std::string() : lower.substr(0, k + 1);
    std::string path;
    if (GameFramework::AppSetting::UseNewRes()) {
      // The platform plays the raw copies the package pipeline builds beside each one-shot bundle.
      auto* package = GameFramework::GameFrameEntry::HaveModule<GameFramework::YOResourcesModule>();
      std::string bundle = package ? package->GetBundleName(lower) : std::string();
      if (bundle.empty()) {
        CLog::Error("Audio:资源包中没有音频 " + row.ResPath);
        continue;
      }
      // "audio/once/click" becomes "audio/onceraw/click". The step of 7 is the length of
      // "onceraw", so the search goes on behind the inserted text and does not match the same
      // place again.
      for (size_t at = bundle.find("once"); at != std::string::npos; at = bundle.find("once", at + 7))
        bundle.replace(at, 4, "onceraw");
      path = GameFramework::AppSetting::PlatformName() + "/ResPackage/DefaultPackage/" + bundle;
    } else {
      path = GameFramework::AppSetting::PlatformName() + "/" +
             GameFramework::KeywordEncryption::GetValue(GameFramework::AppSetting::MineGameName()) + "/" + dir + file;
      // A sound that came down with a patch lies outside the app: the platform reads the local copy.
      if (auto* files = BundleFiles()) {
        GameFramework::RawAssetInfo raw = files->GetRawAssetInfo(dir + file);
        if (!raw.IsInAPP() && !raw.LocalPath().empty()) path = raw.LocalPath();
      }
      CLog::AudioLog("SDK加载音频路径：" + path);
    }
    // Every path is followed by a comma, the last one included.
    preloadPaths_ += path + ",";
    // Rows skipped above get no entry, so GetAndroidAudioID answers with an empty string for them.
    platformSoundPaths_[id] = path;
  }
  SdkToolServices()->PreloadEffect(preloadPaths_);
  EnsureRoot();
  MoveAudioListen(AudioMode::A2D);
}

// The pointer leads into audioDatas_, so it must not be kept past ClearNode or a new init, which
// empty the table.
const AudioData* AudioManager::GetAudioData(int id) const {
  auto it = audioDatas_.find(id);
  return it == audioDatas_.end() ? nullptr : &it->second;
}

std::string AudioManager::GetAndroidAudioID(int id) const {
  auto it = platformSoundPaths_.find(id);
  return it == platformSoundPaths_.end() ? std::string() : it->second;
}

void AudioManager::SetMusicGameVolume(VoiceType type, float volume) { SetMusicGameVolume(static_cast<int>(type), volume); }

void AudioManager::SetMusicGameVolume(int type, float volume) {
  // The volume is stored before the message goes out, so the store is done by the time a receiver
  // hears of it. A type other than Sound or Music stores nothing, but the message is still sent.
  if (type == static_cast<int>(VoiceType::Sound)) GameFramework::GlobalData::SetSoundGameVolume(volume);
  if (type == static_cast<int>(VoiceType::Music)) GameFramework::GlobalData::SetMusicGameVolume(volume);
  GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::GlobalVolumeChange, {type, volume});
}

void AudioManager::SetGameVolume(float volume) {
  SetMusicGameVolume(VoiceType::Music, volume);
  SetMusicGameVolume(VoiceType::Sound, volume);
}

void AudioManager::EnsureRoot() {
  if (audioRoot_) return;
  auto* go = engine::GameObject::Create("AudioRoot");
  engine::Object::DontDestroyOnLoad(go);
  audioRoot_ = engine::Ref<engine::GameObject>(go);
}

AudioCompositeBase* AudioManager::CreateNode(int type, engine::GameObject* parent) {
  // The enum runs from 1 to 3; other numbers are turned away before the cast.
  if (type < 1 || type > 3) return nullptr;
  return CreateNode(static_cast<AudioCompositeType>(type), parent);
}

AudioCompositeBase* AudioManager::CreateNode(AudioCompositeType type, engine::GameObject* parent) {
  if (type != AudioCompositeType::Parallel && type != AudioCompositeType::Sequence &&
      type != AudioCompositeType::Single)
    return nullptr;
  // A node may be asked for before init has run, so the root and listener are made on demand.
  if (!audioRoot_) {
    engine::Debug::Log("m_AudioRoot是空 播放音频");
    EnsureRoot();
    MoveAudioListen(AudioMode::A2D);
  }
  std::vector<int> used;
  for (auto& [id, n] : nodes_) used.push_back(id);
  // With the limits 1 and 10000 this trips at 9999 live nodes.
  if (static_cast<int>(used.size()) >= NodeIdLimit - FirstNodeId) {
    CLog::Error("Audio:没有空闲的节点ID");
    return nullptr;  // every id is taken: no node rather than an endless draw
  }
  int id = GameFramework::Utils::RandomId(FirstNodeId, NodeIdLimit, &used);
  engine::GameObject* p = parent ? parent : audioRoot_.Get();
  std::unique_ptr<AudioCompositeBase> node;
  switch (type) {
    case AudioCompositeType::Single: node = std::make_unique<AudioSingle>(p, id, "single_" + std::to_string(id)); break;
    case AudioCompositeType::Sequence:
      node = std::make_unique<AudioSequence>(p, id, "sequence_" + std::to_string(id));
      break;
    case AudioCompositeType::Parallel:
      node = std::make_unique<AudioParallel>(p, id, "parallel_" + std::to_string(id));
      break;
  }
  AudioCompositeBase* raw = node.get();
  nodes_[id] = std::move(node);
  return raw;
}

AudioCompositeBase* AudioManager::FindNode(int nodeId) const {
  auto it = nodes_.find(nodeId);
  return it == nodes_.end() ? nullptr : it->second.get();
}

void AudioManager::DestroyNode(int nodeId) {
  auto it = nodes_.find(nodeId);
  if (it == nodes_.end()) return;
  // The node leaves the map before Stop, so code that Stop calls back into finds no entry and
  // cannot destroy it a second time. The local unique_ptr frees it on return.
  auto node = std::move(it->second);
  nodes_.erase(it);
  node->Stop(0);
}

void AudioManager::ClearNode() {
  // The nodes are moved to a local map so that a Stop reaching back into the manager cannot change
  // the map being walked. The clear after it is needed because a moved-from map is not guaranteed
  // to be empty.
  auto nodes = std::move(nodes_);
  nodes_.clear();
  for (auto& [id, n] : nodes) n->Stop(0);
  audioDatas_.clear();
  isInit_ = false;
}

void AudioManager::MoveAudioListen(AudioMode mode) {
  if (!audioListener_) {
    auto* go = engine::GameObject::Create("AudioListener");
    audioListener_ = engine::Ref<engine::AudioListener>(go->AddComponent<engine::AudioListener>());
  }
  // Without a UI camera the listener stays where it is.
}

// Nodes are stopped and freed before the root they hang from is destroyed. The UI manager goes
// last; it holds node ids, and those no longer resolve by then.
void AudioManager::Destroy() {
  SdkToolServices()->End();
  ClearNode();
  if (engine::GameObject* go = audioRoot_.Get()) engine::Object::Destroy(go);
  audioRoot_ = {};
  // The listener has an object of its own, not one under the root, so destroying the root does not
  // remove it.
  if (engine::AudioListener* l = audioListener_.Get()) engine::Object::Destroy(&l->gameObject());
  audioListener_ = {};
  UIAudioManager::Destroy();
}

}  // namespace Tolvane
