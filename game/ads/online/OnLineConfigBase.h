#pragma once
// The online-parameter reader pattern: a reader knows its row id, fetches its
// value text once (process override, else the SDK's value, else the row's
// default) and parses it into a small record that its consumer keeps.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

// One step of a gap schedule: `gap` applies while the highest level is below
// `endlevelIndex`.
struct GapData {
  GapData(std::int32_t end, std::int32_t g) : endlevelIndex(end), gap(g) {}
  std::int32_t endlevelIndex;
  std::int32_t gap;
};

// A stack of gap steps; back() is the top (the smallest bound).
using GapStack = std::vector<GapData>;

// The two steps of a schedule row: one that ends at the "every third" bound,
// one at the "every second" bound. The step that ends first applies first (on
// a tie, the second-bound one).
struct GapPhases {
  GapPhases(GapData third, GapData second)
      : early(third.endlevelIndex < second.endlevelIndex ? third : second),
        late(third.endlevelIndex < second.endlevelIndex ? second : third) {}
  GapStack Stack() const { return {late, early}; }
  GapData early;
  GapData late;
};

class OnLineConfigDataBase {
 public:
  virtual ~OnLineConfigDataBase() = default;
  bool isOpen = false;
  std::string key;

  // Advances the schedule to the highest level reached and writes the gap
  // that applies; a null schedule leaves the gap alone, a spent one gives 0.
  void UpdateShowInsertADGap(std::optional<GapStack>& gaps, int& gap) const;
};

class OnLineConfigBase {
 public:
  virtual ~OnLineConfigBase() = default;
  int onlineConfigID = 0;
  // The value cut into fields; empty optional when nothing was fetched.
  std::optional<std::vector<std::string>> onlineValues;

  virtual OnLineConfigDataBase* ReadConfig() { return nullptr; }

 protected:
  // The fetch; `key` receives the row's online key.
  std::string InitReadConfig(std::string& key);
  // Keeps a non-empty value, cut at '_' or whole.
  void StoreValue(const std::string& value, bool cut);
};

class OnLineConfigFactory {
 public:
  // Builds the reader (which fetches) and hands out its record.
  template <class T>
  static std::unique_ptr<typename T::Data> GetOnLineConfigData() {
    T reader;
    reader.ReadConfig();
    return std::move(reader.configData);
  }
};

// Text helpers of the readers.
namespace OnlineText {
// Cuts at every separator, keeping empty parts.
std::vector<std::string> Split(const std::string& text, char sep);
// A signed 32-bit decimal with optional white space around it and one sign;
// nullopt for anything else (empty, fraction, other characters, overflow).
std::optional<std::int32_t> ParseInt(const std::string& text);
const char* Bool(bool b);
// The shortest text that reads back as the value, fixed unless the exponent
// form is shorter ("60", "1.5", "1E+20").
std::string Float(float v);
// The log lines of a level-gap schedule (gaps of two or three levels) that
// starts at level `start`: `head` opens each line, `ad` names the ad shown.
std::vector<std::string> LevelGapLines(const std::string& head, const std::string& ad, int start, const GapPhases& p);
}  // namespace OnlineText

}  // namespace Tolvane
