#pragma once
// One entry of a bundle list: where a bundle is stored, its digest, size and version.

#include <cstdint>
#include <string>

namespace GameFramework {

struct PatchElement {
  std::string EName;
  std::string ObfuscatorName;
  std::string MD5;
  std::uint64_t Size = 0;
  std::int32_t Version = 0;
  bool IsEncrypAB = false;

  // The five-field line form, the inverse of the list reader.
  std::string GetFileString() const;
};

}  // namespace GameFramework
