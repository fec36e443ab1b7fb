#include "platform/DesktopJavaLayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Application.h"
#include "engine/core/JsonDepth.h"
#include "platform/AssetPacks.h"
#include "platform/DesktopLocale.h"
#include "platform/FirstRun.h"
#include "platform/InstallId.h"
#include "platform/ReportLog.h"
#include "platform/UrlOpener.h"

namespace platform {

using nlohmann::json;

namespace {

// A JSON value as the requested Java type; nullopt when it does not fit.
std::optional<JavaValue> Coerce(const json& v, JavaType type) {
  switch (type) {
    case JavaType::Void: return JavaValue();
    case JavaType::Bool:
      if (v.is_boolean()) return JavaValue::Bool(v.get<bool>());
      return std::nullopt;
    case JavaType::Int:
      if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
          auto u = v.get<std::uint64_t>();
          if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
          return JavaValue::Int(static_cast<std::int32_t>(u));
        }
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
          return std::nullopt;
        return JavaValue::Int(static_cast<std::int32_t>(i));
      }
      return std::nullopt;
    case JavaType::Long:
      if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return JavaValue::Long(static_cast<std::int64_t>(u));
      }
      if (v.is_number_integer()) return JavaValue::Long(v.get<std::int64_t>());
      return std::nullopt;
    case JavaType::Float:
      if (v.is_number()) {
        double d = v.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        return JavaValue::Float(static_cast<float>(d));
      }
      return std::nullopt;
    case JavaType::String:
      if (v.is_string()) return JavaValue::String(v.get<std::string>());
      if (v.is_null()) return JavaValue::String({});
      return std::nullopt;
    case JavaType::IntArray:
    case JavaType::StringArray: return std::nullopt;  // never a result
  }
  return std::nullopt;
}

