#pragma once
// The start's check of the shipped bundles: every bundle the list names lies
// in the bundle folder with the size and digest the list records, and every
// bundle the manifest names is on the list. A bundle that fails is named with
// its file, so the start stops at once instead of reaching a game that cannot
// be played. Each file is read once (the content is a few MB), by a few
// threads at once. With a digest record, a file whose size, change times and
// inode are the ones recorded when its digest last matched is not read again:
// any write to it through the file system changes its change time.

#include <optional>
#include <set>
#include <string>

#include "resources/PatchManifest.h"

namespace GameFramework {

class ShippedBundleCheck {
 public:
  struct Problem {
    std::string file;   // the bundle's file
    std::string cause;  // "the bundle <name> is missing" / "... is damaged (...)"
  };

  // The first bundle of the list (in name order) whose file is missing or
  // differs from its entry; folder ends in "/".
  // recordFile (optional) keeps the stamps of files that passed.
  static std::optional<Problem> CheckFiles(const PatchManifest& list, const std::string& folder,
                                           const std::string& recordFile = {});
  // The digest of file, taken now on any thread (none when it cannot be
  // read). This run remembers it with the file's size, change times and
  // inode, so that a check of the same unchanged file soon after (a patch's
  // cover of the files it has just verified) does not read it again.
  static std::optional<std::string> TakeDigest(const std::string& file);
  // The digest record's name in the data folder.
  static constexpr const char* kRecordName = "ShippedBundleDigests.json";
  // Without a digest record (a first start), starts taking the digests of
  // every file under folder on background threads, largest first, as
  // TakeDigest does, so the check finds them taken while the start did other
  // work. The next CheckFiles takes the rest with them; a file changed since
  // is read again there.
  static void TakeDigestsAhead(const std::string& folder, const std::string& recordFile);
  // Without help, stops and joins the threads taking the digests ahead (a
  // run that ends before its check must not leave them reading while the
  // process exits). With help, the caller takes the files not yet started in
  // turn with them, then reads again itself any file still being read, and
  // returns without waiting for any thread.
  static void WaitForDigestsAhead(bool help = false);
  // The first bundle of the manifest that the list lacks.
  static std::optional<Problem> CheckManifest(const std::set<std::string>& manifestBundles,
                                              const PatchManifest& list, const std::string& folder);
};

}  // namespace GameFramework
