#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/JavaMessageQueue.h"

namespace {

using platform::JavaMessage;
using platform::JavaMessageQueue;

struct Receiver : engine::Behaviour {
  std::vector<std::string> got;
  void Awake() override {
    RegisterMessage("showEngineGame", [this](const std::string& s) { got.push_back("start:" + s); });
    RegisterMessage("loginCallback", [this](const std::string& s) { got.push_back("login:" + s); });
  }
};

class JavaMessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::Instance().ResetAll();
    engine::SceneManager::Reset();
  }
  void TearDown() override {
    JavaMessageQueue::Instance().Reset();
    engine::SceneManager::Reset();
  }
  JavaMessageQueue& q() { return JavaMessageQueue::Instance(); }
};

TEST_F(JavaMessageQueueTest, DeliversToTheNamedObjectsMethodInEarlyUpdate) {
  auto* sdk = engine::GameObject::Create("ZanthSDKManager");
  auto* receiver = sdk->AddComponent<Receiver>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<Receiver>();

  q().Post("ZanthSDKManager", "showEngineGame", R"({"gameName":"Tolvane"})");
  q().Post("ZanthSDKManager", "loginCallback", "ok");
  EXPECT_TRUE(receiver->got.empty());
  engine::FrameLoop::Instance().RunPhase(engine::FramePhase::EarlyUpdate);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{R"(start:{"gameName":"Tolvane"})", "login:ok"}));
  EXPECT_TRUE(other->got.empty());
  EXPECT_EQ(q().Pending(), 0u);
}

TEST_F(JavaMessageQueueTest, AMessageForAMissingObjectIsDroppedWithAWarning) {
  std::vector<std::string> warnings;
  int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Warning) warnings.push_back(m);
  });
  q().Post("Nobody", "loginCallback", "x");
  q().DeliverDue();
  engine::Debug::RemoveListener(id);
  EXPECT_EQ(q().Pending(), 0u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Nobody"), std::string::npos);
}

TEST_F(JavaMessageQueueTest, DelaysCountFramesAndMessagesPostedDuringDeliveryWait) {
  std::vector<std::string> order;
  q().SetDeliverer([&](const JavaMessage& m) {
    order.push_back(m.methodName);
    if (m.methodName == "a") q().Post("o", "from-a", "");
    return true;
  });
  q().Post("o", "late", "", 2);
  q().Post("o", "a", "");
  q().Post("o", "b", "", -5);  // a negative delay is no delay
  q().DeliverDue();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  q().DeliverDue();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "from-a"}));
  q().DeliverDue();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "from-a", "late"}));
}

TEST_F(JavaMessageQueueTest, OtherThreadsMayPost) {
  std::vector<std::string> got;
  q().SetDeliverer([&](const JavaMessage& m) {
    got.push_back(m.message);
    return true;
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) JavaMessageQueue::Instance().Post("o", "m", std::to_string(t * 100 + i));
    });
  for (auto& th : threads) th.join();
  q().DeliverDue();
  EXPECT_EQ(got.size(), 200u);
}

}  // namespace
