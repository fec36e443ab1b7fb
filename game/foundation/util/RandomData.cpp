/*
 * Stores a stack with a given weight until UpdateW recounts it.
 */
#include "game/foundation/util/RandomData.h"

namespace Tolvane {

RandomStackData::RandomStackData(std::stack<int> stack, int weight) : value_(std::move(stack)) {
  weight_ = weight;
  if (!value_.empty()) topValue = value_.top();
}

void RandomStackData::UpdateW() {
  weight_ = 0;
  snapshot.clear();
  // With 2, 5, 5 pushed, the snapshot is 5, 5, 2 and the weight 2.
  std::stack<int> copy = value_;
  while (!copy.empty()) {
    snapshot.push_back(copy.top());
    copy.pop();
  }
  if (snapshot.empty()) return;
  topValue = snapshot.front();
  for (int v : snapshot)
    if (v == topValue) ++weight_;
}

}  // namespace Tolvane
