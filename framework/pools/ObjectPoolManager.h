#pragma once
// The framework module that owns every object pool (priority 70). Pools are
// keyed by their full name: the object type's name, or "{type}.{name}".

#include <cfloat>
#include <climits>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/pools/ObjectPool.h"

namespace GameFramework {

class ObjectPoolManager : public GameFrameModule {
 public:
  int Priority() const override { return 70; }
  void Init(const ArgList& args) override { Complete(); }
  void Start() override {}
  void Update(float elapse, float realElapse) override;
  void Shutdown() override;

  int Count() const { return static_cast<int>(pools_.size()); }

  template <class T>
  bool HasObjectPool(const std::string& name = "") const {
    return Find(FullName<T>(name)) != nullptr;
  }
  template <class T>
  IObjectPool<T>* GetObjectPool(const std::string& name = "") const {
    return static_cast<IObjectPool<T>*>(Find(FullName<T>(name)));
  }
  ObjectPoolBase* GetObjectPool(const std::string& fullName) const { return Find(fullName); }
  std::vector<ObjectPoolBase*> GetAllObjectPools(bool sort = false) const;

  template <class T>
  IObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name = "", int capacity = INT_MAX,
                                              float expireTime = FLT_MAX, int priority = 0) {
    return InternalCreateObjectPool<T>(name, false, capacity, expireTime, priority);
  }
  template <class T>
  IObjectPool<T>* CreateMultiSpawnObjectPool(const std::string& name = "", int capacity = INT_MAX,
                                             float expireTime = FLT_MAX, int priority = 0) {
    return InternalCreateObjectPool<T>(name, true, capacity, expireTime, priority);
  }

  template <class T>
  bool DestroyObjectPool(const std::string& name = "") {
    return DestroyByFullName(FullName<T>(name));
  }
  bool DestroyObjectPool(ObjectPoolBase* pool);

  // The same by run-time type, for code that names the pooled type only at
  // run time. A type is known once a typed form or RegisterObjectType has
  // named it; any other fails as not a pooled object type.
  using Maker = std::function<std::unique_ptr<ObjectPoolBase>(const std::string&, bool, int, float, int)>;
  template <class T>
  static void RegisterObjectType() {
    static_assert(std::is_base_of_v<ObjectBase, T>);
    RegisterMaker(typeid(T), [](const std::string& name, bool multi, int capacity, float expire, int priority) {
      return std::unique_ptr<ObjectPoolBase>(std::make_unique<ObjectPool<T>>(name, multi, capacity, expire, priority));
    });
  }
  // Without a name an empty type fails; with one an empty type has no pool.
  bool HasObjectPool(const std::type_info* type) const;
  bool HasObjectPool(const std::type_info* type, const std::string& name) const;
  // Without a name nothing is checked; with one the type is.
  ObjectPoolBase* GetObjectPool(const std::type_info* type) const;
  ObjectPoolBase* GetObjectPool(const std::type_info* type, const std::string& name) const;
  ObjectPoolBase* CreateSingleSpawnObjectPool(const std::type_info* type, const std::string& name = "",
                                              int capacity = INT_MAX, float expireTime = FLT_MAX, int priority = 0) {
    return InternalCreateObjectPool(type, name, false, capacity, expireTime, priority);
  }
  ObjectPoolBase* CreateMultiSpawnObjectPool(const std::type_info* type, const std::string& name = "",
                                             int capacity = INT_MAX, float expireTime = FLT_MAX, int priority = 0) {
    return InternalCreateObjectPool(type, name, true, capacity, expireTime, priority);
  }
  bool DestroyObjectPool(const std::type_info* type, const std::string& name = "");

  void Release();
  void ReleaseAllUnused();

  template <class T>
  static std::string FullName(const std::string& name) {
    return name.empty() ? TypeName::Of<T>() : TypeName::Of<T>() + "." + name;
  }

 private:
  static void RegisterMaker(const std::type_info& type, Maker maker);
  // Fails for an empty type or one not known as a pooled object type.
  static const Maker& CheckedMaker(const std::type_info* type);
  ObjectPoolBase* InternalCreateObjectPool(const std::type_info* type, const std::string& name, bool multi,
                                           int capacity, float expire, int priority);

  template <class T>
  ObjectPool<T>* InternalCreateObjectPool(const std::string& name, bool multi, int capacity, float expire,
                                          int priority) {
    RegisterObjectType<T>();
    std::string full = FullName<T>(name);
    if (Find(full)) throw GameFrameworkException("Already exist object pool '" + full + "'.");
    auto pool = std::make_unique<ObjectPool<T>>(name, multi, capacity, expire, priority);
    ObjectPool<T>* raw = pool.get();
    pools_.emplace_back(full, std::move(pool));
    return raw;
  }
  ObjectPoolBase* Find(const std::string& fullName) const;
  bool DestroyByFullName(const std::string& fullName);

  std::vector<std::pair<std::string, std::unique_ptr<ObjectPoolBase>>> pools_;
};

// Registers the pool module with the module registry (by the name
// "ObjectPoolManager" too, as the start-up entry asks for it).
void RegisterPoolModules();

}  // namespace GameFramework
