#pragma once
// Makes a patched content version for the patch host: from the bundle list
// the app shipped with and a newer packed content folder, the core patch
// (every bundle whose digest changed, under a new version) and the version
// file that points the game at it.
//
// Layout under `out` (the server's content folder), for a patch base
// "<host>/<base>":
//   <base>/<package>/<versionName>/AppVersionInfo.txt
//   <base>/core/<coreVersion>/ABFiles.txt and the changed bundles' files
//   <base>/common/ABFiles.txt and its bundles' files, when bundles are named
//   for the common patch: those the game fetches one by one when it first
//   needs them (the core list leaves them out).

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct PatchPackOptions {
  std::filesystem::path shipped;  // folder of the app's own ABFiles.txt
  std::filesystem::path next;     // folder of the newer ABFiles.txt and its stored files
  std::filesystem::path out;
  std::string base = "patch";
  std::string package, versionName;
  int coreVersion = 2;
  std::vector<std::string> common;  // bundle names that go into the common patch
  int commonVersion = 1;
};

struct PatchPackResult {
  bool ok = false;
  std::vector<std::string> changed;  // bundle names that go into the patch
  std::vector<std::string> common;   // bundle names that go into the common patch
  std::vector<std::string> errors;
};

PatchPackResult MakePatch(const PatchPackOptions& options);

}  // namespace packer
