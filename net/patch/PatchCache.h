#pragma once
// The set of patch files known to be on disk and verified, by MD5, saved as
// a JSON array of list entries in an enciphered text file.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/PatchElement.h"

namespace CommonGameModule::Patch {

using GameFramework::PatchElement;

class PatchCache {
 public:
  explicit PatchCache(std::string path) : cachePath(std::move(path)) {}

  // An absent or empty file gives an empty cache; an unreadable one is kept
  // beside as "<path>.bad" and reads as empty. Entries whose stored name is
  // not a plain name are dropped.
  static std::shared_ptr<PatchCache> LoadCache(const std::string& path);

  void SaveCache();
  void CacheDownloadPatchFile(const PatchElement& e);
  void CacheDownloadPatchFiles(const std::vector<PatchElement>& list);
  void RemoveCashPatchFiles(const std::vector<PatchElement>& list);
  void ClearCache();
  void ClearCashFile();

  bool ContainsByMD5(const PatchElement& e) const { return dic_.count(e.MD5) != 0; }
  const PatchElement* Find(const std::string& md5) const;
  const std::map<std::string, PatchElement>& DicPatchInfo() const { return dic_; }
  const std::string& CachePath() const { return cachePath; }

  static std::string ToJson(const std::vector<PatchElement>& elements);

 private:
  std::map<std::string, PatchElement> dic_;
  std::string cachePath;
};

}  // namespace CommonGameModule::Patch
