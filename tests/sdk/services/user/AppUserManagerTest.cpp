// User services: login callbacks, the server login's user record, server
// error codes, sharing and the log-off wipe.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../ServicesFixture.h"
#include "framework/MsgDispatcher.h"
#include "framework/files/GamePath.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/services/AccountServices.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;
namespace fs = std::filesystem;

// Records what the user services pass on to the game's login flow, so that tests can compare it. A
// test sets the platform's answers, hands a callback the JSON text that the platform would send,
// and looks at these records, the log, the bridge calls or the files on disk. Plain login results
// land in results, those of the server login in results3, where the user is optional. Invalid
// logins and log-offs are merely counted.
struct FakeLogin final : ILoginProcedure {
  std::vector<std::pair<int, std::string>> results;
  std::vector<std::pair<int, std::optional<LoginUserData>>> results3;
  int invalid = 0, loggedOut = 0;
  void Init(const std::string&, const std::string&) override {}
  void loginCallback(int code, const std::string& user) override { results.emplace_back(code, user); }
  void loginCallback3p0(int t, const std::optional<LoginUserData>& u) override { results3.emplace_back(t, u); }
  void LoginInvalid(int) override { ++invalid; }
  void SdkLinginOutCallBack() override { ++loggedOut; }
};

class UserService : public sdktest::ServicesFixture {
 protected:
  // gtest builds a new fixture for each test, so the procedure has to be installed again every
  // time, and its records start out empty.
  void SetUp() override {
    ServicesFixture::SetUp();
    Users().LoginProcedure = &login;
  }
  FakeLogin login;
};

// Every payload gives exactly one callback, even an unreadable one, so the login flow is never
// left waiting. The code may be a number or its text. A null code drops the whole payload: the
// result is 0 with an empty user, although userInfo held "u".
TEST_F(UserService, LoginResultsAreReadAsCodeAndUserText) {
  struct Case {
    std::string payload;
    int code;
    std::string user;
  };
  const std::vector<Case> cases = {
      {R"({"code":1,"userInfo":"userId=7,"})", 1, "userId=7,"},
      {R"({"code":"1","userInfo":"u"})", 1, "u"},
      {R"({})", 0, ""},
      {"no json at all", 0, ""},
      {R"({"code":null,"userInfo":"u"})", 0, ""},
  };
  for (const auto& c : cases) {
    login.results.clear();
    Users().loginCallback(c.payload);
    ASSERT_EQ(login.results.size(), 1u) << c.payload;
    EXPECT_EQ(login.results[0], std::make_pair(c.code, c.user)) << c.payload;
  }
  EXPECT_TRUE(Logged("登录回调数据解析异常"));
}

// The password sits inside the userInfo text as a key=value pair, not in a JSON field of its own.
// The second check is needed because the first would also hold if nothing had been logged.
TEST_F(UserService, TheLoggedPayloadHidesThePassword) {
  Users().loginCallback(R"({"code":1,"userInfo":"userId=7,password=hunter2,"})");
  EXPECT_FALSE(Logged("hunter2"));
  EXPECT_TRUE(Logged("Login:收到登陆回调"));
}

// The callback is dropped after one result: two results arrive and heard stays 1. A caller that
// wants the next result as well has to register again.
TEST_F(UserService, AStoredLoginCallbackHearsOnlyTheNextResult) {
  int heard = 0;
  Users().LoginComStatic_Override(1, [&](int, const std::string&) { ++heard; });
  EXPECT_EQ(bridge->CallsTo("loginComStatic").size(), 1u);
  Users().loginCallback(R"({"code":1})");
  Users().loginCallback(R"({"code":1})");
  EXPECT_EQ(heard, 1);
}

// For a tourist the device id takes the place of the account id: the record says "u1" but "dev9"
// is forwarded. The payload's type is text here and a number in the table test below; both are
// accepted. Ids are masked in the log.
TEST_F(UserService, ATouristOfTheServerLoginIsKnownByItsDevice) {
  Answer("serverLoginGetUserInfoStatic",
         JavaValue::String(R"({"userId":"u1","accountInfo":[{"type":5,"subType":0}],"userInfo":{"deviceId":"dev9"}})"));
  Users().serverLoginResultCallBack(R"({"type":"1"})");
  ASSERT_EQ(login.results3.size(), 1u);
  ASSERT_TRUE(login.results3[0].second);
  EXPECT_EQ(login.results3[0].second->type, "0");
  EXPECT_EQ(login.results3[0].second->userId, "dev9");
  EXPECT_TRUE(Logged("Login:登录用户信息 type[0]  userId[***]  deviceId[***]"));
  EXPECT_FALSE(Logged("dev9"));
}

