#include "game/foundation/config/ConfigRead.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
struct ReaderState {
  std::unique_ptr<IConfigAssetSource> configRes;
  std::unique_ptr<IConfigAssetSource> packageSource;
  std::optional<bool> isUseNewRes;
};
// The worker fills tables while it runs; a read takes its table as soon as
// the worker has stored it, and waits only while that table may still come.
struct AheadState {
  std::mutex mutex;
  std::condition_variable stored;
  std::thread worker;
  std::unique_ptr<ConfigRead::Ahead> tables;
  bool running = false;  // under mutex
  ~AheadState() {
    if (worker.joinable()) worker.join();
  }
};
AheadState& A() {
  static AheadState a;
  return a;
}

ReaderState& S() {
  static ReaderState s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ConfigRead", [] {
    S() = ReaderState{};
    ConfigRead::WaitForReadAhead();
    A().tables.reset();
    ConfigRead::IsUserJsonUtility = false;
    ConfigRead::loadStartCount = 0;
    ConfigRead::loadEndCount = 0;
  });
  return s;
}
}  // namespace

bool ConfigRead::IsUserJsonUtility = false;
int ConfigRead::loadStartCount = 0;
int ConfigRead::loadEndCount = 0;

void ConfigRead::SetConfigRes(std::unique_ptr<IConfigAssetSource> source) { S().configRes = std::move(source); }
IConfigAssetSource* ConfigRead::ConfigRes() { return S().configRes.get(); }
void ConfigRead::SetPackageSource(std::unique_ptr<IConfigAssetSource> source) {
  S().packageSource = std::move(source);
}

bool ConfigRead::IsUseNewRes() {
  if (!S().isUseNewRes) S().isUseNewRes = AppSetting::UseNewRes();
  return *S().isUseNewRes;
}

std::optional<std::string> ConfigRead::LoadAsset(const std::string& name) {
  IConfigAssetSource* source = IsUseNewRes() ? S().packageSource.get() : S().configRes.get();
  if (!source) return std::nullopt;
  return source->LoadText(name);
}

void ConfigRead::CheckBundle() {
  // Without a bundle nothing can load; the read goes on and finds no table.
  if (!IsUseNewRes() && !S().configRes) CLog::Error("ResourcesInfo为NULL");
}

std::optional<std::size_t> ConfigRead::QuietFormStart(const std::string& text, char form) {
  if (form == 0) return 0;
  const size_t start = text.find(form);
  if (start == std::string::npos) return std::nullopt;
  return start;
}

std::optional<std::size_t> ConfigRead::FormStart(const std::string& text, char form, const std::string& name) {
  auto start = QuietFormStart(text, form);
  if (!start) LogMalformed(name, std::string("no '") + form + "'");
  return start;
}

std::vector<std::string> ConfigRead::Ahead::SplitRows(const std::string& text, unsigned parts) {
  const std::size_t n = text.size();
  auto space = [&](std::size_t i) {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
  };
  auto start = QuietFormStart(text, '{');
  if (!start || parts < 2) return {};
  std::size_t i = space(*start + 1);
  static constexpr std::string_view kKey = "\"Datas\"";
  if (text.compare(i, kKey.size(), kKey) != 0) return {};
  i = space(i + kKey.size());
  if (i >= n || text[i] != ':') return {};
  i = space(i + 1);
  if (i >= n || text[i] != '[') return {};
  // Each row's [begin, end): commas at the array's own depth end a row.
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  std::size_t rowBegin = i + 1;
  int depth = 0;
  bool closed = false;
  for (++i; i < n && !closed; ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      if (i >= n) return {};
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (depth-- == 0) {
        if (c != ']') return {};
        closed = true;
        rows.emplace_back(rowBegin, i);
      }
    } else if (c == ',' && depth == 0) {
      rows.emplace_back(rowBegin, i);
      rowBegin = i + 1;
    }
  }
  if (!closed) return {};
  i = space(i);
  if (i >= n || text[i] != '}') return {};
  // An empty row (two commas, a trailing comma) is not JSON: the whole parse says so.
  for (const auto& [b, e] : rows)
    if (space(b) >= e) return {};
  const std::size_t count = std::min<std::size_t>(parts, rows.size());
  if (count < 2) return {};
  std::vector<std::string> out;
  out.reserve(count);
  const std::size_t bytes = rows.back().second - rows.front().first;
  std::size_t first = 0;
  for (std::size_t p = 0; p < count; ++p) {
    // Rows up to this piece's share of the bytes (at least one row each).
    const std::size_t until = rows.front().first + bytes * (p + 1) / count;
    std::size_t last = first;
    while (last + 1 < rows.size() && rows.size() - (last + 1) > count - p - 1 && rows[last].second < until) ++last;
    if (p + 1 == count) last = rows.size() - 1;
    std::string piece;
    piece.reserve(rows[last].second - rows[first].first + 2);
    piece += '[';
    piece.append(text, rows[first].first, rows[last].second - rows[first].first);
    piece += ']';
    out.push_back(std::move(piece));
    first = last + 1;
  }
  return out;
}

