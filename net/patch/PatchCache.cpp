/*
 * Keeps a record of downloaded patch files, keyed by MD5, and mirrors it to an encrypted JSON
 * file. A single added file marks the cache as due and is written at the end of the frame, so many
 * additions in one frame cost one save; list operations save at once. Any direct save or file
 * removal first takes the cache off the due list, which holds raw pointers. Removing entries also
 * deletes their files from the pre-patch folder.
 */
#include "net/patch/PatchCache.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/files/FileManager.h"
#include "net/patch/PatchDefine.h"

namespace CommonGameModule::Patch {

using GameFramework::CLog;
using GameFramework::LogTAG;
using GameFramework::Tools::FileManager;

namespace {

// A missing file or a failed delete is ignored.
void DeleteQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// at() throws when a key is missing, and LoadCache then treats the whole file as damaged; only
// IsEncrypAB may be absent and reads as false.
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

// Caches whose save waits for the end of the frame.
std::vector<PatchCache*>& Due() {
  static std::vector<PatchCache*> due;
  return due;
}

}  // namespace

// Saving also removes this pointer from the due list, which would otherwise be left pointing at a
// destroyed cache.
PatchCache::~PatchCache() {
  if (saveDue_) SaveCache();
}

void PatchCache::SaveSoon() {
  if (saveDue_) return;
  // The static initialiser runs once per process, so the frame loop gets one save system and one
  // reset handler however many caches exist.
  [[maybe_unused]] static const bool hooked = [] {
    engine::FrameLoop::Instance().AddSystem(engine::FramePhase::EndOfFrame, [] {
      // The list is moved out first because SaveCache erases from Due(), which would upset a loop
      // running over it.
      auto due = std::move(Due());
      Due().clear();
      for (PatchCache* c : due) c->SaveCache();
    });
    // A test's reset forgets what was due with the files it removes.
    engine::FrameLoop::Instance().AddResetHandler([] {
      for (PatchCache* c : Due()) c->saveDue_ = false;
      Due().clear();
    });
    return true;
  }();
  saveDue_ = true;
  Due().push_back(this);
}

void PatchCache::DropDueSave() {
  if (!saveDue_) return;
  saveDue_ = false;
  std::erase(Due(), this);
}

std::string PatchCache::ElementJson(const PatchElement& e) {
  return nlohmann::json{{"EName", e.EName},
                        {"ObfuscatorName", e.ObfuscatorName},
                        {"MD5", e.MD5},
                        {"Size", e.Size},
                        {"Version", e.Version},
                        {"IsEncrypAB", e.IsEncrypAB}}
      .dump();
}

std::string PatchCache::ToJson(const std::vector<PatchElement>& elements) {
  std::string text = "[";
  for (const auto& e : elements) {
    if (text.size() > 1) text += ',';
    text += ElementJson(e);
  }
  return text + "]";
}

// Does not return null: a missing, empty or damaged file gives an empty cache. Due caches for the
// same path are saved first, and that loop runs over a copy because SaveCache changes the due
// list.
std::shared_ptr<PatchCache> PatchCache::LoadCache(const std::string& path) {
  // What was added this frame is read back.
  for (PatchCache* c : std::vector<PatchCache*>(Due()))
    if (c->cachePath == path) c->SaveCache();
  auto cache = std::make_shared<PatchCache>(path);
  const std::string text = FileManager::Instance().ReadFilByEncrypt(path);
  if (text.empty()) return cache;
  try {
    if (engine::JsonDepth::TooDeep(text)) throw std::runtime_error("nested too deep");
    const auto arr = nlohmann::json::parse(text);
    if (!arr.is_array()) throw std::runtime_error("not a JSON array");
    for (const auto& j : arr) {
      PatchElement e = FromJson(j);
      // Only the entry with the bad name is dropped; the rest of the file is still used.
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
    // Entries read before the error are dropped too, so a half-read list is not mistaken for a
    // full one.
    cache->dic_.clear();
  }
  return cache;
}

// The pointer leads into the map, so do not keep it across a removal or a clear.
const PatchElement* PatchCache::Find(const std::string& md5) const {
  auto it = dic_.find(md5);
  return it == dic_.end() ? nullptr : &it->second;
}

void PatchCache::SaveCache() {
  DropDueSave();
  // ToJson of every element, in the map's order, from the texts kept.
  std::string json = "[";
  for (const auto& [md5, e] : dic_) {
    // An element is turned into JSON once and its text reused: with 500 saved entries and one new,
    // only the new one is serialised. Code that changes an element under an existing MD5 must also
    // erase its text here, or the old text is saved.
    auto [it, made] = texts_.try_emplace(md5);
    if (made) it->second = ElementJson(e);
    if (json.size() > 1) json += ',';
    json += it->second;
  }
  json += ']';
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(cachePath).parent_path(), ec);
  FileManager::Instance().SaveFileByEncrypt(cachePath, json, false);
  CLog::Log(LogTAG::Patch, "PatchSystem：Save cache to disk.");
}

void PatchCache::CacheDownloadPatchFile(const PatchElement& e) {
  // A known MD5 keeps its first entry and causes no save.
  if (dic_.count(e.MD5)) return;
  dic_[e.MD5] = e;
  SaveSoon();
}

void PatchCache::CacheDownloadPatchFiles(const std::vector<PatchElement>& list) {
  bool added = false;
  // emplace reports false for an MD5 already present. A list of three with one known adds two and
  // saves once; with all three known, nothing is written.
  for (const auto& e : list) added |= dic_.emplace(e.MD5, e).second;
  if (added) SaveCache();
}

void PatchCache::RemoveCashPatchFiles(const std::vector<PatchElement>& list) {
  bool removed = false;
  for (const auto& e : list) {
    auto it = dic_.find(e.MD5);
    if (it == dic_.end()) continue;
    // Copied because the erase below destroys the element, while the name is still needed for the
    // delete and the log.
    const std::string name = it->second.ObfuscatorName;
    // Must come before the map erase, which invalidates the iterator whose key is used here.
    texts_.erase(it->first);
    dic_.erase(it);
    // The name is checked again because entries added during a run did not pass LoadCache's check.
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
  // Cleared together with the map, so that no text outlasts its element.
  texts_.clear();
  ClearCashFile();
}

void PatchCache::ClearCashFile() {
  // Otherwise the save due at the end of the frame would write the file again.
  DropDueSave();
  // A save still on its way would put the file back after the delete.
  FileManager::Instance().Flush(cachePath);
  if (!std::filesystem::exists(cachePath)) return;
  DeleteQuietly(cachePath);
  CLog::Log(LogTAG::Patch, "PatchSystem：DelFile" + cachePath);
}

}  // namespace CommonGameModule::Patch