// Account type 2 is told apart by its subtype, for example 2/2 becomes "1" and 2/8 becomes "11".
// An unknown pair such as 3/1 is still forwarded, with an empty type. What stops the forwarding is
// a userInfo that is absent or not an object, or a record that is not JSON.
TEST_F(UserService, TheServerLoginsUserRecordGivesTheAccountKindAndIds) {
  struct Case {
    std::string record;
    bool forwarded;
    std::string type, userId, deviceId;
  };
  const std::string user = R"("userInfo":{"deviceId":"d","fsLogin":"1","loginDays":"3","visitorFlag":true})";
  // Every built record has a tourist as its second account entry. Code that looked past the first
  // entry would turn the 3/1 case into type "0" with user "d" instead of an empty type with user
  // "u".
  auto account = [&](int type, int sub) {
    return R"({"userId":"u","accountInfo":[{"name":"n","openId":"o","type":)" + std::to_string(type) +
           R"(,"subType":)" + std::to_string(sub) + R"(,"unionId":"x"},{"type":5,"subType":0}],)" + user + "}";
  };
  const std::vector<Case> cases = {
      {account(2, 1), true, "2", "u", "d"},
      {account(2, 2), true, "1", "u", "d"},
      {account(2, 3), true, "7", "u", "d"},
      {account(2, 7), true, "8", "u", "d"},
      {account(2, 8), true, "11", "u", "d"},
      {account(3, 1), true, "", "u", "d"},          // only the first entry counts
      {account(5, 0), true, "0", "d", "d"},         // a tourist is known by the device
      {R"({"userId":"u","accountInfo":[],)" + user + "}", true, "", "u", "d"},
      {R"({"userId":"u","accountInfo":["x"],)" + user + "}", true, "", "u", "d"},
      {R"({"userId":"u","accountInfo":[{"type":2,"subType":1}]})", false, "", "", ""},
      {R"({"userId":"u","userInfo":"d"})", false, "", "", ""},
      {"not a record", false, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    login.results3.clear();
    Answer("serverLoginGetUserInfoStatic", JavaValue::String(c.record));
    Users().serverLoginResultCallBack(R"({"type":1})");
    // A record that is not forwarded leaves results3 empty, so the loop moves on before anything
    // is indexed.
    if (!c.forwarded) {
      EXPECT_TRUE(login.results3.empty());
      continue;
    }
    ASSERT_EQ(login.results3.size(), 1u);
    EXPECT_EQ(login.results3[0].first, 1);
    ASSERT_TRUE(login.results3[0].second);
    EXPECT_EQ(login.results3[0].second->type, c.type);
    EXPECT_EQ(login.results3[0].second->userId, c.userId);
    EXPECT_EQ(login.results3[0].second->deviceId, c.deviceId);
  }
  // The log is not cleared between cases, so this counts over the whole table: two of the twelve
  // records raise the message.
  EXPECT_EQ(CountLogged("Login:登录异常，SDK返回的accountInfo账号信息为空"), 2);
}

// The three texts travel as one JSON argument. Quotes in the title are escaped, while the = and &
// of the link parameters pass unchanged.
TEST_F(UserService, ADynamicLinkShareCarriesItsThreeTextsInOrder) {
  Users().FirebaseDynamicLinks("T \"q\"", "C", "a=1&b=2");
  const auto calls = bridge->CallsTo("gameShareDynamicLinks");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[0].AsString(), R"({"title":"T \"q\"","content":"C","urlparam":"a=1&b=2"})");
}

// The user record is fetched for type 1; type 2 reaches the procedure without that extra platform
// call.
TEST_F(UserService, AnotherServerLoginTypeIsPassedOnWithoutFetchingTheUser) {
  Users().serverLoginResultCallBack(R"({"type":2})");
  ASSERT_EQ(login.results3.size(), 1u);
  EXPECT_EQ(login.results3[0].first, 2);
  EXPECT_TRUE(bridge->CallsTo("serverLoginGetUserInfoStatic").empty());
}

