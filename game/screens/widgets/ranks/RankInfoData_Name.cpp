/*
 * Turns the configured weights into a shuffled list of "picture;name" rows. A draw rebuilds the
 * pool of usable names, tallies how many rows each country or language gets, then picks names and
 * pictures key by key. The steps share member state, so they must run in the order RandAIInfo
 * gives them. Each call discards the previous pool, tally and result.
 */
#include "game/screens/widgets/ranks/RankInfoData_Name.h"

#include <algorithm>

#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::RandomHelper;

namespace {
constexpr int kEn = static_cast<int>(AINameLangeType::EN);
// The thirteen name columns with the language each counts for.
const std::pair<int, std::string AINameConfig::*> kColumns[] = {
    {0, &AINameConfig::zh_ch}, {1, &AINameConfig::zh_tw}, {2, &AINameConfig::en}, {3, &AINameConfig::ja},
    {4, &AINameConfig::ko},    {5, &AINameConfig::ru},    {6, &AINameConfig::sp}, {7, &AINameConfig::fr},
    {8, &AINameConfig::po},    {9, &AINameConfig::ge},    {11, &AINameConfig::In}, {12, &AINameConfig::It},
    {13, &AINameConfig::Ma}};
}  // namespace

// The flag is read once here, so a later change of the rank flag does not reach an existing object
// unless useCountryFlg is set by hand.
RankInfoData_Name::RankInfoData_Name() : useCountryFlg(ProcessControl::I()->CurRankFlg() == 0) {}

// The result refers into row, so it lives no longer than the row does. Language 10 has no column
// and gets the English name.
const std::string& RankInfoData_Name::NameIn(const AINameConfig& row, int lang) {
  for (const auto& [l, column] : kColumns)
    if (l == lang) return row.*column;
  return row.en;
}

void RankInfoData_Name::SetCurAiNameConfig(const std::vector<std::string>& exclusions) {
  workNames.clear();
  namesPerLanguage.clear();
  ConfigMgr::Instance().dicAIName_M().ForEach([&](const AINameConfig& row) {
    // A match in one language column drops the whole row, so an excluded competitor cannot come
    // back under its name in another language.
    const bool excluded = std::any_of(kColumns, std::end(kColumns), [&](const auto& c) {
      return std::find(exclusions.begin(), exclusions.end(), row.*c.second) != exclusions.end();
    });
    if (!excluded) workNames.push_back(row);
  });
  // The language lists hold pointers into workNames. They are filled only after workNames is
  // complete, because a later push_back could move the rows and leave the pointers dangling.
  for (const auto& row : workNames)
    for (const auto& [lang, column] : kColumns)
      if (!(row.*column).empty()) namesPerLanguage[lang].push_back(&(row.*column));
}

std::vector<std::string> RankInfoData_Name::RandAIInfo(int count, bool spread) { return RandAIInfo(count, {}, spread); }

std::vector<std::string> RankInfoData_Name::RandAIInfo(int count, const std::vector<std::string>& exclusions,
                                                       bool spread) {
  SetCurAiNameConfig(exclusions);
  auto& cfg = ConfigMgr::Instance();
  const bool countryMode = useCountryFlg;
  const auto& list = countryMode ? cfg.countryRandomList : cfg.nameRandomList;
  // A negative count is treated as zero and yields an empty list.
  TallyDraws(list, std::max(count, 0), spread);
  BuildNameList(countryMode);
  return drawnNames;
}

void RankInfoData_Name::TallyDraws(const std::vector<RandomData>& list, int count, bool spread) {
  drawTally.clear();
  // Entries with the same key share one tally, so their names are picked in one go rather than
  // separately.
  auto add = [this](int key, int k) {
    auto it = std::find_if(drawTally.begin(), drawTally.end(), [key](const auto& e) { return e.first == key; });
    if (it == drawTally.end()) drawTally.emplace_back(key, k);
    else it->second += k;
  };
  const int n = static_cast<int>(list.size());
  // No source to weigh: every name comes from English.
  if (n == 0) {
    if (count > 0) add(-1, count);
    return;
  }
  int rest = count;
  // Whole rounds are dealt evenly and only the remainder is drawn. With count 7 and 3 entries,
  // each entry gets 2 and one row is left; spread gives it to the first entry, otherwise the
  // weights decide.
  if (count >= n) {
    for (const auto& e : list) add(e.Value(), count / n);
    rest = count % n;
  }
  for (int i = 0; i < rest; ++i) {
    const RandomData* pick = spread ? &list[static_cast<size_t>(i)] : RandomHelper::GetRandomWeight(list);
    add(pick ? pick->Value() : list.front().Value(), 1);
  }
}

// Positions are 1-based. With fewer names than rows they cycle: k = 5 and c = 3 give 3, 1, 2, 3,
// 1.
std::vector<int> RankInfoData_Name::PickNameIndexes(int k, int c) const {
  if (c >= k) return RandomHelper::Randoms(k, 1, c + 1).value_or(std::vector<int>{});
  std::vector<int> out;
  for (int i = 0; i < k; ++i) out.push_back(i % c == 0 ? c : i % c);
  return out;
}

void RankInfoData_Name::BuildNameList(bool countryMode) {
  drawnNames.clear();
  auto& cfg = ConfigMgr::Instance();
  for (const auto& [key, k] : drawTally) {
    const CountryConfigConfig* country = countryMode && key >= 0 ? cfg.dicCountryConfig.Find(key) : nullptr;
    int lang = key < 0 ? kEn : country ? country->LangKey : key;
    // Exclusions can empty a language: its names come from English.
    if (namesPerLanguage[lang].empty()) lang = kEn;
    const auto& names = namesPerLanguage[lang];
    const int c = static_cast<int>(names.size());
    // Position 0 stands for "no name" and becomes an empty string below, which keeps the row count
    // intact.
    std::vector<int> positions = c > 0 ? PickNameIndexes(k, c) : std::vector<int>(static_cast<size_t>(k), 0);
    for (int j : positions) {
      std::string image = countryMode ? (country ? country->countryFlagName : std::string("country_com"))
                                      : cfg.GetAIRandomHeadName();
      const std::string name = j >= 1 && j <= c ? *names[static_cast<size_t>(j - 1)] : std::string();
      const int at = RandomHelper::Random(0, std::max(0, static_cast<int>(drawnNames.size()) - 1));
      drawnNames.insert(drawnNames.begin() + at, image + ";" + name);
    }
  }
}

}  // namespace Tolvane
