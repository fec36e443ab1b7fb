#include "ui/lang/LangTables.h"

#include <nlohmann/json.hpp>

#include "framework/CLog.h"

namespace GameFramework {
namespace {

// The rows of {"Datas": [...]}, taken from the text's first "{".
const nlohmann::json* Rows(std::string_view text, nlohmann::json& doc) {
  size_t start = text.find('{');
  if (start == std::string_view::npos) {
    CLog::Error("多语言表格式错误");
    return nullptr;
  }
  doc = nlohmann::json::parse(text.substr(start), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("Datas") || !doc["Datas"].is_array()) {
    CLog::Error("多语言表格式错误");
    return nullptr;
  }
  return &doc["Datas"];
}

template <class Row, class Fill>
std::vector<Row> Parse(std::string_view text, Fill fill) {
  std::vector<Row> out;
  nlohmann::json doc;
  const nlohmann::json* rows = Rows(text, doc);
  if (!rows) return out;
  for (const auto& r : *rows) {
    if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) continue;
    Row row;
    row.id = r["id"].get<std::string>();
    for (int i = 0; i < kLangCount; ++i) {
      auto it = r.find(LangColumn(static_cast<ELangType>(i)));
      if (it != r.end()) fill(row.columns[i], *it);
    }
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

std::vector<LangData> ParseLangRows(std::string_view text) {
  return Parse<LangData>(text, [](std::string& cell, const nlohmann::json& v) {
    if (v.is_string()) cell = v.get<std::string>();
  });
}

std::vector<ImageData> ParseImageRows(std::string_view text) {
  return Parse<ImageData>(text, [](std::vector<std::string>& cell, const nlohmann::json& v) {
    if (!v.is_array()) return;
    for (const auto& s : v) cell.push_back(s.is_string() ? s.get<std::string>() : std::string());
  });
}

}  // namespace GameFramework
