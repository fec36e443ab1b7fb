#pragma once
// Random score steps and chains of scores above or below a starting score.
// Scores hold hundredths; a step of one unit is 100.

#include <stack>
#include <string>
#include <utility>

#include "framework/text/BigNumExtension.h"

namespace Tolvane {

class RankInfoData_Value {
 public:
  using Big = GameFramework::BigInteger;
  RankInfoData_Value(int minStep, int maxStep) : maxStep(maxStep), minStep(minStep) {}

  // Pushes count chained score texts; the top is the value furthest from base.
  std::stack<std::string>& GetRomdomRankAIScore(std::stack<std::string>& stack, int count, const Big& base, bool up,
                                                bool bounded, const Big& bound);
  std::stack<std::string>& GetRomdomRankAIScore(std::stack<std::string>& stack, int count, const Big& base, bool up,
                                                int stepUnits, int ratio, int scale);
  Big GetRomdomRankAIScore(const Big& base, bool up, bool bounded, const Big& bound);
  Big GetRomdomRankAIScore(const Big& base, bool up, int lo, int hi, bool bounded, const Big& bound);
  Big GetRomdomRankAIScore(const Big& base, bool up, int stepUnits, int ratio, int scale);
  // The step range of a bounded run of count steps from base towards bound.
  std::pair<int, int> FitStepRange(int count, const Big& base, const Big& bound) const;

  int maxStep = 0;
  int minStep = 0;
  Big lastValue = 0;
};

}  // namespace Tolvane
