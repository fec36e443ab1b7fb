#pragma once
// Turns the content source tree into what a phone build ships in its
// streaming assets:
//   <out>/ProjectSetting.json, <out>/GADConfig, <out>/platform/...
//   <out>/<Platform>/buildpackege                 (keyword map, enciphered)
//   <out>/<Platform>/<game folder>/ABFiles.txt    (bundle list; enciphered in release)
//   <out>/<Platform>/<game folder>/<bundle>.pak3d (one bundle per resource)
//   <out>/<Platform>/<game folder>/<Game>         (the manifest bundle)
//   <out>/<Platform>/ResPackage/                  (the same bundles for the package pipeline, PackageWriter.h)
// Bundle names: the lower-cased path under content/<Game>/ with a trailing
// ".json" dropped, + ".pak3d"; every folder under data/ is one bundle of text
// tables; "*.scene.json" goes to "scene/" + path; a sprite-atlas sheet takes
// its texture into its own bundle.
// Art/ (SVG sources, see ArtBaker.h) is baked into UIAtlas/ sheets and
// Textures/; Sound/Sounds.json holds the recipe of every sound the audio table
// names, synthesized into its ResPath; sounds under "Audio/Once/" are also
// written loose (folder lower-cased) for the platform's sound engine.

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

struct PackOptions {
  std::string contentDir;
  std::string outDir;
  std::vector<std::string> games = {"Tolvane"};
  std::string platform = "Android";
  // Enciphered bundles and lists, as a release build ships them.
  bool release = false;
  // Config-bundle key written into a release list (empty: the framework's default key).
  std::string seed;
  int resourceVersion = 1;
  std::string versionData = "1.0.0";
  // Baked art and synthesized sounds by source hash; empty: bake every run.
  std::string cacheDir;
};

struct PackedBundle {
  std::string name;        // as the loaders ask for it ("ui/uiroot.prefab.pak3d")
  std::string storedName;  // file name under the game folder
  std::string md5;
  std::uint64_t size = 0;
  std::vector<std::string> assets;
};

struct PackResult {
  bool ok = false;
  // One line per fault, each naming the file.
  std::vector<std::string> errors;
  std::vector<PackedBundle> bundles;
  // Names that tables, layouts or the art's list ask for and the content
  // lacks (see ContentNames.h); they do not fail the run.
  std::vector<std::string> missingNames;
};

// The bundle a source file (path relative to the game folder) belongs to,
// without the extension; empty when the file is not packed on its own.
std::string BundleNameFor(const std::string& relativePath);
// Whether a path may be packed: letters, digits, "_-." and "/" only.
bool IsPackableName(const std::string& relativePath);

PackResult Pack(const PackOptions& options);

}  // namespace packer
