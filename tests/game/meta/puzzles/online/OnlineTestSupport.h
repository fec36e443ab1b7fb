#pragma once
// The online and daily activities over the level tests' set-up: their
// records in the pool, a settable wall clock, both switches on, and small
// level tables built in the test.

#include <any>
#include <string>
#include <vector>

#include "framework/LocalClock.h"
#include "game/foundation/services/PictureQueueServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/puzzles/online/OnlineRecords.h"
#include "game/startup/process/ProcessControl.h"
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
    LevelTest::TearDown();
  }
  void SaveAndRestart() {
    GameFramework::DataManagerPool::Instance().SaveData();
    Restart();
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
};

}  // namespace online_test
