#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "framework/input/InputManager.h"

using namespace GameFramework;
using engine::KeyCode;

namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  void Start(bool phone) {
    engine::ResetForTests();
    engine::Debug::SetConsoleEnabled(false);
    engine::EngineSettings s;
    s.application.reportAndroid = phone;
    engine::Engine::Init(s);
    InputManager::Shutdown();
    auto rec = [this](const char* name) {
      return [this, name](float x, float y) {
        log.push_back(std::string(name) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
      };
    };
    InputManager::AddTouchBeginListener(rec("begin"));
    InputManager::AddTouchMoveListener(rec("move"));
    InputManager::AddTouchHoldListener(rec("hold"));
    InputManager::AddTouchEndListener(rec("end"));
    InputManager::AddClickListener(rec("click"));
    InputManager::AddMulTouchMoveListener([this](int n, const std::vector<MulTouchData>&) {
      log.push_back("mmove " + std::to_string(n));
    });
    InputManager::AddMulTouchHoldListener([this](int n, const std::vector<MulTouchData>&) {
      log.push_back("mhold " + std::to_string(n));
    });
    InputManager::AddMulTouchEndListener([this] { log.push_back("mend"); });
    InputManager::AddScaleListener([this](float d) { log.push_back("scale " + std::to_string(d)); });
    InputManager::AddKeyDownListener([this](KeyCode k) { log.push_back("kdown " + std::to_string(int(k))); });
    InputManager::AddKeyUpListener([this](KeyCode k) { log.push_back("kup " + std::to_string(int(k))); });
    InputManager::AddKeyHoldListener([this](const std::vector<KeyCode>& h) {
      log.push_back("khold " + std::to_string(h.size()));
    });
  }
  void TearDown() override {
    InputManager::Shutdown();
    engine::ResetForTests();
  }
  void Frame() {
    engine::Engine::Step(1.0 / 60.0);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  engine::SyntheticInput& In() { return engine::Input::Synthetic(); }
  std::vector<std::string> log;
};

}  // namespace

TEST_F(InputManagerTest, MouseClickOrderAndMoveStep) {
  Start(false);
  In().Press(10, 10);
  Frame();
  In().Release(10, 10);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"begin 10,10", "click 10,10", "end 10,10"}));
  In().Press(0, 0);
  Frame();
  In().Move(0, 0);
  Frame();
  In().Move(30, 40);
  Frame();
  In().Release(30, 40);  // 50 px away: no click
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"begin 0,0", "hold 0,0", "move 30,40", "end 30,40"}));
  In().Wheel(0, 2);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"scale 2.000000"}));
}

TEST_F(InputManagerTest, TouchesPinchAndEnd) {
  Start(true);
  In().TouchDown(0, 100, 100);
  Frame();
  In().TouchUp(0, 149, 100);  // 49 px: still a click, after end
  Frame();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"begin 100,100", "end 149,100", "click 149,100", "mend"}));
  In().TouchDown(0, 100, 0).TouchDown(1, 200, 0);
  Frame();
  In().TouchMove(0, 100, 0).TouchMove(1, 200, 0);
  Frame();  // list of two at distance 100, still fingers
  Take();
  In().TouchMove(1, 250, 0);
  Frame();
  auto got = Take();
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], "mmove 2");
  EXPECT_EQ(got[1], "scale 1.000000");
}

TEST_F(InputManagerTest, KeysDownHoldUp) {
  Start(false);
  In().KeyDown(KeyCode::A);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"kdown " + std::to_string(int(KeyCode::A)), "khold 1"}));
  In().KeyDown(KeyCode::A);  // repeated down of a held key
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"khold 1"}));
  In().KeyDown(KeyCode::B);
  Frame();
  In().KeyUp(KeyCode::A);
  Frame();
  auto got = Take();
  EXPECT_EQ(got.back(), "khold 1");
  In().KeyUp(KeyCode::B);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"kup " + std::to_string(int(KeyCode::B))}));
  InputManager::Shutdown();
  In().KeyDown(KeyCode::C);
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(InputManagerTest, RemovedListenersStayQuiet) {
  Start(false);
  int clicks = 0, keys = 0;
  int click = InputManager::AddClickListener([&](float, float) { ++clicks; });
  int key = InputManager::AddKeyDownListener([&](KeyCode) { ++keys; });
  auto tapAndKey = [&] {
    In().Press(5, 5);
    Frame();
    In().Release(5, 5);
    Frame();
    In().KeyDown(KeyCode::A);
    Frame();
    In().KeyUp(KeyCode::A);
    Frame();
  };
  tapAndKey();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, 1);
  InputManager::RemoveClickListener(click);
  InputManager::RemoveKeyDownListener(key);
  InputManager::RemoveKeyDownListener(key);  // twice, or an unknown id: nothing more happens
  Take();
  tapAndKey();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, 1);
  // Only the removed ones went: the other listeners of the same slots still hear the events.
  auto got = Take();
  EXPECT_NE(std::find(got.begin(), got.end(), "click 5,5"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "kdown " + std::to_string(int(KeyCode::A))), got.end());
}
