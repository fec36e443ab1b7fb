#pragma once
// Weighted entries for the framework's weighted pick: a value with a weight,
// and a stack whose weight is how often its top value repeats.

#include <stack>
#include <vector>

#include "framework/random/RandomObject.h"

namespace Tolvane {

class RandomData : public GameFramework::RandomObject {
 public:
  RandomData(int value, int weight) : value_(value) { weight_ = weight; }
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }

 private:
  int value_ = 0;
};

class RandomStackData : public GameFramework::RandomObject {
 public:
  RandomStackData(std::stack<int> stack, int weight);
  const std::stack<int>& Value() const { return value_; }
  void SetValue(std::stack<int> stack) { value_ = std::move(stack); }
  // Weight := how many elements equal the top value (0 for an empty stack).
  void UpdateW();

  std::vector<int> snapshot;  // top first
  int topValue = 0;

 private:
  std::stack<int> value_;
};

}  // namespace Tolvane
