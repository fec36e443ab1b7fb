#pragma once
// Base of items picked by weight (expected 0 or more).

namespace GameFramework {

class RandomObject {
 public:
  virtual ~RandomObject() = default;
  int Weight() const { return weight_; }
  void SetWeight(int weight) { weight_ = weight; }

 protected:
  int weight_ = 0;
};

}  // namespace GameFramework
