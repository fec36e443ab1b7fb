/*
 * Builds a sound setting in which no clip arrives on its own. A load request is parked in waiting_
 * with its callback until Deliver answers it, start and end events collect as text in events_, and
 * clips given back collect by path in released_. Time moves only through Run, which steps the
 * engine frame and then the framework's modules. A test plays ids, calls Deliver, runs some
 * seconds and compares the lists; lengths_ must be filled before the Deliver that uses it.
 */
#pragma once
// The sound front over clips the test hands over when it chooses, with the
// length set per path, and the frames the framework's timers run in.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/TestResets.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/audio/AudioCompositeBase.h"
#include "game/foundation/audio/AudioSpecialDeal.h"
#include "game/foundation/audio/AudioHelper.h"
#include "game/foundation/services/SdkToolServices.h"
#include "tests/game/foundation/RoomFixture.h"

namespace audiotest {

using namespace Tolvane;
using GameFramework::GameFrameEntry;
using GameFramework::MsgDispatcher;

class TextSource : public GameFramework::IConfigAssetSource {
 public:
  explicit TextSource(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
  std::optional<std::string> LoadText(const std::string& name) override {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string> texts_;
};

// The path is built from the id, so row 1101 gets "Audio/Test/s1101.wav", the key a test uses in
// lengths_ and finds in released_.
inline AudioData Row(int id, AudioActionType type, int voice = 2, int endTime = 0) {
  AudioData r;
  r.id = id;
  r.VoiceType = voice;
  r.Atype = 1;
  r.Ptype = static_cast<int>(type);
  r.EndTime = endTime;
  r.Vol = 1;
  r.ResPath = "Audio/Test/s" + std::to_string(id) + ".wav";
  return r;
}

class Audio : public roomtest::RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    // No platform sound engine: the sounds play through the engine's mixer.
    SdkToolServices().Install(std::make_unique<NoSdkTools>());
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<GameFramework::TimeModule>(), nullptr);
    GameFrameEntry::Start();
    // Clips arrive when the test hands them over, each of the length set per path.
    AudioHelper::SetClipSource(
        [this](const std::string& path, std::function<void(engine::AudioClip*)> cb) {
          // The callback is stored and not called, so a play returns its guid before its clip
          // exists.
          waiting_.push_back({path, std::move(cb)});
        },
        [this](const std::string& path) { released_.push_back(path); });
    for (const char* e : {"AudioPlayStart", "AudioPlayEnd"})
      MsgDispatcher::AddEventListener(e, [this, e](const GameFramework::ArgList& a) {
        // Gives "AudioPlayStart 12" for guid 12, the same form Ev builds. The cast throws if the
        // first argument is not an int.
        events_.push_back(std::string(e) + " " + std::to_string(std::any_cast<int>(a[0])));
      });
    AudioManager::Instance().InitAudioManager({Row(1001, AudioActionType::Loop, 1), Row(1101, AudioActionType::Once),
                                               Row(1105, AudioActionType::Once), Row(2001, AudioActionType::Fade),
                                               Row(2002, AudioActionType::Fade, 2, 3), Row(2003, AudioActionType::Loop),
                                               Row(2004, AudioActionType::LoopFade)});
  }
  // Hands every waiting load its clip (length in seconds by path; 0.5 s otherwise).
  void Deliver() {
    // The list is emptied first because a callback may ask for a further clip; that request then
    // waits for the next Deliver instead of disturbing this loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [path, cb] : waiting) {
      float len = lengths_.count(path) ? lengths_[path] : 0.5f;
      // 0.5 s becomes 500 samples at a rate of 1000. clips_ owns the clip, the callback only gets
      // a pointer.
      clips_.push_back(engine::AudioClip::Create(path, static_cast<int>(len * 1000), 1, 1000));
      cb(clips_.back().get());
    }
  }
  void Run(double seconds) {
    int n = static_cast<int>(seconds * 60 + 0.5);
    // Whole frames at 60 a second: 2.1 s is 126 frames. The local clock gains a rounded 17 ms in
    // each, so it moves 1020 ms in Run(1.0).
    for (int i = 0; i < n; ++i) {
      Frames(1);
      GameFrameEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
  }
  static std::string Ev(const char* e, int guid) { return std::string(e) + " " + std::to_string(guid); }
  engine::AudioSource* Source(const std::string& name) {
    auto* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
  }

  std::vector<std::pair<std::string, std::function<void(engine::AudioClip*)>>> waiting_;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
  std::map<std::string, float> lengths_;
  std::vector<std::string> events_;
  std::vector<std::string> released_;  // the clips given back, by path
};

}  // namespace audiotest
