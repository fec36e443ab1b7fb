/*
 * Turns the downloaded JSON text into a flat list of rows and answers domain lookups by scanning
 * it; rows keep their order from the text, which decides between duplicates.
 */
#include "framework/DomainData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace GameFramework {

std::string DomainData::GetValue(const std::string& gameName, DType type, const std::string& businessName) const {
  std::string result;
  for (const auto& row : Datas) {
    if (row.GN != gameName || row.BN != businessName) continue;
    // The scan does not stop at a match, so a later empty field also overwrites: two matching rows
    // with TD "a" and then "" give "" for a TD lookup.
    if (type == DType::RTD) result = row.RD;
    else if (type == DType::TD) result = row.TD;
  }
  return result;
}

DomainData DomainData::Parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text);
  DomainData out;
  if (!j.is_object()) throw std::runtime_error("domain table is not an object");
  auto it = j.find("Datas");
  // A missing or null Datas gives an empty table instead of an error.
  if (it == j.end() || it->is_null()) return out;
  if (!it->is_array()) throw std::runtime_error("Datas is not an array");
  // A missing or null field becomes an empty string; any other type than string throws, which
  // abandons the whole table.
  auto field = [](const nlohmann::json& row, const char* key) -> std::string {
    auto f = row.find(key);
    if (f == row.end() || f->is_null()) return {};
    if (!f->is_string()) throw std::runtime_error(std::string("field ") + key + " is not a string");
    return f->get<std::string>();
  };
  for (const auto& row : *it) {
    if (!row.is_object()) throw std::runtime_error("row is not an object");
    out.Datas.push_back({field(row, "id"), field(row, "GN"), field(row, "BN"), field(row, "D"), field(row, "TD"),
                         field(row, "RD")});
  }
  return out;
}

}  // namespace GameFramework
