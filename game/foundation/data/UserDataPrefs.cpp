/*
 * Holds the settings in one in-memory table and moves them to and from a JSON file. OnInit fills
 * the table through ParseUserData; getters and setters look an entry up by key, searching from the
 * front; OnSave turns the table into text with ToJsonText and compares its MD5 digest with that of
 * the last write. The state sits in one function-local static reached through S(). OnInit has to
 * run first: until then there is no table, so reads give the caller's default, writes are dropped
 * and OnSave returns false.
 */
#include "game/foundation/data/UserDataPrefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/DamagedCopy.h"
#include "framework/CLog.h"
#include "framework/files/FileManager.h"
#include "framework/services/SdkServices.h"
#include "framework/files/GamePath.h"
#include "framework/ciphers/MD5Utils.h"
#include "game/foundation/data/DataManagerPool.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
struct PrefsState {
  bool initialised = false;
  // Insertion order is the file's order of entries.
  std::optional<std::vector<UserVariable>> table;
  // Empty until a save succeeds, as OnInit does not fill it, so the first OnSave of a run goes on
  // to write even when nothing was changed.
  std::string lastSavedMd5;
  // Also set for a file that parsed but held unknown keys or wrong slots. A successful save clears
  // it, while lostAtStart is left as it is.
  bool fileUnreadable = false;  // keep a copy before the first write over it
  bool lostAtStart = false;     // the file was there but gave no record
};
PrefsState& S() {
  static PrefsState s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("UserDataPrefs", [] { S() = PrefsState{}; });
  return s;
}
// The pointer goes into the table's vector, so adding or deleting an entry can leave it dangling;
// use it before the next change.
UserVariable* FindEntry(const std::string& key) {
  if (!S().table) return nullptr;
  for (auto& v : *S().table)
    if (v.Key == key) return &v;
  return nullptr;
}
// Changes one slot and leaves the entry's other slots as they were. A missing key gets a new entry
// first: SetInt("a", 5) on an empty table stores a null string, 5 and 0. An empty key is refused
// here, just as OnInit skips entries without one.
template <class F>
void WriteSlot(const std::string& key, F&& set) {
  if (!S().table || key.empty()) return;
  UserVariable* v = FindEntry(key);
  if (!v) {
    S().table->push_back(UserVariable{key, std::nullopt, 0, 0});
    v = &S().table->back();
  }
  set(*v);
}
}  // namespace

UserVariable UserVariable::BuildVariable(const std::string& key, const std::string& s) { return {key, s, 0, 0}; }
UserVariable UserVariable::BuildVariable(const std::string& key, int i) { return {key, std::nullopt, i, 0}; }
UserVariable UserVariable::BuildVariable(const std::string& key, float f) { return {key, std::nullopt, 0, f}; }
UserVariable UserVariable::BuildVariable(const std::string& key, const std::string& s, int i, float f) {
  return {key, s, i, f};
}


std::string UserDataPrefs::FilePath() { return GamePath::Instance().UserDataPath() + FileName; }

std::optional<UserData> UserDataPrefs::ParseUserData(const std::string& text, std::vector<std::string>* problems) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(what);
  };
  for (const auto& [name, value] : j.items())
    if (name != "UserDataList") problem("unknown key \"" + name + "\"");
  UserData data;
  auto list = j.find("UserDataList");
  // A missing or null list is a valid empty record, so {} loads with no settings, while a list of
  // another type makes the whole text unreadable.
  if (list == j.end() || list->is_null()) return data;
  if (!list->is_array()) return std::nullopt;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;  // a null entry
    UserVariable v;
    auto key = e.find("Key");
    if (key != e.end() && key->is_string()) v.Key = key->get<std::string>();
    const std::string who = "entry \"" + v.Key + "\"";
    // A slot of the wrong kind drops its entry: the caller's default is a
    // safer guess than 0 (a muted sound, a lost day).
    bool wrong = false;
    auto slot = [&](const char* name, const nlohmann::json& value, const char* kind) {
      problem(who + ": " + name + " " + value.dump() + " is not " + kind);
      wrong = true;
    };
    for (const auto& [name, value] : e.items())
      if (name != "Key" && name != "StrVar" && name != "IntVar" && name != "FloatVar")
        problem(who + ": unknown key \"" + name + "\"");
    if (key != e.end() && !key->is_string() && !key->is_null()) slot("Key", *key, "a text");
    auto s = e.find("StrVar");
    if (s != e.end() && s->is_string()) v.StrVar = s->get<std::string>();
    else if (s != e.end() && !s->is_null()) slot("StrVar", *s, "a text");
    auto i = e.find("IntVar");
    if (i != e.end() && i->is_number_integer()) {
      // The clamp keeps a huge unsigned value from wrapping into range: 18446744073709551615 cast
      // directly would become -1 and pass, but clamped to INT64_MAX it fails the 32-bit check
      // below.
      int64_t n = i->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(i->get<uint64_t>(), INT64_MAX))
                                          : i->get<int64_t>();
      if (n < INT32_MIN || n > INT32_MAX) slot("IntVar", *i, "a whole number in range");
      else v.IntVar = static_cast<int>(n);
    } else if (i != e.end() && !i->is_null()) {
      slot("IntVar", *i, "a whole number");
    }
    auto f = e.find("FloatVar");
    if (f != e.end() && f->is_number()) {
      // Whole numbers are accepted too. The limit is checked on the double, since a value such as
      // 1e39 is finite there but too large for a float.
      double d = f->get<double>();
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) v.FloatVar = static_cast<float>(d);
      else slot("FloatVar", *f, "a number in range");
    } else if (f != e.end() && !f->is_null()) {
      slot("FloatVar", *f, "a number");
    }
    if (!wrong) data.UserDataList.push_back(std::move(v));
  }
  return data;
}

