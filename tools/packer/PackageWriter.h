#pragma once
// The package pipeline's copy of the packed content: <Platform>/ResPackage/
// with one stored file per bundle and the index "PackageManifest.json" that
// names each bundle's addresses and the bundles it depends on.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct PackageBundle {
  std::string name;  // the loaders' bundle name without its extension ("ui/uiroot.prefab")
  std::vector<std::uint8_t> built;
  std::vector<std::string> assets, scenes;  // as stored in the bundle
  std::vector<std::string> dependencies;    // bundle names, as `name`
  // A one-shot sound's clip, which the platform's sound engine reads as a raw
  // file: DefaultPackage/<package name with "once" as "onceraw">.
  std::vector<std::uint8_t> raw;
};

// "ui/uiroot.prefab" → "ui_uiroot_prefab": the package's plain bundle names.
std::string PackageBundleName(const std::string& bundleName);

// Writes the folder anew; release stores bundles as the package's build step does.
bool WritePackage(const std::filesystem::path& dir, const std::vector<PackageBundle>& bundles, bool release,
                  std::vector<std::string>& errors);

}  // namespace packer