void ConfigRead::Ahead::Store(const std::string& name, char form, std::string text, const std::type_info* type,
                              std::shared_ptr<void> rows) {
  // A reader may parse its biggest tables on threads of its own.
  AheadState& a = A();
  {
    std::lock_guard lock(a.mutex);
    tables_.emplace(name, Table{form, std::move(text), type, std::move(rows)});
  }
  a.stored.notify_all();
}

void ConfigRead::ReadAhead(std::function<void(Ahead&)> read) {
  S();  // its reset also ends a read ahead
  WaitForReadAhead();
  AheadState& a = A();
  {
    std::lock_guard lock(a.mutex);
    a.tables = std::make_unique<Ahead>();
    a.running = true;
  }
  a.worker = std::thread([read = std::move(read), tables = a.tables.get()] {
    try {
      read(*tables);
    } catch (const std::exception&) {
      // Whatever it could not read is read again in its turn, and reported there.
    }
    AheadState& a = A();
    {
      std::lock_guard lock(a.mutex);
      a.running = false;
    }
    a.stored.notify_all();
  });
}

void ConfigRead::WaitForReadAhead() {
  AheadState& a = A();
  if (a.worker.joinable()) a.worker.join();
}

std::shared_ptr<void> ConfigRead::TakeAhead(const std::string& name, char form, const std::string& text,
                                            const std::type_info& type) {
  AheadState& a = A();
  std::unique_lock lock(a.mutex);
  for (;;) {
    if (!a.tables) return nullptr;
    auto& tables = a.tables->tables_;
    auto [from, to] = tables.equal_range(name);
    for (auto it = from; it != to; ++it) {
      const Ahead::Table& table = it->second;
      if (table.form != form || *table.type != type || table.text != text) continue;
      std::shared_ptr<void> rows = std::move(it->second.rows);
      tables.erase(it);
      if (tables.empty() && !a.running) a.tables.reset();
      return rows;
    }
    if (!a.running) {
      if (tables.empty()) a.tables.reset();
      return nullptr;
    }
    a.stored.wait(lock);
  }
}

std::unique_ptr<nlohmann::json> ConfigRead::ParseFrom(const std::string& text, char form, const std::string& name) {
  const auto start = FormStart(text, form, name);
  if (!start) return nullptr;
  // The first JSON value from there; what follows it is not part of the table.
  auto json = std::make_unique<nlohmann::json>();
  try {
    // Read in place (not through a stream: the level table is half a megabyte), not strict, so the
    // parse stops after the first value.
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> dom(*json, true);
    nlohmann::json::sax_parse(text.data() + *start, text.data() + text.size(), &dom, nlohmann::json::input_format_t::json,
                              false);
  } catch (const nlohmann::json::exception&) {
    LogMalformed(name, "not JSON");
    return nullptr;
  }
  return json;
}

std::optional<std::map<std::string, std::string>> ConfigRead::readConfigB(const std::string& assetName) {
  CheckBundle();
  ++loadStartCount;
  auto text = LoadAsset(assetName);
  if (!text) {
    LogMissing(assetName);
    ++loadEndCount;
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  size_t begin = 0;
  // Records are terminated by '^'; what follows the last one is not a record.
  for (size_t end = text->find('^'); end != std::string::npos; begin = end + 1, end = text->find('^', begin)) {
    std::string record = text->substr(begin, end - begin);
    if (record.empty()) continue;
    std::string key;
    size_t colon = record.find(':');
    size_t comma = colon == std::string::npos ? std::string::npos : record.find(',', colon + 1);
    if (comma != std::string::npos) {
      key = record.substr(colon + 1, comma - colon - 1);
      size_t a = key.find_first_not_of('"');
      size_t b = key.find_last_not_of('"');
      key = a == std::string::npos ? std::string() : key.substr(a, b - a + 1);
    }
    if (key.empty()) {
      CLog::Error("配置文件" + assetName + " 中数据[" + record + "]不合法");
      continue;
    }
    if (!out.emplace(key, record).second) CLog::Error(FormatMessage("表[{0}]中有相同键({1})", assetName, key));
  }
  ++loadEndCount;
  return out;
}

void ConfigRead::LogMissing(const std::string& name) { CLog::Error("配置文件不存在" + name); }

void ConfigRead::LogDuplicate(const std::string& name, const std::string& key) {
  CLog::Error(FormatMessage("表[{0}]中有相同键({1})", name, key));
}

void ConfigRead::LogMalformed(const std::string& name, const std::string& why) {
  CLog::Error("配置文件[" + name + "]格式错误，按缺失处理: " + why);
}

void ConfigRead::LogBadRow(const std::string& name, int index, const std::string& why) {
  CLog::Error("表[" + name + "]第" + std::to_string(index) + "行数据不合法，已跳过: " + why);
}

}  // namespace GameFramework
