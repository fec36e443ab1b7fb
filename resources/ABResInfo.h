#pragma once
// The older bundle-list records, kept as part of the framework's surface.
// Nothing reads or writes them at run time; the four-field form is the one
// whose writer and reader agree.

#include <cstdint>
#include <map>
#include <string>

namespace GameFramework {

struct ABResFile {
  std::string File;
  std::string ObfuscatorName;
  std::string MD5;
  std::uint64_t Size = 0;
  bool isStreaming = false;
  std::int32_t Version = 0;
  // File|MD5|Size|True or False|Version (no stored name).
  std::string GetFileString() const;
};

class ABResInfo {
 public:
  // Throws std::runtime_error for malformed numbers or a repeated file.
  ABResInfo(const std::string& text, bool isStreaming);
  void Dispose() { dicFileInfo.clear(); }

  std::int32_t Version = 0;
  std::string VersionData;
  std::map<std::string, ABResFile> dicFileInfo;
};

}  // namespace GameFramework
