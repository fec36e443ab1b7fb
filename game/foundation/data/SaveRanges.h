#pragma once
// The range each number of a saved record may hold. A save whose number lies
// outside (a huge coin count, a negative level) is brought into range field
// by field before its manager reads it: one line names the file and the
// field, a copy of the file is kept, and every other field stays as saved.

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {

struct SaveFieldRange {
  // A key of the record's object; a list of numbers is brought in element by element.
  std::string field;
  double min = std::numeric_limits<int>::min();
  double max = std::numeric_limits<int>::max();
};

class SaveRanges {
 public:
  // The ranges of the records the game ships, by data key.
  static const std::map<std::string, std::vector<SaveFieldRange>>& Table();

  // The text with its numbers in range; unchanged when all are (or when it is
  // not a JSON object). Each field brought in goes to fixed, named.
  static std::string Bring(const std::vector<SaveFieldRange>& ranges, const std::string& text,
                           std::vector<std::string>* fixed);
};

}  // namespace GameFramework
