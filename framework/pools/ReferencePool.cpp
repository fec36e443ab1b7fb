/*
 * Keeps one queue of idle objects for each run-time type, along with a table of factories that
 * make new ones. Acquire takes from the queue or calls the factory; Release clears the object and
 * queues it. The table's lock guards the list of collections and the factories, and each
 * collection's lock guards its queue. Where both are held, the table's lock is taken first, and
 * code holding a collection's lock must not ask for the table's.
 */
#include "framework/pools/ReferencePool.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <typeindex>

#include "framework/base/TypeName.h"

namespace GameFramework {
namespace {

struct ReferenceCollection {
  std::mutex lock;
  std::deque<std::unique_ptr<IReference>> queue;
  const std::type_info* type = nullptr;
  int usingCount = 0, acquireCount = 0, releaseCount = 0, addCount = 0, removeCount = 0;
};

struct Table {
  std::mutex lock;
  std::vector<std::pair<std::type_index, std::unique_ptr<ReferenceCollection>>> collections;  // table order
  std::map<std::type_index, ReferencePool::Factory> factories;
  bool strict = false;
};

Table& T() {
  static Table table;
  return table;
}

// Outside strict mode this accepts anything, even null, which GetReferenceCollection then refuses.
// In strict mode a type is valid once it has a factory.
void CheckType(const std::type_info* type) {
  if (!T().strict) return;
  if (!type) throw GameFrameworkException("Reference type is invalid.");
  std::lock_guard<std::mutex> g(T().lock);
  if (!T().factories.count(std::type_index(*type)))
    throw GameFrameworkException("Reference type '" + TypeName::Of(*type) + "' is invalid.");
}

// Creates the collection on first use. Collections are held by pointer, so the returned reference
// survives growth of the vector; ClearAll ends it.
ReferenceCollection& GetReferenceCollection(const std::type_info* type) {
  if (!type) throw GameFrameworkException("ReferenceType is invalid.");
  std::lock_guard<std::mutex> g(T().lock);
  std::type_index key(*type);
  for (auto& [k, c] : T().collections)
    if (k == key) return *c;
  auto c = std::make_unique<ReferenceCollection>();
  c->type = type;
  T().collections.emplace_back(key, std::move(c));
  return *T().collections.back().second;
}

std::unique_ptr<IReference> Make(const std::type_info& type) {
  ReferencePool::Factory f;
  {
    std::lock_guard<std::mutex> g(T().lock);
    auto it = T().factories.find(std::type_index(type));
    if (it != T().factories.end()) f = it->second;
  }
  if (!f) throw GameFrameworkException("Reference type '" + TypeName::Of(type) + "' is invalid.");
  // The factory was copied out and is called without the table's lock, so a constructor may itself
  // use the pool.
  return f();
}

// Takes the object that has waited longest. After Add of 2, three acquires leave acquireCount and
// usingCount at 3 and addCount at 3: two added ahead and one made here.
std::unique_ptr<IReference> AcquireFrom(ReferenceCollection& c) {
  c.usingCount++;
  c.acquireCount++;
  {
    std::lock_guard<std::mutex> g(c.lock);
    if (!c.queue.empty()) {
      auto r = std::move(c.queue.front());
      c.queue.pop_front();
      return r;
    }
  }
  c.addCount++;
  // Must stay outside the block above: Make takes the table's lock, and doing so under the queue's
  // lock could deadlock with GetAllReferencePoolInfos.
  return Make(*c.type);
}

// Destructors run here with the lock held, so a pooled object's destructor must not call back into
// the pool.
void RemoveAllFrom(ReferenceCollection& c) {
  std::lock_guard<std::mutex> g(c.lock);
  c.removeCount += static_cast<int>(c.queue.size());
  c.queue.clear();
}

}  // namespace

// Counts the types seen, not the objects.
int ReferencePool::Count() {
  std::lock_guard<std::mutex> g(T().lock);
  return static_cast<int>(T().collections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
  std::lock_guard<std::mutex> g(T().lock);
  std::vector<ReferencePoolInfo> out;
  for (auto& [k, c] : T().collections) {
    int unused;
    {
      std::lock_guard<std::mutex> q(c->lock);
      unused = static_cast<int>(c->queue.size());
    }
    out.emplace_back(TypeName::Of(*c->type), unused, c->usingCount, c->acquireCount, c->releaseCount, c->addCount,
                     c->removeCount);
  }
  return out;
}

// Factories are kept, so types stay known and can be acquired again; their counters start from 0
// in new collections.
void ReferencePool::ClearAll() {
  std::lock_guard<std::mutex> g(T().lock);
  for (auto& [k, c] : T().collections) RemoveAllFrom(*c);
  T().collections.clear();
}

bool ReferencePool::EnableStrictCheck() { return T().strict; }
void ReferencePool::SetEnableStrictCheck(bool on) { T().strict = on; }

void ReferencePool::RegisterFactory(const std::type_info& type, Factory factory) {
  std::lock_guard<std::mutex> g(T().lock);
  T().factories.try_emplace(std::type_index(type), std::move(factory));
}

std::unique_ptr<IReference> ReferencePool::AcquireTyped(const std::type_info& type) {
  ReferenceCollection& c = GetReferenceCollection(&type);
  if (*c.type != type) throw GameFrameworkException("Type is invalid.");
  return AcquireFrom(c);
}

std::unique_ptr<IReference> ReferencePool::Acquire(const std::type_info* type) {
  CheckType(type);
  return AcquireFrom(GetReferenceCollection(type));
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
  if (!reference) throw GameFrameworkException("Reference is invalid.");
  // The dynamic type picks the queue, so an object given back through a base pointer still lands
  // with its own class.
  const std::type_info& type = typeid(*reference);
  CheckType(&type);
  ReferenceCollection& c = GetReferenceCollection(&type);
  // Cleared before queueing, because another thread may acquire the object as soon as it is in the
  // queue.
  reference->Clear();
  {
    std::lock_guard<std::mutex> g(c.lock);
    c.queue.push_back(std::move(reference));
  }
  c.releaseCount++;
  c.usingCount--;
}

void ReferencePool::Release(IReference* reference) {
  if (!reference) throw GameFrameworkException("Reference is invalid.");
  const std::type_info& type = typeid(*reference);
  CheckType(&type);
  ReferenceCollection& c = GetReferenceCollection(&type);
  reference->Clear();
  {
    std::lock_guard<std::mutex> g(c.lock);
    // Compares addresses across the whole queue, so in strict mode the cost of a release grows
    // with the number of idle objects.
    if (T().strict && std::any_of(c.queue.begin(), c.queue.end(), [&](auto& q) { return q.get() == reference; }))
      throw GameFrameworkException("The reference has been released.");
    c.queue.emplace_back(reference);
  }
  c.releaseCount++;
  c.usingCount--;
}

void ReferencePool::Add(const std::type_info* type, int count, bool check) {
  if (check) CheckType(type);
  ReferenceCollection& c = GetReferenceCollection(type);
  // The objects are made first, without the queue's lock, as Make needs the table's. If a factory
  // throws, the queue and addCount are unchanged.
  std::vector<std::unique_ptr<IReference>> made;
  for (int i = 0; i < count; ++i) made.push_back(Make(*c.type));
  std::lock_guard<std::mutex> g(c.lock);
  c.addCount += count > 0 ? count : 0;
  for (auto& r : made) c.queue.push_back(std::move(r));
}

void ReferencePool::Remove(const std::type_info* type, int count, bool check) {
  if (check) CheckType(type);
  ReferenceCollection& c = GetReferenceCollection(type);
  std::lock_guard<std::mutex> g(c.lock);
  // Limits the count to what is queued: asking for 5 with 3 idle removes 3, and a negative count
  // removes none. Objects in use are not affected.
  int n = std::min<int>(std::max(count, 0), static_cast<int>(c.queue.size()));
  c.removeCount += n;
  for (int i = 0; i < n; ++i) c.queue.pop_front();
}

void ReferencePool::RemoveAll(const std::type_info* type, bool check) {
  if (check) CheckType(type);
  RemoveAllFrom(GetReferenceCollection(type));
}

}  // namespace GameFramework
