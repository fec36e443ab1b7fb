// The chat bookkeeping against replies served by the loopback server: the
// first answer reaches the caller once, errors arrive as the coloured text,
// an unreadable reply only warns, and a disposed request is never called.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "net/ai/AIChat.h"
#include "net/ai/AIMgr.h"
#include "net/ai/AIRecords.h"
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
  // Without a service set a question sends nothing and answers with the error text.
  AIChat other;
  other.Ask("hi", [this](const std::string& a) { answers.push_back(a); });
  EXPECT_EQ(other.requestCount(), 0u);
  EXPECT_EQ(answers, (std::vector<std::string>{"<color=#FF0500>[AI:]错误[no chat service]</color>"}));
}

TEST_F(AIChatTest, TheManagerAsksTheServiceAndPollsTheAnswerBackOnce) {
  auto* mgr = GameFramework::AI::AIMgr::Instance();
  ASSERT_EQ(GameFramework::AI::AIMgr::Instance(), mgr);
  mgr->config.host = Url("");
  mgr->config.ApiKey = "0123456789abcdef0123456789abcdef";
  auto* asked = mgr->CreateAIChat();
  asked->Ask("两杯水", [this](const std::string& a) { answers.push_back(a); });
  asked->Ask("again", [this](const std::string& a) { answers.push_back(a); });
  EXPECT_EQ(asked->requestCount(), 2u);
  ASSERT_TRUE(RunUntil([&] { return asked->requestCount() == 0; }));  // the manager's frame step polls
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"echo: again", "echo: 两杯水"}));
  // A plain address gets no key, and the key is in no log line.
  EXPECT_EQ(CountLines("not HTTPS; the key is not sent"), 1);
  EXPECT_EQ(CountLines("0123456789abcdef"), 0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AIChatTest, ASecondManagerRemovesItselfAndTheFirstStays) {
  auto* first = GameFramework::AI::AIMgr::Instance();
  auto* go = engine::GameObject::Create("AIMgr2");
  go->AddComponent<GameFramework::AI::AIMgr>();
  EXPECT_EQ(CountLines("场景里面有多个AIMgr，删除后创建的一个"), 1);
  EXPECT_EQ(GameFramework::AI::AIMgr::Instance(), first);
  Frame();
  EXPECT_EQ(engine::GameObject::Find("AIMgr2"), nullptr);
  EXPECT_EQ(GameFramework::AI::AIMgr::Instance(), first);
}

}  // namespace

namespace {

// The reply record: a choice must carry its message and content; the rest may be missing.
TEST(AIRecords, TheFirstChoicesContentIsTakenAndAReplyWithoutOneThrows) {
  struct Case {
    const char* reply;
    const char* content;  // nullptr: throws
  };
  for (const Case c : {Case{R"({"choices":[{"message":{"content":"a"}},{"message":{"content":"b"}}]})", "a"},
                       Case{R"({"id":"x","created":12345678901,"choices":[{"index":0,"message":{"role":"assistant","content":"ok"}}],"usage":{"total_tokens":3}})", "ok"},
                       Case{R"({"choices":[]})", nullptr}, Case{R"({"choices":[{"index":0}]})", nullptr},
                       Case{R"({"choices":[{"message":{"role":"assistant"}}]})", nullptr},
                       Case{R"({"choices":{"message":{"content":"a"}}})", nullptr}, Case{R"({})", nullptr},
                       Case{R"({"choices":[{"message":{"content":7}}]})", nullptr}}) {
    if (c.content)
      EXPECT_EQ(GameFramework::AI::FirstChoiceContent(c.reply), c.content) << c.reply;
    else
      EXPECT_ANY_THROW(GameFramework::AI::FirstChoiceContent(c.reply)) << c.reply;
  }
  const nlohmann::json body = GameFramework::AI::AIPostData{{{"user", "hi"}}};
  EXPECT_EQ(body.dump(), R"({"messages":[{"content":"hi","role":"user"}]})");
}

}  // namespace
