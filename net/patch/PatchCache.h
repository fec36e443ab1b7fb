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
  // A save still due goes to the disk now.
  ~PatchCache();
  PatchCache(const PatchCache&) = delete;
  PatchCache& operator=(const PatchCache&) = delete;

  // An absent or empty file gives an empty cache; an unreadable one is kept
  // beside as "<path>.bad" and reads as empty. Entries whose stored name is
  // not a plain name are dropped.
  static std::shared_ptr<PatchCache> LoadCache(const std::string& path);

  void SaveCache();
  // Adds a file and saves at the end of the frame: the many files a patch
  // verifies in one frame write the cache once. A load of the same file, in
  // the frame, saves first; a clear drops the save.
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
  // One element's JSON text, as ToJson writes it inside its array.
  static std::string ElementJson(const PatchElement& e);
  void SaveSoon();
  void DropDueSave();

  bool saveDue_ = false;

  std::map<std::string, PatchElement> dic_;
  // Each element's text by MD5, kept beside dic_: a patch of many files saves
  // after each one, and the text of the ones before is not made again.
  std::map<std::string, std::string> texts_;
  std::string cachePath;
};

}  // namespace CommonGameModule::Patch
