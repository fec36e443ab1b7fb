#include <gtest/gtest.h>

#include "framework/GlobalEventType.h"
#include "framework/entry/GameStartEntry.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/login/LoginControl.h"
#include "net/UserNetStart.h"
#include "net/base/NetSettings.h"
#include "net/login/LoginCtrl.h"
#include "engine/render/Screen.h"
#include "net/login/LoginOutUI.h"
#include "ui/lang/LangModule.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "framework/settings/AppSetting.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "net/login/LoginStates.h"
#include "sdk/core/util/Util.h"
#include "tests/net/AccountFixture.h"

namespace {

using namespace CommonGameModule::Login;
using GameFramework::GlobalData;

// The game's flow, with the connection failures it reports kept.
struct Flow final : LoginCtrl {
  std::vector<LoginFailCode> connectionFailures;
  std::vector<GameFramework::UserAttachmentInfo> attachments;
  int attachmentLists = 0;
  void FailToConnectionServer(LoginFailCode code) override { connectionFailures.push_back(code); }
  void OnReceiveUserAttachments(const std::vector<GameFramework::UserAttachmentInfo>& list) override {
    ++attachmentLists;
    attachments = list;
  }
};

class LoginFlowTest : public nettest::ServerAccountFixture {
 protected:
  void SetUp() override {
    ServerAccountFixture::SetUp();
    LoadRecords();
  }
  void TearDown() override {
    flow.reset();
    ServerAccountFixture::TearDown();
  }
  Flow& Start() {
    Frame();  // the game clock has started
    flow = std::make_unique<Flow>();
    flow->Init(Base(), "");
    return *flow;
  }
  template <class State>
  bool In() const {
    return flow && flow->m_Fsm && dynamic_cast<State*>(flow->m_Fsm->CurrentState());
  }
  bool LoggedIn() const { return flow && flow->IsSucssLogin && !flow->IsLogining(); }
  bool Finished() const { return LoginControl::I()->isLoginSuc; }
  // A whole login from the connection check; false when it does not complete.
  bool LogIn() {
    if (!flow) Start();
    LoginControl::I()->isLoginSuc = false;
    if (!flow->CheckServerConnection()) return false;
    return RunUntil([&] { return Finished(); }, 4000) && LoggedIn();
  }
  std::string Saved(const std::string& key) { return GameFramework::EncryptedFileHelper::ReadDataFile(key, true); }
  std::unique_ptr<Flow> flow;
};

TEST_F(LoginFlowTest, ATouristLogsInAndSyncs) {
  Record<0>()->text = "offline-A";
  Record<0>()->OnSave();
  ASSERT_TRUE(LogIn());
  // The request is logged with the device's id masked, as a token is.
  EXPECT_TRUE(Logged(R"("userId":"***")"));
  for (const auto& l : lines) EXPECT_EQ(l.find("ATouristLogsInAndSyncs-one"), std::string::npos) << l;
  EXPECT_TRUE(Logged(R"("channel":"0")"));
  EXPECT_EQ(ZanthSDK::ILoginProcedure::accountType, ZanthSDK::AccountType::Tourist);
  EXPECT_EQ(GlobalData::LoginUserID(), std::to_string(flow->Uid()));
  // The device's progress went to the new account and sits in its folder.
  EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
  EXPECT_EQ(Saved("A"), "offline-A");
  EXPECT_TRUE(In<CommonGameModule::Login::LoginSuccess>());
  // The stored SDK user holds no password in the clear (a tourist has none).
  ASSERT_TRUE(ZanthSDK::Util::ReadLoginUserInfo());
  EXPECT_EQ(ZanthSDK::Util::ReadLoginUserInfo()->type, "0");
}

TEST_F(LoginFlowTest, ASecondCheckSoonAfterAFailedOneIsRefused) {
  Server().SetFaults(R"({"faults": [{"path": "*/sys/nowTime", "kind": "hang", "ms": 20000}]})");
  Start();
  ASSERT_TRUE(flow->CheckServerConnection());
  EXPECT_FALSE(flow->CheckServerConnection());  // a login runs
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_TRUE(In<IdelState>());
  EXPECT_TRUE(Logged("Login:登陆流程失败：ServerConnection"));
  EXPECT_FALSE(flow->CheckServerConnection());
  EXPECT_EQ(flow->connectionFailures,
            (std::vector<LoginFailCode>{LoginFailCode::FSMStateError, LoginFailCode::ServerConnection,
                                        LoginFailCode::CheckConnectionOften}));
}

// A server that does not answer the login, or answers garbage: the game keeps
// its local saves, says so, and logs in once the server is right again.
TEST_F(LoginFlowTest, ALoginThatGetsNoAnswerKeepsTheLocalSaves) {
  const std::vector<std::string> faults = {
      R"({"faults": [{"path": "*/auth/login", "kind": "hang", "ms": 15000}]})",
      R"({"faults": [{"path": "*/auth/login", "kind": "body", "body": "<html>502</html>"}]})",
  };
  Record<1>()->text = "local-B";
  Record<1>()->OnSave();
  for (const auto& f : faults) {
    Server().SetFaults(f);
    Start();
    EXPECT_FALSE(LogIn()) << f;
    EXPECT_TRUE(Logged("Login:登陆流程失败：LoginServer")) << f;
    EXPECT_EQ(ZanthSDK::ILoginProcedure::accountType, ZanthSDK::AccountType::None);
    EXPECT_EQ(Saved("B"), "local-B");
    EXPECT_FALSE(GameFramework::DataManagerPool::IsSaveDisabled());
    flow.reset();
  }
  Server().ClearFaults();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(Saved("B"), "local-B");
}

TEST_F(LoginFlowTest, AServerRestartMidSyncEndsInARetryThatSyncs) {
  Record<2>()->text = "local-C";
  Record<2>()->OnSave();
  Server().SetFaults(R"({"faults": [{"path": "*/data/private/version", "kind": "hang", "ms": 60000}]})");
  Start();
  ASSERT_TRUE(flow->CheckServerConnection());
  ASSERT_TRUE(RunUntil([&] { return In<LoginSynData>(); }));
  for (int i = 0; i < 30; ++i) Frame();
  Server().ClearFaults();
  RestartServer();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 4000));
  EXPECT_FALSE(LoggedIn());
  EXPECT_TRUE(Logged("Login:登陆流程失败：SynData"));
  EXPECT_TRUE(Logged("GF_HttpWebRequestError") || Logged("请求错误"));
  EXPECT_EQ(Record<2>()->text, "local-C");
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(Saved("C"), "local-C");
  EXPECT_FALSE(GameFramework::GameDataVersionMgr::Instance().IsSynData());
}

