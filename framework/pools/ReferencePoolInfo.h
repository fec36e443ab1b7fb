/*
 * Carries one type's name and six counters, all set in the constructor and then read through const
 * getters.
 */
#pragma once

#include <string>

namespace GameFramework {

// Snapshot of one type's reference collection.
class ReferencePoolInfo {
 public:
  // The six counters are adjacent ints, so swapped arguments still compile; callers must keep to
  // the declared order.
  ReferencePoolInfo(std::string type, int unused, int using_, int acquire, int release, int add, int remove)
      : type_(std::move(type)), unused_(unused), using_(using_), acquire_(acquire), release_(release), add_(add),
        remove_(remove) {}
  const std::string& Type() const { return type_; }
  int UnusedReferenceCount() const { return unused_; }
  int UsingReferenceCount() const { return using_; }
  int AcquireReferenceCount() const { return acquire_; }
  int ReleaseReferenceCount() const { return release_; }
  int AddReferenceCount() const { return add_; }
  int RemoveReferenceCount() const { return remove_; }

 private:
  std::string type_;
  int unused_, using_, acquire_, release_, add_, remove_;
};

}  // namespace GameFramework
