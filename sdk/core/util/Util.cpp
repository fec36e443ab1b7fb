#include "sdk/core/util/Util.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/DamagedCopy.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "sdk/core/util/SecretMask.h"

namespace ZanthSDK {

using nlohmann::json;

namespace {

std::string& Key() {
  static std::string key = [] {
    GameFramework::TestResets::Add("Util", [] { Key() = Util::kDefaultLoginFileKey; });
    return std::string(Util::kDefaultLoginFileKey);
  }();
  return key;
}

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n";
  auto a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  auto b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

}  // namespace

void to_json(json& j, const LoginUserData& d) {
  j = json::object();
  const_cast<LoginUserData&>(d).ForEachField([&](const char* name, const std::string& v) {
    j[name] = v.empty() ? json(nullptr) : json(v);
  });
}

void from_json(const json& j, LoginUserData& d) {
  d.ForEachField([&](const char* name, std::string& v) {
    auto it = j.find(name);
    v = (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
  });
}

std::optional<CallbackData> Util::DataParse(const std::string& data) {
  engine::Debug::Log("get callback data: " + SecretMask::Blank(data));
  json j = engine::JsonDepth::Parse(data, "sdk callback");
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return CallbackData(j);
}

CallbackData Util::DataParseOrEmpty(const std::string& data) {
  auto d = DataParse(data);
  return d ? std::move(*d) : CallbackData();
}

std::optional<std::vector<CallbackData>> Util::DataParses(const std::string& data) {
  engine::Debug::Log("DataParses:get callback data: " + SecretMask::Blank(data));
  json j = engine::JsonDepth::Parse(data, "sdk callback");
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<CallbackData> out;
  for (auto& e : j) out.emplace_back(e);
  return out;
}

std::optional<LoginUserData> Util::ResolveUserInfo(const std::string& userStr) {
  if (userStr.empty()) {
    GameFramework::CLog::Log("Login:用户数据解析失败，用户数据为空");
    return std::nullopt;
  }
  std::string text = userStr;
  auto strip = [&](char c) {
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == c) ++a;
    while (b > a && text[b - 1] == c) --b;
    text = text.substr(a, b - a);
  };
  strip('{');
  strip('}');
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto eq = piece.find('=');
    if (eq != std::string::npos) fields.try_emplace(Trim(piece.substr(0, eq)), piece.substr(eq + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  LoginUserData d;
  d.ForEachField([&](const char* name, std::string& v) {
    auto it = fields.find(name);
    v = it == fields.end() ? std::string() : it->second;
  });
  return d;
}

std::string Util::LoginFilePath() { return GameFramework::GamePath::Instance().UserDataPath() + SaveFileName; }

std::optional<LoginUserData> Util::ReadLoginUserInfo() {
  auto& files = GameFramework::Tools::FileManager::Instance();
  const std::string path = LoginFilePath();
  if (!files.IsFileExists(path)) return std::nullopt;
  auto bytes = files.ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  // A damaged file is kept beside before the next login writes a fresh one.
  auto damaged = [&path](const std::string& why) {
    GameFramework::CLog::Warning("LoginUserInfo.txt: " + why + "; ignored");
    engine::DamagedCopy::Keep(path);
    return std::nullopt;
  };
  try {
    auto plain = GameFramework::Tools::XXTEAHelper::Decrypt(*bytes, LoginFileKey());
    std::string text(plain.begin(), plain.end());
    if (text.empty()) return damaged("holds no login record");
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return damaged("not a login record");
    return j.get<LoginUserData>();
  } catch (const std::exception& e) {
    return damaged(std::string("cannot be read: ") + e.what());
  }
}

void Util::SaveLoginUserInfo(const LoginUserData& loginUserData) {
  const std::string text = json(loginUserData).dump();
  GameFramework::Tools::XXTEAHelper::Bytes plain(text.begin(), text.end());
  GameFramework::Tools::FileManager::Instance().SaveFileBytes(
      LoginFilePath(), GameFramework::Tools::XXTEAHelper::Encrypt(plain, LoginFileKey()));
}

void Util::DeleteLoginInfo() { GameFramework::Tools::FileManager::Instance().DelFile(LoginFilePath()); }

void Util::DeleteSDKCashInfo() { DeleteLoginInfo(); }

void Util::SetLoginFileKey(std::string key) { Key() = std::move(key); }
const std::string& Util::LoginFileKey() { return Key(); }

}  // namespace ZanthSDK
