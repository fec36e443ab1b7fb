/*
 * Keeps a process-wide map from key words to stored names and fills it from an enciphered file.
 * LoadKeywords fetches the file, deciphers it and hands the text to ParseKeywords; GetValue then
 * answers from the map. The outcome of the last finished load is kept in Problem.
 */
#include "framework/ciphers/KeywordEncryption.h"

#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Wait.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/settings/GameConst.h"
#include "framework/text/StringTools.h"
#include "framework/logging/UtilLog.h"
#include "framework/services/TestResets.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {
namespace {
std::string& Problem() {
  static std::string p;
  return p;
}
std::map<std::string, std::string>& Map() {
  static std::map<std::string, std::string> m;
  // Registered once, at the map's first use. The lambda calls Map() itself, so it must not run
  // while this static is still being initialised.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("KeywordEncryption", [] {
    Map().clear();
    Problem().clear();
  });
  return m;
}
using GameFramework::Text::Trim;
}  // namespace

const std::string& KeywordEncryption::LoadProblem() { return Problem(); }

std::string KeywordEncryption::GetValue(const std::string& key) {
  auto it = Map().find(key);
  return it == Map().end() ? key : it->second;
}

std::string KeywordEncryption::FileLocation() {
  return engine::Application::streamingAssetsPath() + "/" + AppSetting::PlatformName() + "/" +
         GameConst::KeywordEncryption;
}

void KeywordEncryption::ParseKeywords(const std::string& text) {
  auto lines = Tools::StringTools::SplitStr(text, '\n');
  if (!lines) return;
  for (const auto& line : *lines) {
    auto parts = Tools::StringTools::SplitStr(line, '|');
    // Lines without exactly one "|" are skipped, so "a|b" is taken but "a" and "a|b|c" are not.
    if (!parts || parts->size() != 2) continue;
    // An existing key is kept even across loads, so loading again adds new keys but does not
    // change old values. Only the value is trimmed.
    Map().try_emplace((*parts)[0], Trim((*parts)[1]));
  }
}

engine::Routine KeywordEncryption::LoadKeywords() {
  std::string location = FileLocation();
  if (location.find("://") == std::string::npos) location = "file://" + location;
  auto req = engine::WebRequest::Get(location);
  co_await engine::Await(req->SendWebRequest());
  if (req->Result() != engine::WebRequestResult::Success) {
    UtilLog::Log("关键字：" + req->Error());
    Problem() = req->Error();
    co_return;
  }
  Problem().clear();
  std::string body = req->DownloadText();
  try {
    ParseKeywords(Tools::FileManager::Instance().DecryptString(std::vector<uint8_t>(body.begin(), body.end())));
  } catch (const std::exception& e) {
    // A damaged keyword file leaves the map as it was.
    UtilLog::Log(std::string("关键字：") + e.what());
    Problem() = e.what();
  }
}

}  // namespace GameFramework
