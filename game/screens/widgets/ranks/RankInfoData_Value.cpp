/*
 * Builds competitor scores by stepping away from a starting score, up or down. The single-score
 * overloads make one step, and the stack overloads feed each result into the next step and push
 * its text. A step is either drawn from a range, optionally stopping at a bound, or fixed in size
 * and taken by chance. After a run of at least one step, lastValue holds the final score as a
 * number.
 */
#include "game/screens/widgets/ranks/RankInfoData_Value.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/random/RandomHelper.h"

namespace Tolvane {

using GameFramework::BigNumExtension;
using GameFramework::RandomHelper;
using Big = RankInfoData_Value::Big;

// A bounded step stops at the bound: 5000 plus a draw of 7 units is 5700, cut to 5500 if that is
// the bound. The bound must lie in the direction of travel, since a base already past it is pulled
// back to it. Without a bound the score stops at zero.
Big RankInfoData_Value::GetRomdomRankAIScore(const Big& base, bool up, int lo, int hi, bool bounded, const Big& bound) {
  const Big step = Big(RandomHelper::Random(lo, hi)) * 100;
  Big v = up ? Big(base + step) : Big(base - step);
  if (bounded) {
    if (up && v > bound) v = bound;
    if (!up && v < bound) v = bound;
  } else if (v <= 0) {
    v = 0;
  }
  return v;
}

Big RankInfoData_Value::GetRomdomRankAIScore(const Big& base, bool up, bool bounded, const Big& bound) {
  return GetRomdomRankAIScore(base, up, minStep, maxStep, bounded, bound);
}

Big RankInfoData_Value::GetRomdomRankAIScore(const Big& base, bool up, int stepUnits, int ratio, int scale) {
  // A draw above ratio leaves the score as it was; with a scale of 1 or less the step is always
  // taken.
  if (scale > 1 && RandomHelper::Random(1, scale) > ratio) return base;
  const Big step = Big(stepUnits) * 100;
  Big v = up ? Big(base + step) : Big(base - step);
  return v <= 0 ? Big(0) : v;
}

std::pair<int, int> RankInfoData_Value::FitStepRange(int count, const Big& base, const Big& bound) const {
  if (count < 1) return {minStep, maxStep};
  const Big gap = boost::multiprecision::abs(base - bound);
  if (gap >= Big(count) * 100) return {0, minStep};
  // One step would make the divisor zero, so that case and an empty gap skip the division.
  const float d = count == 1 || gap == 0 ? 0.0f : BigNumExtension::Division(gap, Big(count - 1) * 100);
  if (d >= static_cast<float>(maxStep)) return {minStep, maxStep};
  if (minStep < static_cast<int>(d)) return {minStep, static_cast<int>(d)};
  return {0, minStep};
}

std::stack<std::string>& RankInfoData_Value::GetRomdomRankAIScore(std::stack<std::string>& stack, int count,
                                                                  const Big& base, bool up, bool bounded,
                                                                  const Big& bound) {
  if (count <= 0) return stack;
  // The range is fitted once from the whole gap, not again at each step. Once the chain reaches
  // the bound, further steps in the same direction repeat it.
  const auto [lo, hi] = bounded ? FitStepRange(count, base, bound) : std::pair{minStep, maxStep};
  Big v = base;
  for (int i = 0; i < count; ++i) {
    v = GetRomdomRankAIScore(v, up, lo, hi, bounded, bound);
    lastValue = v;
    stack.push(BigNumExtension::BigToString(v));
  }
  return stack;
}

std::stack<std::string>& RankInfoData_Value::GetRomdomRankAIScore(std::stack<std::string>& stack, int count,
                                                                  const Big& base, bool up, int stepUnits, int ratio,
                                                                  int scale) {
  Big v = base;
  for (int i = 0; i < count; ++i) {
    v = GetRomdomRankAIScore(v, up, stepUnits, ratio, scale);
    lastValue = v;
    stack.push(BigNumExtension::BigToString(v));
  }
  return stack;
}

}  // namespace Tolvane
