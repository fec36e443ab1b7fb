#pragma once

namespace GameFramework {

// A small object the reference pool reuses; Clear resets it for reuse.
class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace GameFramework
