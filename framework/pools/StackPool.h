/*
 * Lends out default-built elements and takes them back for reuse, the last one returned going out
 * first. StackPool owns its elements through all_, while stack_ holds plain pointers to the idle
 * ones. ListPool and HashSetPool each wrap one shared StackPool per element type, whose release
 * action empties the container before the next borrower sees it.
 */
#pragma once
// A pool of reusable elements kept on a stack. Elements live as long as the
// pool; callers borrow them by pointer and give them back.

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Debug.h"

namespace GameFramework {

template <class T>
class StackPool {
 public:
  using Action = std::function<void(T&)>;
  StackPool(Action onGet = {}, Action onRelease = {}) : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

  T* Get() {
    T* e;
    if (stack_.empty()) {
      // Each element has its own heap block, so pointers already lent stay valid when all_ grows.
      all_.push_back(std::make_unique<T>());
      e = all_.back().get();
    } else {
      e = stack_.back();
      stack_.pop_back();
    }
    if (onGet_) onGet_(*e);
    return e;
  }

  void Release(T* element) {
    if (!element) return;
    if (!stack_.empty() && stack_.back() == element) {
      engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    // The release action runs before the element can be lent again; null or the element already on
    // top never gets this far.
    if (onRelease_) onRelease_(*element);
    stack_.push_back(element);
  }

  int countAll() const { return static_cast<int>(all_.size()); }
  int countInactive() const { return static_cast<int>(stack_.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<T*> stack_;
  std::vector<std::unique_ptr<T>> all_;
  Action onGet_, onRelease_;
};

// Empty lists to borrow for scratch work.
template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() { return Pool().Get(); }
  static void Release(std::vector<T>* list) { Pool().Release(list); }
  static StackPool<std::vector<T>>& Pool() {
    // clear() keeps the vector's capacity, so a reused list can often fill again without
    // allocating.
    static StackPool<std::vector<T>> pool({}, [](std::vector<T>& l) { l.clear(); });
    return pool;
  }
};

template <class T>
class HashSetPool {
 public:
  static std::unordered_set<T>* Get() { return Pool().Get(); }
  static void Release(std::unordered_set<T>* set) { Pool().Release(set); }
  static StackPool<std::unordered_set<T>>& Pool() {
    static StackPool<std::unordered_set<T>> pool({}, [](std::unordered_set<T>& s) { s.clear(); });
    return pool;
  }
};

}  // namespace GameFramework