TEST_F(LoginFlowTest, TwoDevicesOnOneAccountEndWithTheNewerRecord) {
  ZanthSDK::LoginUserData player;
  player.userId = "player-7";
  player.type = "1";
  player.password = "hunter2";
  auto login = [&] {
    ZanthSDK::Util::SaveLoginUserInfo(player);
    LoadRecords();
    return LogIn();
  };
  // Device one plays first and its record reaches the account.
  ASSERT_TRUE(login());
  Record<0>()->text = "level 3";
  Record<0>()->OnSave();
  for (int i = 0; i < 10; ++i) Frame();  // the batched upload leaves
  // Device two is new for the account: it pulls the record, then plays on.
  flow.reset();
  SwitchDevice("two");
  ASSERT_TRUE(login());
  EXPECT_EQ(Record<0>()->text, "level 3");
  const int uploads = CountLogged("[UpLoadPlayerData]收到服务器响应");
  Record<0>()->text = "level 9";
  Record<0>()->OnSave();
  ASSERT_TRUE(RunUntil([&] { return CountLogged("[UpLoadPlayerData]收到服务器响应") > uploads; }));
  // Back on device one: the server's copy is newer and replaces the old one.
  flow.reset();
  SwitchDevice("one");
  ASSERT_TRUE(login());
  EXPECT_EQ(Record<0>()->text, "level 9");
  EXPECT_EQ(Saved("A"), "level 9");
  // The stored user never keeps a platform password.
  ASSERT_TRUE(ZanthSDK::Util::ReadLoginUserInfo());
  EXPECT_EQ(ZanthSDK::Util::ReadLoginUserInfo()->password, "");
}

// A home that notes what the record held when it was told to read the records again.
struct ReadingHome final : Tolvane::NoHome {
  std::function<std::string()> record;
  std::vector<std::string> read;
  void ReloadOpenHome() override { read.push_back(record()); }
};