std::string JsonEscaped(const std::string& text) {
  std::string quoted = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

// Replaces {0}, {1}, … by the arguments' text; other braces stay.
std::string Fill(const std::string& pattern, const std::vector<JavaValue>& args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      while (j < pattern.size() && j - i <= 3 && pattern[j] >= '0' && pattern[j] <= '9')
        index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
        out += JsonEscaped(args[index].ToText());
        i = j;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

// {"byArgument": {"key": answer}, "default": answer}: the answer for the
// call's first argument, else the default; nullptr when neither applies.
const json* ByArgument(const json& v, const std::vector<JavaValue>& args) {
  auto table = v.find("byArgument");
  if (table != v.end() && table->is_object() && !args.empty()) {
    auto hit = table->find(args[0].ToText());
    if (hit != table->end()) return &*hit;
  }
  auto fallback = v.find("default");
  return fallback == v.end() ? nullptr : &*fallback;
}

std::string FirstArgument(const std::vector<JavaValue>& args) { return args.empty() ? std::string() : args[0].ToText(); }

// "when": "assetPackAvailable" / "assetPackMissing", about the pack named by
// the call's first argument; a message without "when" is always sent.
bool WhenHolds(const json& m, const std::vector<JavaValue>& args) {
  if (!m.is_object() || !m.contains("when") || !m["when"].is_string()) return true;
  const std::string when = m["when"].get<std::string>();
  const bool available = AssetPacks::Instance().IsPackAvailable(FirstArgument(args));
  if (when == "assetPackAvailable") return available;
  if (when == "assetPackMissing") return !available;
  return false;
}

std::optional<JavaMessage> ReadMessage(const json& m, const std::string& origin) {
  if (!m.is_object() || !m.contains("object") || !m["object"].is_string() || !m.contains("method") ||
      !m["method"].is_string()) {
    engine::Debug::LogError(origin + ": a message needs \"object\" and \"method\" texts: " + m.dump());
    return std::nullopt;
  }
  JavaMessage out;
  out.objectName = m["object"].get<std::string>();
  out.methodName = m["method"].get<std::string>();
  if (m.contains("message") && m["message"].is_string()) out.message = m["message"].get<std::string>();
  if (m.contains("delayFrames") && m["delayFrames"].is_number_integer())
    out.delayFrames = static_cast<int>(std::clamp<std::int64_t>(m["delayFrames"].get<std::int64_t>(), 0, 1 << 20));
  return out;
}

}  // namespace

std::string DesktopJavaLayer::FirstRunFile() const {
  if (!firstRunFile_.empty()) return firstRunFile_;
  return engine::Application::persistentDataPath() + "/desktop-java-first-run.txt";
}

std::string DesktopJavaLayer::InstallIdFile() const {
  return engine::Application::persistentDataPath() + "/desktop-java-device-id.txt";
}

std::string DesktopJavaLayer::ReportLogFile() const {
  if (!reportLogFile_.empty()) return reportLogFile_;
  return engine::Application::persistentDataPath() + "/" + settings_.value("reportLog", std::string("desktop-reports.jsonl"));
}

// One line per report, so a person reads what a phone would send: the call,
// then its arguments, a JSON-object text argument shown as the object itself.
void DesktopJavaLayer::AppendReport(const std::string& method, const std::vector<JavaValue>& args) {
  using ordered = nlohmann::ordered_json;  // the record's own order stays readable
  ordered line = ordered::object();
  line["call"] = method;
  ordered list = ordered::array();
  for (const auto& a : args) {
    if (a.Type() == JavaType::String) {
      const std::string text = a.AsString();
      auto parsed = ordered::parse(text, nullptr, false);
      if (!text.empty() && parsed.is_object())
        list.push_back(std::move(parsed));
      else
        list.push_back(text);
    } else if (a.Type() == JavaType::Int || a.Type() == JavaType::Long) {
      list.push_back(a.AsLong());
    } else {
      list.push_back(a.ToText());
    }
  }
  line["args"] = std::move(list);
  if (!ReportLog::Append(ReportLogFile(), line.dump(-1, ' ', false, ordered::error_handler_t::replace)) &&
      warned_.insert("reportLog").second)
    engine::Debug::LogError(origin_ + ": the report log " + ReportLogFile() + " cannot be written");
}

std::string DesktopJavaLayer::DefaultPath(const std::string& contentRoot) {
  return contentRoot + "/platform/desktop-java.json";
}

bool DesktopJavaLayer::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("DesktopJavaLayer: cannot read " + path + "; every call answers with its default");
    settings_ = json::object();
    classes_.reset();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool DesktopJavaLayer::LoadText(const std::string& text, const std::string& origin) {
  origin_ = origin;
  settings_ = json::object();
  classes_.reset();
  warned_.clear();
  json parsed = engine::JsonDepth::Parse(text, origin);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Debug::LogError(origin + ": not a JSON object; every call answers with its default");
    return false;
  }
  for (const char* table : {"answers", "messages"}) {
    if (parsed.contains(table) && !parsed[table].is_object()) {
      engine::Debug::LogError(origin + ": \"" + table + "\" must be an object; ignored");
      parsed.erase(table);
    }
  }
  if (parsed.contains("classes")) {
    if (parsed["classes"].is_array()) {
      classes_.emplace();
      for (auto& c : parsed["classes"])
        if (c.is_string()) classes_->insert(c.get<std::string>());
    } else {
      engine::Debug::LogError(origin + ": \"classes\" must be an array of texts; every class is known");
    }
  }
  settings_ = std::move(parsed);
  return true;
}

bool DesktopJavaLayer::MergeAnswersFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  json overlay = engine::JsonDepth::Parse(text.str(), path);
  if (!in || overlay.is_discarded() || !overlay.is_object() || !overlay.contains("answers") ||
      !overlay["answers"].is_object()) {
    engine::Debug::LogError(path + ": no \"answers\" object to lay over the desktop answers; ignored");
    return false;
  }
  MergeAnswers(overlay["answers"], "answers of " + path);
  return true;
}

void DesktopJavaLayer::MergeAnswers(const json& answers, const std::string& what) {
  if (!answers.is_object()) return;
  if (!settings_.contains("answers")) settings_["answers"] = json::object();
  for (auto& [key, value] : answers.items()) settings_["answers"][key] = value;
  engine::Debug::Log("desktop-java: " + what + " laid over " + origin_);
}

void DesktopJavaLayer::Start() {
  auto it = settings_.find("startMessages");
  if (it == settings_.end()) return;
  if (!it->is_array()) {
    engine::Debug::LogError(origin_ + ": \"startMessages\" must be an array; nothing sent");
    return;
  }
  for (auto& m : *it)
    if (auto msg = ReadMessage(m, origin_)) JavaMessageQueue::Instance().Post(std::move(*msg));
}

bool DesktopJavaLayer::KnowsClass(const std::string& className) const {
  return !classes_ || classes_->count(className) > 0;
}

bool DesktopJavaLayer::CreateInstance(const std::string& className) { return KnowsClass(className); }

const json* DesktopJavaLayer::Find(const json& table, const std::string& className,
                                   const std::string& methodName) const {
  auto exact = table.find(className + "." + methodName);
  if (exact != table.end()) return &*exact;
  auto any = table.find("*." + methodName);
  if (any != table.end()) return &*any;
  return nullptr;
}

