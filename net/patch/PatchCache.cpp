#include "net/patch/PatchCache.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/files/FileManager.h"
#include "net/patch/PatchDefine.h"

namespace CommonGameModule::Patch {

using GameFramework::CLog;
using GameFramework::LogTAG;
using GameFramework::Tools::FileManager;

namespace {

void DeleteQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

PatchElement FromJson(const nlohmann::json& j) {
  PatchElement e;
  e.EName = j.at("EName").get<std::string>();
  e.ObfuscatorName = j.at("ObfuscatorName").get<std::string>();
  e.MD5 = j.at("MD5").get<std::string>();
  e.Size = j.at("Size").get<std::uint64_t>();
  e.Version = j.at("Version").get<std::int32_t>();
  e.IsEncrypAB = j.value("IsEncrypAB", false);
  return e;
}

}  // namespace

std::string PatchCache::ToJson(const std::vector<PatchElement>& elements) {
  auto arr = nlohmann::json::array();
  for (const auto& e : elements)
    arr.push_back({{"EName", e.EName},
                   {"ObfuscatorName", e.ObfuscatorName},
                   {"MD5", e.MD5},
                   {"Size", e.Size},
                   {"Version", e.Version},
                   {"IsEncrypAB", e.IsEncrypAB}});
  return arr.dump();
}

std::shared_ptr<PatchCache> PatchCache::LoadCache(const std::string& path) {
  auto cache = std::make_shared<PatchCache>(path);
  const std::string text = FileManager::Instance().ReadFilByEncrypt(path);
  if (text.empty()) return cache;
  try {
    if (engine::JsonDepth::TooDeep(text)) throw std::runtime_error("nested too deep");
    const auto arr = nlohmann::json::parse(text);
    if (!arr.is_array()) throw std::runtime_error("not a JSON array");
    for (const auto& j : arr) {
      PatchElement e = FromJson(j);
      if (!PatchDefine::IsPlainName(e.ObfuscatorName)) {
        CLog::Warning("PatchSystem：缓存条目的文件名不合法，已丢弃：" + e.EName + " [" + e.ObfuscatorName + "]");
        continue;
      }
      if (cache->dic_.count(e.MD5)) CLog::Warning("PatchSystem：缓存的资源清单中有重复的Key：" + e.EName);
      cache->dic_[e.MD5] = std::move(e);
    }
  } catch (const std::exception& ex) {
    // Keep the damaged file for a look later; the cache starts empty.
    CLog::Error(std::string("PatchSystem：缓存文件无法读取，按空缓存处理：") + path + " " + ex.what());
    std::error_code ec;
    FileManager::Instance().Flush(path);  // the copy is taken from the disk
    std::filesystem::copy_file(path, path + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
    cache->dic_.clear();
  }
  return cache;
}

const PatchElement* PatchCache::Find(const std::string& md5) const {
  auto it = dic_.find(md5);
  return it == dic_.end() ? nullptr : &it->second;
}

void PatchCache::SaveCache() {
  std::vector<PatchElement> all;
  all.reserve(dic_.size());
  for (const auto& [md5, e] : dic_) all.push_back(e);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(cachePath).parent_path(), ec);
  FileManager::Instance().SaveFileByEncrypt(cachePath, ToJson(all), false);
  CLog::Log(LogTAG::Patch, "PatchSystem：Save cache to disk.");
}

void PatchCache::CacheDownloadPatchFile(const PatchElement& e) {
  if (dic_.count(e.MD5)) return;
  dic_[e.MD5] = e;
  SaveCache();
}

void PatchCache::CacheDownloadPatchFiles(const std::vector<PatchElement>& list) {
  bool added = false;
  for (const auto& e : list) added |= dic_.emplace(e.MD5, e).second;
  if (added) SaveCache();
}

void PatchCache::RemoveCashPatchFiles(const std::vector<PatchElement>& list) {
  bool removed = false;
  for (const auto& e : list) {
    auto it = dic_.find(e.MD5);
    if (it == dic_.end()) continue;
    const std::string name = it->second.ObfuscatorName;
    dic_.erase(it);
    if (PatchDefine::IsPlainName(name)) DeleteQuietly(PatchDefine::PrePatchAseetsPath() + name);
    CLog::Log(LogTAG::Patch, "PatchSystem：DelFile" + name);
    removed = true;
  }
  if (removed) SaveCache();
}

void PatchCache::ClearCache() {
  CLog::Warning("PatchSystem：Clear cache and remove all sandbox files.");
  for (const auto& [md5, e] : dic_)
    if (PatchDefine::IsPlainName(e.ObfuscatorName)) DeleteQuietly(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName);
  dic_.clear();
  ClearCashFile();
}

void PatchCache::ClearCashFile() {
  // A save still on its way would put the file back after the delete.
  FileManager::Instance().Flush(cachePath);
  if (!std::filesystem::exists(cachePath)) return;
  DeleteQuietly(cachePath);
  CLog::Log(LogTAG::Patch, "PatchSystem：DelFile" + cachePath);
}

}  // namespace CommonGameModule::Patch
