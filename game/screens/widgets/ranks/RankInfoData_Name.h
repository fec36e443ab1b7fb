#pragma once
// Draws competitor names, each with a picture (a country flag or an AI head),
// from the AI name table in the languages or countries the tables weigh.
// Every draw yields exactly the count asked for: a language without names
// left draws from English, and with no name at all a row gets an empty one.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/config/FeatureTables.h"

namespace Tolvane {

class RandomData;

// AINameLangeType: the language of a name column.
enum class AINameLangeType { ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, FR, PO, GE, VI, IN, IT, MA };

class RankInfoData_Name {
 public:
  RankInfoData_Name();

  void SetCurAiNameConfig(const std::vector<std::string>& exclusions);
  // count "image;name" strings in random order.
  std::vector<std::string> RandAIInfo(int count, bool spread);
  std::vector<std::string> RandAIInfo(int count, const std::vector<std::string>& exclusions, bool spread);

  // The name of a row in a language (English for a language without a column).
  static const std::string& NameIn(const AINameConfig& row, int lang);

  // RankControl.isUseCountryFlg: country flags instead of AI heads.
  bool useCountryFlg = false;

 private:
  void TallyDraws(const std::vector<RandomData>& list, int count, bool spread);
  void BuildNameList(bool countryMode);
  std::vector<int> PickNameIndexes(int k, int c) const;

  std::vector<std::string> drawnNames;
  std::vector<AINameConfig> workNames;
  std::map<int, std::vector<const std::string*>> namesPerLanguage;
  std::vector<std::pair<int, int>> drawTally;  // key -> names, in first-tally order
};

}  // namespace Tolvane
