#pragma once
// The online and daily activities over the level tests' set-up: their
// records in the pool, a settable wall clock, both switches on, and small
// level tables built in the test.

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/LocalClock.h"
#include "game/foundation/services/PictureQueueServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/puzzles/online/OnlineRecords.h"
#include "game/startup/process/ProcessControl.h"
#include "platform/JavaBridge.h"
#include "platform/RecordingBridge.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "tests/game/level/LevelTestSupport.h"

namespace online_test {

using namespace Tolvane;
using GameFramework::LocalDateTime;

// Keeps every picture request; the test answers them.
class FakePictureQueue : public IPictureQueueServices {
 public:
  struct Request {
    std::string url;
    PictureDone done;
    std::any userData;
  };
  void EequeueWebRequestData(const std::string& url, PictureDone done, std::any userData) override {
    requests.push_back({url, std::move(done), std::move(userData)});
  }
  std::vector<Request> requests;
};

class OnlineTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The phone answers a picture host; a test clears it to play the offline game.
    auto b = std::make_unique<platform::RecordingBridge>();
    bridge = b.get();
    platform::JavaBridge::Install(std::move(b));
    UseHost("https://pictures.test");
    tool = engine::GameObject::Create("SDKToolManager");
    tool->AddComponent<ZanthSDK::SDKToolManager>();
    auto q = std::make_unique<FakePictureQueue>();
    pictures = q.get();
    PictureQueueServices().Install(std::move(q));
    clock = LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0);
    GameFramework::LocalClock::SetSource([this] { return clock; });
    auto& p = ProcessControl::I()->curProcessData;
    p.isOpenOnTimelevel = p.isOpenDairlyModel = true;
    RegisterOnlineDataManagers();
    Restart();
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource({});
    engine::Object::DestroyImmediate(tool);
    LevelTest::TearDown();
  }
  void SaveAndRestart() {
    GameFramework::DataManagerPool::Instance().SaveData();
    Restart();
  }
  void UseHost(const std::string& domain) {
    bridge->SetAnswer("*", "getGameCDNDomainStatic", platform::JavaValue::String(domain));
  }
  void At(int y, int m, int d, int h = 12) { clock = LocalDateTime::FromCivil(y, m, d, h); }
  // A level of the given pool shape and difficulty id.
  static LevelConfig Level(int id, int levelDiffId, int cupWaterNum = 4, int difficult = 0) {
    LevelConfig l;
    l.id = id;
    l.levelDiffId = levelDiffId;
    l.cupWaterNum = cupWaterNum;
    l.Difficult = difficult;
    l.waters = {"1/1/2/2", "2/2/1/1", "#"};
    return l;
  }
  LocalDateTime clock;
  FakePictureQueue* pictures = nullptr;
  platform::RecordingBridge* bridge = nullptr;
  engine::GameObject* tool = nullptr;
};

}  // namespace online_test
