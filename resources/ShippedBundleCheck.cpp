#include "resources/ShippedBundleCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/ciphers/MD5Utils.h"

namespace GameFramework {

namespace {

struct Shipped {
  std::string file;
  std::string what;  // "the bundle <name>"
  std::string md5;   // as the list records it
  std::uintmax_t size = 0;
  std::string digest, error;  // taken later
};

// Files are hashed by a few threads at once, each taking the next file in
// turn; the call returns when all are done, so the start stays on its frame.
constexpr unsigned kHashThreads = 4;

void TakeDigests(std::vector<Shipped>& files) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      try {
        int64_t read = 0;
        files[i].digest = MD5Utils::MD5File(files[i].file, read);
      } catch (const std::exception& ex) {
        files[i].error = ex.what();
      }
    }
  };
  std::vector<std::thread> helpers;
  const unsigned extra = std::min<std::size_t>(kHashThreads, files.size()) > 1
                             ? static_cast<unsigned>(std::min<std::size_t>(kHashThreads, files.size())) - 1
                             : 0;
  for (unsigned t = 0; t < extra; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to spare: this one hashes the rest
    }
  }
  work();
  for (auto& h : helpers) h.join();
}

}  // namespace

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckFiles(const PatchManifest& list,
                                                                          const std::string& folder) {
  std::vector<Shipped> files;
  for (const auto& [name, e] : list.DicPatchInfo()) {
    const std::string file = folder + e.ObfuscatorName;
    const std::string what = "the bundle " + name;
    if (!PatchManifest::IsSafeStoredName(e.ObfuscatorName)) return Problem{file, what + " has no safe file name"};
    // One look at the file gives both its kind and its size (hundreds of bundles).
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Problem{file, what + " is missing"};
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size != e.Size)
      return Problem{file, what + " is damaged (" + std::to_string(size) + " bytes, the bundle list records " +
                               std::to_string(e.Size) + ")"};
    files.push_back({file, what, e.MD5, size, {}, {}});
  }
  TakeDigests(files);
  for (const auto& f : files) {
    if (!f.error.empty()) return Problem{f.file, f.what + " cannot be read (" + f.error + ")"};
    if (f.digest != f.md5) return Problem{f.file, f.what + " is damaged (its digest is not the one the bundle list records)"};
  }
  return std::nullopt;
}

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckManifest(const std::set<std::string>& manifestBundles,
                                                                             const PatchManifest& list,
                                                                             const std::string& folder) {
  for (const auto& name : manifestBundles)
    if (!list.ContainsByBundleName(name))
      return Problem{folder + name, "the bundle " + name + " of the bundle manifest is not on the bundle list"};
  return std::nullopt;
}

}  // namespace GameFramework