// The save rules see the user services' login flow: records go to the server
// only for a tourist or an account whose login is still good.
TEST_F(UserService, TheSaveRulesReadTheLoginFlow) {
  auto& saves = GameFramework::SaveLoginServices();
  ASSERT_TRUE(saves.IsInstalled());
  struct Case {
    AccountType type;
    bool invalid, flow, server;
  };
  // Two separate rules: an invalid login ends the login flow, and the server is used when there is
  // a flow and the type is Tourist or Account. None and TryGame thus have a flow but keep away
  // from the server.
  const Case cases[] = {{AccountType::None, false, true, false},   {AccountType::TryGame, false, true, false},
                        {AccountType::Tourist, false, true, true}, {AccountType::Account, false, true, true},
                        {AccountType::Account, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ILoginProcedure::accountType = c.type;
    ILoginProcedure::IsLoginInvalid = c.invalid;
    EXPECT_EQ(saves->AccountType(), static_cast<int>(c.type));
    EXPECT_EQ(saves->HasLoginFlow(), c.flow);
    EXPECT_EQ(saves->IsUseServer(), c.server);
  }
  // The last case left the flag set. It is cleared so that the missing procedure alone explains
  // the false below, and because a static flag would carry over into later tests.
  ILoginProcedure::IsLoginInvalid = false;
  Users().LoginProcedure = nullptr;
  EXPECT_FALSE(saves->HasLoginFlow());
}

// 1005 has to be sent first: the flag stays set once 1006 has raised it, so the reverse order
// could not show that 1005 leaves it alone.
TEST_F(UserService, OnlyTheLoginInvalidCodesOfTheServerMarkTheLoginInvalid) {
  GameFramework::MsgDispatcher::SendMessage("GF_HttpServerErrorCode", {1005, std::string("x")});
  EXPECT_FALSE(ILoginProcedure::IsLoginInvalid);
  GameFramework::MsgDispatcher::SendMessage("GF_HttpServerErrorCode", {1006, std::string("x")});
  EXPECT_TRUE(ILoginProcedure::IsLoginInvalid);
  EXPECT_EQ(login.invalid, 1);
}

TEST_F(UserService, ShareFallsBackToTheDefaultTitleFollowedByTheLink) {
  Answer("getShareUrl", JavaValue::String("https://s"));
  Users().ShowShare("Play", "ignored");
  auto calls = bridge->CallsTo("shareText");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[0].AsString(), "Playhttps://s");
  EXPECT_EQ(calls[0].args[1].AsString(), "Playhttps://s");
  EXPECT_EQ(calls[0].args[2].AsString(), "https://s");
}

// The wipe is bounded by the game's own folder: the same file name under OtherGame survives, and
// so does UserData. Saving is disabled afterwards, as a later save could otherwise write the
// deleted data back. The payload need not be JSON.
TEST_F(UserService, TheLogOffWipeDeletesOnlyTheGamesOwnSaves) {
  const fs::path root = GameFramework::GamePath::Instance().RootPath();
  fs::create_directories(root / "Tolvane");
  fs::create_directories(root / "OtherGame");
  fs::create_directories(root / "UserData");
  // The temporary stream is closed at the end of its statement, so the file is complete on disk
  // before the wipe runs.
  std::ofstream(root / "Tolvane" / "LevelManager.txt") << "x";
  std::ofstream(root / "OtherGame" / "LevelManager.txt") << "x";
  std::ofstream(root / "UserData" / "UserData.txt") << "x";
  int heard = 0;
  Users().AddSDKLoginOutUserOver([&] { ++heard; });
  Users().serverLoginUserOverCallBack("anything");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(login.loggedOut, 1);
  EXPECT_FALSE(fs::exists(root / "Tolvane" / "LevelManager.txt"));
  EXPECT_TRUE(fs::exists(root / "OtherGame" / "LevelManager.txt"));
  EXPECT_TRUE(fs::exists(root / "UserData" / "UserData.txt"));
  EXPECT_TRUE(GameFramework::DataManagerPool::IsSaveDisabled());
}

TEST_F(UserService, AGameNameOfOutsideTextCannotRedirectTheWipe) {
  const fs::path root = GameFramework::GamePath::Instance().RootPath();
  fs::create_directories(root / "UserData");
  std::ofstream(root / "UserData" / "UserData.txt") << "x";
  GameFramework::AppSetting::SetMineGameName("../UserData");
  bool quit = false;
  // The hook records the quit, which lets the test go on and look at the files afterwards.
  Users().quitApplication = [&] { quit = true; };
  Users().serverLoginStateExitCallBack("");
  EXPECT_TRUE(quit);
  EXPECT_TRUE(fs::exists(root / "UserData" / "UserData.txt"));
}

}  // namespace
