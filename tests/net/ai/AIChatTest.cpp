// The chat bookkeeping against replies served by the loopback server: the
// first answer reaches the caller once, errors arrive as the coloured text,
// an unreadable reply only warns, and a disposed request is never called.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/ai/AIChat.h"
#include "tests/net/NetFixture.h"

namespace {

using GameFramework::AI::AIChat;
using GameFramework::AI::AIChatRequest;

class AIChatTest : public nettest::NetFixture {
 protected:
  // A request for url tracked by the chat; its answers land in `answers`.
  void Track(int id, const std::string& url) {
    auto req = engine::WebRequest::Get(url);
    req->SendWebRequest();
    chat.Track(std::make_unique<AIChatRequest>(id, std::move(req),
                                               [this](const std::string& a) { answers.push_back(a); }));
  }
  void PollUntilEmpty() {
    RunUntil([&] {
      chat.UpdateRequests();
      return chat.requestCount() == 0;
    });
  }
  AIChat chat;
  std::vector<std::string> answers;
};

TEST_F(AIChatTest, RepliesReachTheCallerOnceAndBadOnesOnlyWarn) {
  Track(1, Serve("ai/ok.json",
                 R"({"id":"c1","object":"chat.completion","created":1,"model":"m","choices":[)"
                 R"({"index":0,"finish_reason":"stop","message":{"role":"assistant","content":"你好"}}],)"
                 R"("usage":{"completion_tokens":1,"prompt_tokens":2,"total_tokens":3}})"));
  Track(2, Serve("ai/empty.json", R"({"choices":[]})"));
  Track(3, Serve("ai/garbled.json", "not json"));
  Track(4, Url("/ai/missing.json"));
  PollUntilEmpty();
  ASSERT_EQ(answers.size(), 2u);
  std::sort(answers.begin(), answers.end());  // the requests end in any order
  EXPECT_EQ(answers[0], "<color=#FF0500>[AI:]错误[HTTP/1.1 404 Not Found]</color>");
  EXPECT_EQ(answers[1], "你好");
  EXPECT_EQ(CountLines("解析服务器数据错误："), 2);
  chat.UpdateRequests();
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AIChatTest, ADisposedChatCallsNoOneBack) {
  Track(1, Serve("ai/late.json", R"({"choices":[{"message":{"content":"x"}}]})"));
  chat.Dispose();
  EXPECT_TRUE(chat.isDisposed());
  for (int i = 0; i < 30; ++i) Frame();
  chat.UpdateRequests();
  EXPECT_TRUE(answers.empty());
  // Ask is not wired to the service: nothing is sent, nothing is called.
  AIChat other;
  other.Ask("hi", [this](const std::string& a) { answers.push_back(a); });
  EXPECT_EQ(other.requestCount(), 0u);
}

}  // namespace
