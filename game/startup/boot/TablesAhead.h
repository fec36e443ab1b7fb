#pragma once
// The configuration tables read ahead: as the program starts, a worker reads
// the shipped configuration bundle and parses its tables, so that the start
// road's tables step finds them parsed. The step still reads every table from
// the bundle the road loaded (patched or shipped) and takes a parse from here
// only for the very same text.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

class TablesAhead {
 public:
  // The configuration bundle under the streaming assets folder: the one
  // "<platform>/<game folder>/data/config<ext>" (none when there are several).
  static std::optional<std::string> ShippedConfigBundle(const std::string& streamingAssets);
  // Starts the worker on that bundle; nothing when there is none.
  static void Start(const std::string& streamingAssets);
  // Table name -> text of the bundle file, deciphered with key; empty for a
  // file that is missing, not deciphered by key or not a bundle.
  static std::map<std::string, std::string> ReadTexts(const std::string& bundleFile, const std::string& key);
  // The texts of the level tables shipped beside the configuration bundle
  // ("<game folder>/leveconfigdata/config/", bundles after their header).
  static std::vector<std::string> ReadLevelTexts(const std::string& configBundle);
};

}  // namespace Tolvane
