/*
 * Turns the JSON text of a configuration table into rows with one cell per language; the text
 * table and the image table share one template parser and differ only in how a cell is filled. The
 * text table has a shortcut: rows from ParseLangRowsQuietly can be handed to KeepLangRowsAhead,
 * which holds them in a single process-wide slot. The next ParseLangRows of the same text moves
 * them out instead of parsing. A mutex guards the slot, so filling and taking may happen on
 * different threads.
 */
#include "ui/lang/LangTables.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"

namespace GameFramework {
namespace {

// The rows of {"Datas": [...]}, taken from the text's first "{"; null, with
// an error line when asked for, for a text that is not such a table.
const nlohmann::json* Rows(std::string_view text, nlohmann::json& doc, bool log) {
  // Whatever stands before the first brace is cut off, so a text such as x={"Datas":[]} is still
  // read.
  size_t start = text.find('{');
  if (start == std::string_view::npos) {
    if (log) CLog::Error("多语言表格式错误");
    return nullptr;
  }
  // The last argument turns exceptions off: malformed JSON comes back as a discarded value, which
  // the next check catches.
  doc = nlohmann::json::parse(text.substr(start), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("Datas") || !doc["Datas"].is_array()) {
    if (log) CLog::Error("多语言表格式错误");
    return nullptr;
  }
  // Points into doc, so the caller must keep doc alive while it walks the rows.
  return &doc["Datas"];
}

template <class Row, class Fill>
std::optional<std::vector<Row>> Parse(std::string_view text, Fill fill, bool log = true) {
  std::vector<Row> out;
  nlohmann::json doc;
  const nlohmann::json* rows = Rows(text, doc, log);
  if (!rows) return std::nullopt;
  for (const auto& r : *rows) {
    if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) continue;
    Row row;
    row.id = r["id"].get<std::string>();
    // A language the row has no column for keeps its empty cell.
    for (int i = 0; i < kLangCount; ++i) {
      auto it = r.find(LangColumn(static_cast<ELangType>(i)));
      if (it != r.end()) fill(row.columns[i], *it);
    }
    out.push_back(std::move(row));
  }
  return out;
}

void FillText(std::string& cell, const nlohmann::json& v) {
  if (v.is_string()) cell = v.get<std::string>();
}

// One table's rows kept for its text (the text table, parsed ahead at start).
struct KeptRows {
  std::mutex mutex;
  // Tested before locking, so a read with nothing kept costs neither the mutex nor the text
  // comparison.
  std::atomic<bool> any{false};
  std::string text;
  std::vector<LangData> rows;
};
KeptRows& Kept() {
  static KeptRows k;
  return k;
}

std::optional<std::vector<LangData>> TakeKept(std::string_view text) {
  KeptRows& k = Kept();
  if (!k.any.load(std::memory_order_acquire)) return std::nullopt;
  std::lock_guard lock(k.mutex);
  // Checked again under the lock, as another thread may have taken the rows since the first test.
  // A different text leaves the slot filled for a later call.
  if (!k.any || k.text != text) return std::nullopt;
  k.any = false;
  k.text = {};
  return std::move(k.rows);
}

}  // namespace

std::vector<LangData> ParseLangRows(std::string_view text) {
  if (auto kept = TakeKept(text)) return std::move(*kept);
  return Parse<LangData>(text, FillText).value_or(std::vector<LangData>{});
}

std::optional<std::vector<LangData>> ParseLangRowsQuietly(std::string_view text) {
  return Parse<LangData>(text, FillText, false);
}

void KeepLangRowsAhead(std::string text, std::vector<LangData> rows) {
  KeptRows& k = Kept();
  std::lock_guard lock(k.mutex);
  k.text = std::move(text);
  k.rows = std::move(rows);
  k.any = true;
}

std::vector<ImageData> ParseImageRows(std::string_view text) {
  return Parse<ImageData>(text, [](std::vector<std::string>& cell, const nlohmann::json& v) {
    if (!v.is_array()) return;
    // An entry that is not a string becomes an empty one, so the entries after it keep their
    // index.
    for (const auto& s : v) cell.push_back(s.is_string() ? s.get<std::string>() : std::string());
  }).value_or(std::vector<ImageData>{});
}

}  // namespace GameFramework
