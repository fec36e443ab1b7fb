#pragma once
// The game's lazily created singletons. Each one, when first created, adds
// its reset to the exit action; AllSingleClassToNull runs and clears it, so
// every singleton is rebuilt fresh on its next use.

#include <functional>
#include <memory>
#include <vector>

namespace Tolvane {

class SingleClassExit {
 public:
  static void Add(std::function<void()> reset);
  // The level hub's AllSingleClassToNull: runs every reset once and clears them.
  static void AllSingleClassToNull();
  static size_t Count();
};

template <class T>
class SingleClass {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      SingleClassExit::Add([] { instance_.reset(); });
    }
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Tolvane
