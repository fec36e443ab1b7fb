#pragma once
// The in-memory form of a bundle list ("ABFiles.txt"): a header
// "version|versionData[|x|seed]" and entry lines "name|stored|md5|size[|version]".
// Malformed numbers, a one-field header or a repeated name throw
// std::runtime_error, which ends the reader's routine.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "resources/PatchElement.h"

namespace GameFramework {

class PatchManifest {
 public:
  PatchManifest() = default;
  explicit PatchManifest(const std::string& text);

  bool IsEncrypAB = false;
  std::int32_t ResourceVersion = 0;
  std::string ResourceVersionData;
  const std::optional<std::string>& RandomSeed() const { return randomSeed_; }

  std::map<std::string, PatchElement>& DicPatchInfo() { return dic_; }
  const std::map<std::string, PatchElement>& DicPatchInfo() const { return dic_; }
  void SetDicPatchInfo(std::map<std::string, PatchElement> dic) { dic_ = std::move(dic); }

  bool TryGetValue(const std::string& name, PatchElement& element) const;
  const PatchElement* Find(const std::string& name) const;
  bool ContainsByBundleName(const std::string& name) const { return dic_.count(name) != 0; }
  // 1: this list lacks the element or holds an older one; 0: same version; 2: newer here.
  int CheckVer(const PatchElement& element) const;
  bool ContainsByMD5(const PatchElement& element) const;

  // Whether a stored file name from a list may become a path: letters, digits
  // and "_-.", parts joined by "/", no empty, "." or ".." part, not absolute.
  static bool IsSafeStoredName(std::string_view name);

 private:
  void ParseLine(const std::string& line);

  std::optional<std::string> randomSeed_;
  std::map<std::string, PatchElement> dic_;
};

}  // namespace GameFramework