bool UserDataPrefs::FileWasUnreadable() { return S().lostAtStart; }

void UserDataPrefs::OnInit() {
  if (S().initialised) {
    CLog::FrameworkLog("UserDataPrefs已经初始化");
    return;
  }
  // The flag and the empty table are set before the file is touched, so each early return below
  // leaves a working store that starts from defaults.
  S().initialised = true;
  S().table.emplace();
  const std::string path = FilePath();
  auto& files = Tools::FileManager::Instance();
  if (!files.IsFileExists(path)) {
    SdkAppServices()->Reportclient_error(1001, "文件不存在");
    return;
  }
  std::string text = files.ReadFileText(path);
  std::vector<std::string> problems;
  auto data = text.empty() ? std::nullopt : ParseUserData(text, &problems);
  if (!data) {
    SdkAppServices()->Reportclient_error(1001, "数据解析失败");
    CLog::Error("UserData.txt无法解析，使用默认设置");
    S().fileUnreadable = true;
    S().lostAtStart = true;
    return;
  }
  // What the file holds beyond the record is logged and kept in a copy
  // before the next save writes the record over it.
  for (const auto& p : problems) CLog::Warning("UserData.txt: " + p);
  if (!problems.empty()) S().fileUnreadable = true;
  for (auto& v : data->UserDataList) {
    if (v.Key.empty()) continue;
    // A repeated key replaces the whole earlier entry in its place: a=1, b=2, a=3 loads as a=3,
    // b=2.
    if (UserVariable* old = FindEntry(v.Key))
      *old = v;
    else
      S().table->push_back(v);
  }
}

bool UserDataPrefs::IsInit() { return S().initialised; }

// The default serves a missing key only. An entry that was written just as text still has IntVar
// 0, so after SetString("k", "x") GetInt("k", 5) returns 0.
int UserDataPrefs::GetInt(const std::string& key, int defaultValue) {
  UserVariable* v = FindEntry(key);
  return v ? v->IntVar : defaultValue;
}
float UserDataPrefs::GetFloat(const std::string& key, float defaultValue) {
  UserVariable* v = FindEntry(key);
  return v ? v->FloatVar : defaultValue;
}
std::string UserDataPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  UserVariable* v = FindEntry(key);
  // Unlike the numbers, an unwritten text is null and can be told from a stored empty one, so it
  // gives the default.
  return v && v->StrVar ? *v->StrVar : defaultValue;
}
void UserDataPrefs::SetInt(const std::string& key, int value) {
  WriteSlot(key, [&](UserVariable& v) { v.IntVar = value; });
}
void UserDataPrefs::SetFloat(const std::string& key, float value) {
  WriteSlot(key, [&](UserVariable& v) { v.FloatVar = value; });
}
void UserDataPrefs::SetString(const std::string& key, const std::string& value) {
  WriteSlot(key, [&](UserVariable& v) { v.StrVar = value; });
}
bool UserDataPrefs::HasKey(const std::string& key) { return FindEntry(key) != nullptr; }
void UserDataPrefs::DeleteKey(const std::string& key) {
  if (!S().table) return;
  std::erase_if(*S().table, [&](const UserVariable& v) { return v.Key == key; });
}
void UserDataPrefs::DeleteAll() {
  if (S().table) S().table->clear();
}

// The same table gives the same text, which the digest check in OnSave relies on: entries keep
// table order and the library sorts the names within each object.
std::string UserDataPrefs::ToJsonText() {
  nlohmann::json list = nlohmann::json::array();
  if (S().table) {
    for (const auto& v : *S().table) {
      nlohmann::json e;
      e["Key"] = v.Key;
      e["StrVar"] = v.StrVar ? nlohmann::json(*v.StrVar) : nlohmann::json(nullptr);
      e["IntVar"] = v.IntVar;
      e["FloatVar"] = v.FloatVar;
      list.push_back(std::move(e));
    }
  }
  nlohmann::json root;
  root["UserDataList"] = std::move(list);
  return root.dump();
}

bool UserDataPrefs::OnSave() {
  if (DataManagerPool::IsSaveDisabled()) {
    CLog::Warning("UserDataPrefs数据存储功能被禁用了");
    return false;
  }
  if (!S().table) return false;
  std::string text = ToJsonText();
  std::string md5 = MD5Utils::MD5(text);
  if (md5 == S().lastSavedMd5) {
    CLog::FrameworkLog("UserData数据没有发生变化，不存储");
    return true;
  }
  const std::string path = FilePath();
  // Without its copy the damaged file stays; the next save tries again.
  if (S().fileUnreadable && engine::DamagedCopy::Keep(path) == engine::DamagedCopy::Result::Failed) return false;
  auto& files = Tools::FileManager::Instance();
  std::error_code dirError;
  std::filesystem::create_directories(GamePath::Instance().UserDataPath(), dirError);
  // The digest is kept only once the file holds the text, so a failed write is retried.
  if (!files.SaveFileBytesSafe(path, std::vector<uint8_t>(text.begin(), text.end()))) return false;
  S().lastSavedMd5 = md5;
  S().fileUnreadable = false;
  // Analytics of the save: the login id, "userId空" or "空".
  UserVariable* login = FindEntry("GF_LoginUserID");
  SdkAppServices()->ReportSaveUserData(!login ? "空" : (login->StrVar && !login->StrVar->empty() ? *login->StrVar : "userId空"));
  return true;
}

}  // namespace GameFramework
