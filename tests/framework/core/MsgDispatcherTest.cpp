/*
 * Checks the message bus: listeners are kept per event name and called in the order they were
 * added. Each send works on the list as it was when the send began, so handlers may add, remove or
 * clear listeners without affecting the send in progress. Removal depends on comparing handlers,
 * so the tests cover both bound methods and lambdas. The last test covers the arguments, including
 * the variant that appends the event name.
 */
#include "framework/GlobalEventType.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace {

class MsgDispatcherTest : public fwtest::CoreFixture {};

// A target for bound handlers, which are equal when both object and method are the same; a and b
// therefore count as different handlers.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void On(const ArgList&) { calls->push_back(name); }
};

TEST_F(MsgDispatcherTest, OrderDuplicatesAndRemoval) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"}, b{&calls, "B"};
  auto ha = MsgDispatcher::EventHandler::Bind(&a, &Listener::On);
  auto hb = MsgDispatcher::EventHandler::Bind(&b, &Listener::On);
  MsgDispatcher::AddEventListener("e", ha);
  MsgDispatcher::AddEventListener("e", hb);
  // A duplicate is kept as an entry of its own, so A is called twice, once on each side of B.
  MsgDispatcher::AddEventListener("e", ha);
  MsgDispatcher::SendMessage("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

  // A fresh delegate to the same method of the same object is the same handler.
  calls.clear();
  // From A, B, A the last A is removed and the first stays, leaving A, B.
  MsgDispatcher::RemoveEventListener("e", MsgDispatcher::EventHandler::Bind(&a, &Listener::On));
  MsgDispatcher::SendMessage("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));  // the last occurrence went

  // Removing B leaves one A, so the event still has a listener. Removing from a name without
  // listeners does nothing.
  MsgDispatcher::RemoveEventListener("e", MsgDispatcher::EventHandler::Bind(&b, &Listener::On));
  MsgDispatcher::RemoveEventListener("unknown", ha);
  EXPECT_TRUE(MsgDispatcher::HasEventListener("e"));
  MsgDispatcher::RemoveEventListener("e", ha);
  EXPECT_FALSE(MsgDispatcher::HasEventListener("e"));
  calls.clear();
  MsgDispatcher::SendMessage("e");
  MsgDispatcher::SendMessage("E");  // names are case-sensitive and unknown ones are silent
  EXPECT_TRUE(calls.empty());
}

TEST_F(MsgDispatcherTest, ChangesDuringASendWaitForTheNextSend) {
  std::vector<std::string> calls;
  // Declared before the handler that captures them by reference. Removing a handler made from a
  // lambda works because a copy of it still compares equal to the registered one.
  MsgDispatcher::EventHandler second = [&](const ArgList&) { calls.push_back("second"); };
  MsgDispatcher::EventHandler added = [&](const ArgList&) { calls.push_back("added"); };
  MsgDispatcher::EventHandler first = [&](const ArgList&) {
    calls.push_back("first");
    MsgDispatcher::RemoveEventListener("e", second);
    MsgDispatcher::AddEventListener("e", added);
  };
  MsgDispatcher::AddEventListener("e", first);
  MsgDispatcher::AddEventListener("e", second);
  MsgDispatcher::SendMessage("e");
  // The handler second still runs although first has just removed it, and added does not run until
  // the next send.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // Taken off before the next send, as it would otherwise run again and register another copy of
  // added.
  MsgDispatcher::RemoveEventListener("e", first);
  MsgDispatcher::SendMessage("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(MsgDispatcherTest, ClearingTheBusFromAHandlerIsSafe) {
  int later = 0;
  MsgDispatcher::AddEventListener("e", [](const ArgList&) { MsgDispatcher::ClearEvent(); });
  MsgDispatcher::AddEventListener("e", [&](const ArgList&) { ++later; });
  MsgDispatcher::SendMessage("e");
  EXPECT_EQ(later, 1);  // the send goes on with its own list
  EXPECT_FALSE(MsgDispatcher::HasEventListener("e"));
}

TEST_F(MsgDispatcherTest, ExceptionEndsTheSend) {
  int later = 0;
  MsgDispatcher::AddEventListener("e", [](const ArgList&) { throw std::runtime_error("boom"); });
  MsgDispatcher::AddEventListener("e", [&](const ArgList&) { ++later; });
  // The exception passes through SendMessage to the caller, and the listeners after the throwing
  // one are not called.
  EXPECT_THROW(MsgDispatcher::SendMessage("e"), std::runtime_error);
  EXPECT_EQ(later, 0);
}

TEST_F(MsgDispatcherTest, ArgumentsAndGetKey) {
  ArgList seen;
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, [&](const ArgList& a) { seen = a; });
  MsgDispatcher::SendMessage(GlobalEventType::GamePause, {true});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(seen[0]));
  MsgDispatcher::SendMessageGetKey(GlobalEventType::GamePause, {1, 2});
  // Two arguments were sent and the event name is appended as a std::string in last place, giving
  // three. A handler that reads by index therefore finds its own arguments where it expects them.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(seen[0]), 1);
  EXPECT_EQ(std::any_cast<int>(seen[1]), 2);
  EXPECT_EQ(std::any_cast<std::string>(seen[2]), "GamePause");
  seen.clear();
  MsgDispatcher::SendMessageGetKey("nobody", {1});
  // Nobody listens to that name, so the list cleared above stays empty.
  EXPECT_TRUE(seen.empty());
  MsgDispatcher::ClearEvent();
  EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::GamePause));
}

}  // namespace
