#include "platform/ReportLog.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;

namespace {
bool EndsInLineFeed(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}

void ReadInto(const std::string& file, std::vector<std::string>& out) {
  std::ifstream in(file, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    if (l.empty()) continue;
    auto parsed = nlohmann::json::parse(l, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) out.push_back(l);
  }
}
}  // namespace

bool ReportLog::Append(const std::string& file, const std::string& line) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (!ec && size + line.size() + 1 > kMaxBytes) {
    fs::rename(file, OlderGeneration(file), ec);
    if (ec) fs::remove(file, ec);  // a log that cannot move on starts again rather than grow
  }
  const bool cut = !EndsInLineFeed(file);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) return false;
  if (cut) out << '\n';
  out << line << '\n';
  return static_cast<bool>(out);
}

std::vector<std::string> ReportLog::Read(const std::string& file, bool olderToo) {
  std::vector<std::string> out;
  if (olderToo) ReadInto(OlderGeneration(file), out);
  ReadInto(file, out);
  return out;
}

}  // namespace platform