std::optional<JavaValue> DesktopJavaLayer::Answer(const std::string& className, const std::string& methodName,
                                                  JavaType result) const {
  auto table = settings_.find("answers");
  if (table == settings_.end()) return std::nullopt;
  const json* v = Find(*table, className, methodName);
  if (v && v->is_object()) v = ByArgument(*v, {});
  if (!v) return std::nullopt;
  return Coerce(*v, result);
}

JavaValue DesktopJavaLayer::CallStatic(const std::string& className, const std::string& methodName,
                                       const std::vector<JavaValue>& args, JavaType result) {
  if (!KnowsClass(className)) throw JavaException("java.lang.ClassNotFoundException: " + className);
  SendMessagesFor(className, methodName, args);

  auto table = settings_.find("answers");
  const json* v = table == settings_.end() ? nullptr : Find(*table, className, methodName);
  if (v && v->is_object() && v->contains("builtin")) {
    methodOf_ = methodName;
    return Builtin(*v, args, result);
  }
  if (result == JavaType::Void) {
    std::string line = origin_ + ": " + className + "." + methodName + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].ToText();
    engine::Debug::Log(line + ")");
    return {};
  }
  if (v && v->is_object()) v = ByArgument(*v, args);
  if (v) {
    if (auto answer = Coerce(*v, result)) return *answer;
    engine::Debug::LogError(origin_ + ": the answer of " + className + "." + methodName + " is not a " +
                            JavaTypeName(result) + "; the default is used");
  } else if (warned_.insert(className + "." + methodName).second) {
    engine::Debug::Log(origin_ + ": no answer for " + className + "." + methodName + ", default used");
  }
  return JavaValue::Default(result);
}

JavaValue DesktopJavaLayer::Builtin(const json& v, const std::vector<JavaValue>& args, JavaType result) {
  const std::string name = v["builtin"].is_string() ? v["builtin"].get<std::string>() : std::string();
  const std::string pack = FirstArgument(args);
  auto& packs = AssetPacks::Instance();
  if (name == "assetPackPath" && result == JavaType::String) return JavaValue::String(packs.PackPath(pack));
  if ((name == "assetPackTotalSize" || name == "assetPackDownloadSize") && result == JavaType::Long)
    return JavaValue::Long(packs.TotalSize(pack));  // a pack that is there is fully downloaded
  if (name == "daysSinceFirstRun" && result == JavaType::Int) return JavaValue::Int(FirstRun::DaysSince(FirstRunFile()));
  if (name == "firstArgument" && result == JavaType::String) return JavaValue::String(FirstArgument(args));
  if (name == "installDeviceId" && result == JavaType::String) return JavaValue::String(InstallId::DeviceId(InstallIdFile()));
  if (name == "installUuid" && result == JavaType::String) return JavaValue::String(InstallId::Uuid(InstallIdFile()));
  if (name == "localeLanguageCode" && result == JavaType::Int)
    return JavaValue::Int(DesktopLocale::LanguageCode(DesktopLocale::MessagesLocale()));
  if (name == "systemLanguage" && result == JavaType::Int)
    return JavaValue::Int(DesktopLocale::SystemLanguage(DesktopLocale::MessagesLocale()));
  if (name == "reportLog" && result == JavaType::Void) {
    AppendReport(methodOf_, args);
    return {};
  }
  if (name == "openUrl" && result == JavaType::Void) {
    UrlOpener::Open(FirstArgument(args), settings_.value("urlOpener", json::object()));
    return {};
  }
  engine::Debug::LogError(origin_ + ": unknown built-in answer \"" + name + "\" for a " + JavaTypeName(result));
  return JavaValue::Default(result);
}

void DesktopJavaLayer::SendMessagesFor(const std::string& className, const std::string& methodName,
                                       const std::vector<JavaValue>& args) {
  auto table = settings_.find("messages");
  if (table == settings_.end()) return;
  const json* list = Find(*table, className, methodName);
  if (!list) return;
  if (!list->is_array()) {
    engine::Debug::LogError(origin_ + ": the messages of " + className + "." + methodName + " must be an array");
    return;
  }
  for (auto& m : *list) {
    if (!WhenHolds(m, args)) continue;
    if (auto msg = ReadMessage(m, origin_)) {
      msg->message = Fill(msg->message, args);
      JavaMessageQueue::Instance().Post(std::move(*msg));
    }
  }
}

}  // namespace platform
