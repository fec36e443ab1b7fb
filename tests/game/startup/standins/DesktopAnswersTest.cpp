// The desktop's answers for the phone's SDK: what they answer, and that each
// says once in the log that it stands in, however often it is asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/startup/standins/StandInServices.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using namespace Tolvane;

// The tests count log lines, so logging is switched on here, after the base set-up has run.
class DesktopAnswers : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    GameFramework::CLog::SetIsShowLog(true);
    GameFramework::CLog::ActiveLogTag(-1);
  }
};

TEST_F(DesktopAnswers, EachAnswerSaysOnceThatItStandsIn) {
  DesktopWithoutSdkServices sdk;
  DesktopWithoutSdkAppServices app;
  DesktopWithoutSdkLangInfo lang;
  DesktopWithoutSdkCoreServices core;
  DesktopWithoutSdkSettingServices settings;
  // The note is the middle of the expected line, as in "desktop without the SDK: the SDK's
  // language answer"; ask makes several calls on the one object that shares that note.
  struct Case {
    const char* note;
    std::function<void()> ask;
  } cases[] = {
      {"the SDK's ads, permissions and toasts", [&] { sdk.HideBanner(), sdk.ShowToast("hi"), (void)sdk.HasAdsManager(); }},
      {"the SDK's app information and reports", [&] { (void)app.GetDeviceId(), app.ReportSaveUserData("x"); }},
      {"the SDK's language", [&] { (void)lang.GetSystemLanguage(), (void)lang.GetLocaleLanguageCode(); }},
      {"the SDK's manager", [&] { (void)core.GetAppChannelId(), (void)core.IsInstallVersion(); }},
      {"the SDK's settings links and sharing", [&] { settings.ShowShareApp(1, "t", "c"), settings.StartSettingStatic("p"); }},
  };
  for (const auto& c : cases) {
    // Asking twice is what proves the "once": the first case makes six calls in all, yet its note
    // may appear a single time.
    c.ask();
    c.ask();
    EXPECT_EQ(Count(std::string("desktop without the SDK: ") + c.note + " answer"), 1) << c.note;
  }
  // The requests themselves stay in the log, one line each.
  EXPECT_EQ(Count("share 1: t"), 2);
  // The single note does not silence the requests: ask ran twice, so the toast and the share each
  // leave two lines.
  EXPECT_EQ(Count("toast: hi"), 2);
}

TEST_F(DesktopAnswers, ThePhonesFeaturesAnswerClosedAndAPlatformButtonHides) {
  DesktopWithoutSdkServices sdk;
  EXPECT_FALSE(sdk.HasAdsManager());
  DesktopWithoutSdkAppServices app;
  EXPECT_FALSE(app.IsAdsVideoOpen());
  // No group is an empty optional, which a caller can tell apart from any real group value.
  EXPECT_FALSE(app.GetGameNetGroup().has_value());
  DesktopWithoutSdkSettingServices settings;
  EXPECT_FALSE(settings.IsShowMoreSettingStatic());
  auto* go = engine::GameObject::Create("btnShare");
  auto* button = go->AddComponent<engine::Button>();
  settings.BindFunctionBtn(SettingSdkFunction::ShowGameBanHao, button);
  // The button is hidden by deactivating the object that carries it, so the check is on go and not
  // on the component.
  EXPECT_FALSE(go->activeSelf());
  settings.BindFunctionBtn(SettingSdkFunction::ShowGameBanHao, nullptr);  // a layout without the button
  engine::Object::DestroyImmediate(go);
}

}  // namespace
