#pragma once

namespace Tolvane {

// A move between two tubes.
class IStep {
 public:
  virtual ~IStep() = default;
  virtual int from() const = 0;
  virtual void SetFrom(int value) = 0;
  virtual int to() const = 0;
  virtual void SetTo(int value) = 0;
};

}  // namespace Tolvane