// The player left the title before the login: the home is already open when
// the account's newer record arrives, and hears of it once the record is in.
TEST_F(LoginFlowTest, AHomeOpenBeforeTheLoginReadsTheRecordTheLoginRestored) {
  ZanthSDK::LoginUserData player;
  player.userId = "player-8";
  player.type = "1";
  ZanthSDK::Util::SaveLoginUserInfo(player);
  LoadRecords();
  ASSERT_TRUE(LogIn());
  const int uploads = CountLogged("[UpLoadPlayerData]收到服务器响应");
  Record<0>()->text = "level 3";
  Record<0>()->OnSave();
  ASSERT_TRUE(RunUntil([&] { return CountLogged("[UpLoadPlayerData]收到服务器响应") > uploads; }));
  // The same account on a device new to it.
  flow.reset();
  SwitchDevice("two");
  ZanthSDK::Util::SaveLoginUserInfo(player);
  LoadRecords();
  Tolvane::SkinServices().Install(std::make_unique<Tolvane::NoSkins>());
  Tolvane::RewardServices().Install(std::make_unique<Tolvane::NoRewards>());
  auto home = std::make_unique<ReadingHome>();
  home->record = [this] { return Record<0>()->text; };
  auto* reading = home.get();
  Tolvane::HomeServices().Install(std::move(home));
  GameFramework::GameStartEntry::EnterGame = true;
  const bool in = LogIn();
  GameFramework::GameStartEntry::EnterGame = false;
  ASSERT_TRUE(in);
  EXPECT_EQ(reading->read, std::vector<std::string>{"level 3"});
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, TheLogOffScreenCountsDownThenLogsTheAccountOff) {
  ASSERT_TRUE(LogIn());
  flow->LogOut();
  LoginOutUI* screen = flow->LogOutScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->ShownPanel(), 0);
  screen->Step(1.0f / 60.0f);
  EXPECT_NE(screen->TimerText().find("(14)"), std::string::npos) << screen->TimerText();
  // The button shows only after the countdown and with the toggle on.
  screen->SetToggle(true);
  EXPECT_FALSE(screen->LogoutButtonShown());
  for (int i = 0; i < 15 * 60; ++i) screen->Step(1.0f / 60.0f);
  EXPECT_TRUE(screen->LogoutButtonShown());
  screen->SetToggle(false);
  EXPECT_FALSE(screen->LogoutButtonShown());
  screen->SetToggle(true);
  screen->ClickLogout();
  EXPECT_EQ(screen->ShownPanel(), 1);
  screen->ClickConfirm1();
  EXPECT_EQ(screen->ShownPanel(), 2);
  screen->ClickConfirm2();
  EXPECT_TRUE(screen->LoadingShown());
  ASSERT_TRUE(RunUntil([&] { return screen->ShownPanel() == 3; }));
  EXPECT_FALSE(screen->LoadingShown());
  EXPECT_EQ(GlobalData::LoginUserID(), "");
  EXPECT_FALSE(ZanthSDK::Util::ReadLoginUserInfo());
  // A second log-off reuses the screen and starts the countdown again.
  flow->LogOut();
  EXPECT_EQ(flow->LogOutScreen(), screen);
  EXPECT_EQ(screen->ShownPanel(), 0);
  EXPECT_FALSE(screen->LogoutButtonShown());
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, TheLogOffScreenSpeaksThePlayersLanguageInEitherLayoutAndOffersThePrivacyPolicy) {
  using GameFramework::ELangType;
  struct Case {
    ELangType lang;
    bool portrait;
    const char* layout;
    std::string tips, quit;
  };
  const Case cases[] = {
      {ELangType::EN, true, "LogoutUIV", "Logging off removes every game record of this account for good.", "Quit the game"},
      {ELangType::ZH_CN, false, "LogoutUIH", "注销账号后，该账号的所有游戏数据将被删除且无法恢复。", "退出游戏"},
  };
  const bool wasPortrait = GameFramework::AppSetting::IsPortrait;
  const ELangType wasLang = GameFramework::LangModule::LangTypeStatic;
  for (const auto& c : cases) {
    GameFramework::LangModule::LangTypeStatic = c.lang;
    // The design shape unsaid, the screen's own decides.
    GameFramework::AppSetting::IsPortrait = false;
    engine::Screen::SetResolution(c.portrait ? 720 : 1280, c.portrait ? 1280 : 720);
    LoginOutUI* screen = LoginOutUI::Create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject().Name(), c.layout);
    auto text = [&](const char* path) {
      auto* t = screen->gameObject().transform().Find(path);
      auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
      return label ? label->text() : std::string("(none)");
    };
    EXPECT_EQ(text("LoginUIRoot/LogoutProtocolPanel/Tips"), c.tips);
    EXPECT_EQ(text("LoginUIRoot/LogoutSuc/BtnQuitGame/Text"), c.quit);
    EXPECT_EQ(screen->gameObject().transform().Find("LoginUIRoot/LogoutProtocolPanel/TipsgGroup") != nullptr,
              !c.portrait);
    auto* policy = screen->gameObject().transform().Find("LoginUIRoot/LogoutProtocolPanel/Btnyszc");
    ASSERT_NE(policy, nullptr);
    // The SDK shows the button exactly while its policy function is open.
    auto& sdk = ZanthSDK::ZanthSDKManager::Instance();
    for (bool open : {false, true}) {
      sdk.SetSDKFunctionState(ZanthSDK::SDKOpenFunction::ShowPolicy, open);
      sdk.ReshsdkFunctionBtnState(ZanthSDK::SDKOpenFunction::ShowPolicy);
      EXPECT_EQ(policy->gameObject().activeSelf(), open);
    }
    EXPECT_FALSE(Logged("the layout has no")) << c.layout;
  }
  GameFramework::AppSetting::IsPortrait = wasPortrait;
  engine::Screen::Reset();
  GameFramework::LangModule::LangTypeStatic = wasLang;
}

