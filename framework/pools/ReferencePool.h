#pragma once
// Reusable small objects kept per run-time type, with usage counters.
// Acquired references belong to the caller until given back; queued ones
// belong to the pool. A type becomes known to the pool through the typed
// calls (or Register<T>), which record how to make one.

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/base/GameFrameworkException.h"
#include "framework/pools/IReference.h"
#include "framework/pools/ReferencePoolInfo.h"

namespace GameFramework {

class ReferencePool {
 public:
  using Factory = std::function<std::unique_ptr<IReference>()>;

  static int Count();
  static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
  static void ClearAll();
  static bool EnableStrictCheck();
  static void SetEnableStrictCheck(bool on);

  template <class T>
  static void Register() {
    static_assert(std::is_base_of_v<IReference, T>);
    RegisterFactory(typeid(T), [] { return std::unique_ptr<IReference>(new T()); });
  }
  template <class T>
  static std::unique_ptr<T> Acquire() {
    Register<T>();
    std::unique_ptr<IReference> r = AcquireTyped(typeid(T));
    return std::unique_ptr<T>(static_cast<T*>(r.release()));
  }
  static std::unique_ptr<IReference> Acquire(const std::type_info* type);

  static void Release(std::unique_ptr<IReference> reference);
  template <class T>
  static void Release(std::unique_ptr<T> reference) {
    Release(std::unique_ptr<IReference>(reference.release()));
  }
  // Gives back a reference the caller holds by pointer; the pool owns it
  // afterwards. In strict mode a reference already queued is refused.
  static void Release(IReference* reference);

  template <class T>
  static void Add(int count) {
    Register<T>();
    Add(&typeid(T), count, false);
  }
  static void Add(const std::type_info* type, int count) { Add(type, count, true); }
  template <class T>
  static void Remove(int count) {
    Remove(&typeid(T), count, false);
  }
  static void Remove(const std::type_info* type, int count) { Remove(type, count, true); }
  template <class T>
  static void RemoveAll() {
    RemoveAll(&typeid(T), false);
  }
  static void RemoveAll(const std::type_info* type) { RemoveAll(type, true); }

 private:
  static void RegisterFactory(const std::type_info& type, Factory factory);
  static std::unique_ptr<IReference> AcquireTyped(const std::type_info& type);
  static void Add(const std::type_info* type, int count, bool check);
  static void Remove(const std::type_info* type, int count, bool check);
  static void RemoveAll(const std::type_info* type, bool check);
};

}  // namespace GameFramework
