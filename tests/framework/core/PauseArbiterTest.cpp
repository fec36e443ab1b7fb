/*
 * Checks the component that decides between competing pause requests, and the domain table it also
 * holds. Requests come from application focus, application pause and explicit calls, ranked 0, 1
 * and 2. While paused, the component remembers the highest source that asked, and only a request
 * of at least that rank can resume. The fixture records the pause and focus messages from the bus,
 * so the tests can tell a change that was announced from one made silently. Until Init is called,
 * requests have no effect.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/GlobalEventType.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace {

struct Event {
  std::string name;
  bool flag;
  int source;  // -1 for focus events
  bool operator==(const Event&) const = default;
};

class PauseArbiterTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The arguments are the pause flag and then the source, which is stored as its number so that
    // expected events stay short.
    MsgDispatcher::AddEventListener(GlobalEventType::NewGamePause, [this](const ArgList& a) {
      events.push_back({"pause", std::any_cast<bool>(a.at(0)), static_cast<int>(std::any_cast<PauseSource>(a.at(1)))});
    });
    MsgDispatcher::AddEventListener(GlobalEventType::GameFocus, [this](const ArgList& a) {
      events.push_back({"focus", std::any_cast<bool>(a.at(0)), -1});
    });
  }
  std::vector<Event> events;
};

TEST_F(PauseArbiterTest, IgnoredUntilInitialised) {
  // Instance creates the object but does not initialise it, so the requests below are dropped
  // without an event.
  auto* mono = GameFrameWorkMono::Instance();
  EXPECT_EQ(mono->gameObject().Name(), "GameFrameWorkMono");
  EXPECT_EQ(GameFrameWorkMono::Instance(), mono);
  engine::Application::NotifyFocus(false);
  GameFrameEntry::PauseGame(true, false);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(GameFrameEntry::IsPauseGame());
  GameFrameWorkMono::Init();
  EXPECT_EQ(CountContaining("初始化GameFrameWorkMono"), 1);
  GameFrameEntry::PauseGame(true, true);
  EXPECT_TRUE(GameFrameEntry::IsPauseGame());
  // Pausing sets the engine's time scale to 0, and resuming brings it back to 1.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  GameFrameEntry::PauseGame(false, true);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(events, (std::vector<Event>{{"pause", true, 2}, {"pause", false, 2}}));
}

TEST_F(PauseArbiterTest, PrecedenceRules) {
  GameFrameWorkMono::Init();
  auto* mono = GameFrameWorkMono::Instance();
  using S = PauseSource;
  // Each case lists the requests in order, then the final state, the events sent and the log
  // lines. In the first, the focus pause sends source 0, the explicit pause raises the remembered
  // source to 2 without an event, regaining focus (0) is refused, and the explicit resume sends
  // source 2.
  struct Case {
    const char* name;
    std::vector<std::pair<bool, S>> requests;
    PauseState end;
    std::vector<Event> events;
    std::vector<std::string> lines;
  } cases[] = {
      {"explicit pause joins a focus pause and outlives regaining focus",
       {{true, S::AppFocus}, {true, S::ActiveTriggerPause}, {false, S::AppFocus}, {false, S::ActiveTriggerPause}},
       PauseState::Normal,
       {{"pause", true, 0}, {"pause", false, 2}},
       {"GamePause：游戏继续  来源[ActiveTriggerPause]"}},
      {"a higher source lifts a lower pause",
       {{true, S::AppFocus}, {false, S::AppPause}},
       PauseState::Normal,
       {{"pause", true, 0}, {"pause", false, 0}},
       {"GamePause：被更高优先级来源解除暂停  来源[AppPause]  当前状态来源[AppFocus]"}},
      {"a lower source cannot resume", {{true, S::AppPause}, {false, S::AppFocus}}, PauseState::Pause,
       {{"pause", true, 1}}, {}},
      {"resume while running and a second pause send nothing",
       {{false, S::ActiveTriggerPause}, {true, S::AppFocus}, {true, S::AppFocus}},
       PauseState::Pause,
       {{"pause", true, 0}},
       {}},
  };
  for (auto& c : cases) {
    // Back to running, from the highest source.
    mono->SetPause(false, S::ActiveTriggerPause);
    // The step back to running may itself send an event and write a line, so both records are
    // cleared after it.
    events.clear();
    ClearLines();
    for (auto& [pause, source] : c.requests) mono->SetPause(pause, source);
    EXPECT_EQ(mono->State(), c.end) << c.name;
    // A resume event carries the remembered source, not the one that lifted the pause: in the
    // second case AppPause resumes a focus pause and the event says 0.
    EXPECT_EQ(events, c.events) << c.name;
    std::vector<std::string> lines;
    for (auto& l : Texts(engine::LogType::Log)) {
      // Cuts off whatever stands before the marker, so the comparison does not depend on the log
      // prefix. Lines without the marker are ignored.
      auto at = l.find("GamePause：");
      if (at != std::string::npos) lines.push_back(l.substr(at));
    }
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST_F(PauseArbiterTest, FocusAndPauseCallbacks) {
  GameFrameWorkMono::Init();
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(false);
  // The focus message goes out before the pause it causes.
  EXPECT_EQ(events, (std::vector<Event>{{"focus", false, -1}, {"pause", true, 0}}));  // one focus event only
  events.clear();
  engine::Application::NotifyPause(true);  // joins: recorded source rises, no event
  engine::Application::NotifyFocus(true);  // too low to resume
  EXPECT_TRUE(GameFrameEntry::IsPauseGame());
  engine::Application::NotifyPause(false);
  EXPECT_FALSE(GameFrameEntry::IsPauseGame());
  // Regaining focus is announced even though it could not resume the game. The resume then carries
  // source 1, the level raised by the pause callback.
  EXPECT_EQ(events, (std::vector<Event>{{"focus", true, -1}, {"pause", false, 1}}));
}

TEST_F(PauseArbiterTest, DomainTable) {
  DomainData table;
  // Rows 1 and 3 share the same game and business, and the later row wins: the lookup gives td3,
  // not td1. Game names are case-sensitive, so g and G pick different rows.
  table.Datas = {{"1", "g", "", "d1", "td1", "rd1"}, {"2", "g", "biz", "d2", "td2", "rd2"},
                 {"3", "g", "", "d3", "td3", "rd3"}, {"4", "G", "", "d4", "td4", "rd4"}};
  struct Case {
    std::string game, business;
    DType type;
    std::string want;
  } cases[] = {
      {"g", "", DType::TD, "td3"},  {"g", "", DType::RTD, "rd3"}, {"g", "", DType::RD, ""},
      {"g", "biz", DType::TD, "td2"}, {"x", "", DType::TD, ""},    {"G", "", DType::RTD, "rd4"},
  };
  for (auto& c : cases) EXPECT_EQ(table.GetValue(c.game, c.type, c.business), c.want) << c.game << "/" << c.business;

  auto* mono = GameFrameWorkMono::Instance();
  // A table that cannot be read is logged and the old one stays.
  mono->AcceptDomainTable({'n', 'o', 't', ' ', 'j', 's', 'o', 'n'});
  EXPECT_EQ(CountContaining("加载域名错误:"), 1);
  EXPECT_TRUE(mono->Domains().Datas.empty());
  // The JSON uses short keys: GN is matched against the game, BN against the business, and TD is
  // returned for DType::TD.
  DomainData parsed = DomainData::Parse(R"({"Datas":[{"id":"1","GN":"g","BN":"","D":"d","TD":"t","RD":"r"}]})");
  ASSERT_EQ(parsed.Datas.size(), 1u);
  EXPECT_EQ(parsed.GetValue("g", DType::TD, ""), "t");
  // An entry with a numeric id and no other fields is refused with an exception instead of being
  // filled with defaults.
  EXPECT_THROW(DomainData::Parse(R"({"Datas":[{"id":5}]})"), std::exception);

  const std::string json = R"({"Datas":[{"id":"1","GN":"g","BN":"b","D":"d","TD":"test.example","RD":"r"}]})";
  // The table is accepted in encrypted form, so the test seals its JSON with the key from the
  // framework settings first.
  auto sealed = Tools::XXTEAHelper::Encrypt(std::vector<uint8_t>(json.begin(), json.end()),
                                            FrameworkSettings::Instance().cipherKey8);
  mono->AcceptDomainTable(sealed);
  EXPECT_EQ(CountContaining("加载域名表成功"), 1);
  // The static lookup reads the table just accepted by the instance.
  EXPECT_EQ(GameFrameWorkMono::GetDomain("g", DType::TD, "b"), "test.example");
}

}  // namespace