TEST_F(LoginFlowTest, ATouristSwitchingToANewAccountIsNotBoundAndAnEmptyUserFailsTheSwitch) {
  ASSERT_TRUE(LogIn());
  const std::string touristId = GlobalData::LoginUserID();
  bridge->SetAnswer("*", "showLogin", platform::JavaValue::Bool(true));
  // A platform answer without a user: the switch fails and the tourist stays.
  flow->CutoverLogin();
  ASSERT_TRUE(In<LoginSDK>());
  flow->loginCallback(1, "");
  EXPECT_TRUE(In<CommonGameModule::Login::LoginSuccess>());
  EXPECT_TRUE(Logged("Login:切换登陆流程失败：LoginSDK"));
  EXPECT_EQ(GlobalData::LoginUserID(), touristId);
  EXPECT_FALSE(flow->IsLogining());
  // A new real account: the game answers the bind question with "do not bind".
  LoginControl::I()->isLoginSuc = false;
  flow->CutoverLogin();
  flow->loginCallback(1, "userId=switch-player,type=1,");
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 4000));
  EXPECT_TRUE(Logged("Login:不绑定游客数据，继续登录"));
  EXPECT_TRUE(LoggedIn());
  EXPECT_EQ(ZanthSDK::ILoginProcedure::accountType, ZanthSDK::AccountType::Account);
  EXPECT_NE(GlobalData::LoginUserID(), touristId);
  EXPECT_FALSE(GameFramework::GameFrameEntry::IsPauseGame());
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, TheGameTriesAgainUntilTheServerAnswers) {
  GameFramework::NetSettings::Instance().fallbackUserDataUrl = Base();
  Server().SetFaults(R"({"faults": [{"path": "*/sys/nowTime", "kind": "body", "body": "down for maintenance"}]})");
  Frame();
  auto* start = Tolvane::UserNetStart::I();
  start->OnInit();
  auto step = [&] {
    Frame();
    start->Updata(1.0f / 60.0f, 1.0f / 60.0f);
  };
  auto* ctrl = LoginControl::I();
  for (int i = 0; i < 1200 && !ctrl->isLoginSuc; ++i) step();
  ASSERT_TRUE(ctrl->isLoginSuc);  // the failed attempt completed
  EXPECT_FALSE(ctrl->Flow()->IsSucssLogin);
  Server().ClearFaults();
  for (int i = 0; i < 40 * 60 && !ctrl->Flow()->IsSucssLogin; ++i) step();
  EXPECT_TRUE(ctrl->Flow()->IsSucssLogin);
  EXPECT_TRUE(Logged("Login:再次尝试登录"));
  start->OnDispose();
}

}  // namespace

namespace {

// The server's attachment list reaches the game's flow; a message without it only logs.
TEST_F(LoginFlowTest, TheAttachmentListReachesTheFlowAndAMessageWithoutOneOnlyLogs) {
  Flow& f = Start();
  using GameFramework::MsgDispatcher;
  MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ReceiveUserAttachment,
                             {std::vector<GameFramework::UserAttachmentInfo>{{"gift", "u1"}, {"note", "u2"}}});
  ASSERT_EQ(f.attachmentLists, 1);
  ASSERT_EQ(f.attachments.size(), 2u);
  EXPECT_EQ(f.attachments[1].attachment, "note");
  EXPECT_EQ(f.attachments[1].userId, "u2");
  MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ReceiveUserAttachment);
  MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ReceiveUserAttachment, {42});
  EXPECT_EQ(f.attachmentLists, 1);
  EXPECT_TRUE(Logged("Login:ReceiveUserAttachment参数错误"));
}

}  // namespace
