/*
 * Checks the generic object pool and its manager with records that log their release instead of
 * freeing anything. The fixture owns the things, the release log and a hand-driven clock, so time
 * passes only when a test moves it. Objects enter through Register, in use or idle, move between
 * the two with Spawn and Unspawn, and leave through a release whose order the log shows. The
 * manager tests create, find and destroy pools through typed and run-time forms, which share one
 * set of pools.
 */
#include <gtest/gtest.h>

#include "framework/pools/ObjectPoolManager.h"

using namespace GameFramework;
using namespace std::chrono_literals;

namespace {

struct Thing {
  int id;
};

// Release only notes the id; the thing itself belongs to the fixture's vector, so its address
// stays good after a release.
struct PooledThing : ObjectBase {
  PooledThing(std::string name, Thing* t, std::vector<int>* released, int priority = 0)
      : ObjectBase(std::move(name), t, false, priority), thing(t), released(released) {}
  void Release() override { released->push_back(thing->id); }
  Thing* thing;
  std::vector<int>* released;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    now = PoolDateTime(std::chrono::hours(1000));
    // The clock keeps a pointer to this fixture, so TearDown has to reset it before the fixture is
    // destroyed.
    ObjectPoolClock::Set([this] { return now; });
    for (int i = 0; i < 8; ++i) things.push_back(Thing{i});
  }
  void TearDown() override { ObjectPoolClock::Reset(); }
  std::unique_ptr<PooledThing> Make(int i, const std::string& name = "", int priority = 0) {
    return std::make_unique<PooledThing>(name, &things[static_cast<size_t>(i)], &released, priority);
  }
  PoolDateTime now;
  std::vector<Thing> things;
  std::vector<int> released;
};

}  // namespace

TEST_F(ObjectPoolTest, SpawnReusesIdleAndRespectsMultiSpawn) {
  ObjectPool<PooledThing> single("s", false);
  // Registering with true counts as the first spawn: nothing is idle here, and the multi-spawn
  // pool below reaches a count of 2 after one Spawn.
  single.Register(Make(0, "a"), true);
  EXPECT_EQ(single.Spawn("a"), nullptr);
  single.Unspawn(&things[0]);
  EXPECT_EQ(single.Spawn("a")->thing->id, 0);
  ObjectPool<PooledThing> multi("m", true);
  multi.Register(Make(1, "a"), true);
  EXPECT_EQ(multi.Spawn("a")->thing->id, 1);
  EXPECT_EQ(multi.GetAllObjectInfos()[0].SpawnCount, 2);
}

TEST_F(ObjectPoolTest, DoubleGiveBackStopsAtZeroAndKeepsObjectSafe) {
  ObjectPool<PooledThing> pool("p", false, 1);
  PooledThing* a = pool.Register(Make(0, "a"), true);
  pool.Unspawn(&things[0]);
  EXPECT_EQ(pool.Spawn("a"), a);  // in use again elsewhere
  // If two give-backs took the count from 1 to -1, one Spawn would bring it to 0 and the object
  // would look idle while in use; the last Spawn guards against that.
  pool.Unspawn(&things[0]);
  pool.Unspawn(a);  // second give-back: a warning, nothing else
  EXPECT_EQ(pool.GetAllObjectInfos()[0].SpawnCount, 0);
  EXPECT_EQ(pool.Spawn("a"), a);
  EXPECT_EQ(pool.Spawn("a"), nullptr);  // not handed out twice
  EXPECT_TRUE(released.empty());
}

TEST_F(ObjectPoolTest, ReleaseOrderExpiredThenPriorityThenAge) {
  ObjectPool<PooledThing> pool("p", false, INT_MAX, 10);
  std::vector<PooledThing*> objs;
  for (int i = 0; i < 3; ++i) objs.push_back(pool.Register(Make(i), false));
  pool.Register(Make(3, "", 5), false);
  pool.Register(Make(4, "", 1), false);
  now += 1s;
  pool.Register(Make(5, "", 1), false);
  // Twenty seconds idle is past the expiry of 10; things 3, 4 and 5 are at most one second old.
  for (auto* o : objs) o->SetLastUseTime(now - 20s);
  pool.Release(1);
  // The three expired ones whatever the count, nothing more.
  EXPECT_EQ(released, (std::vector<int>{0, 1, 2}));
  released.clear();
  pool.SetExpireTime(FLT_MAX);
  // With expiry out of play, three objects against a capacity of 1 means two must go: 4 and 5 have
  // priority 1, and 4 is a second older.
  pool.SetCapacity(1);
  // Lowest priority first, then the one used longer ago.
  EXPECT_EQ(released, (std::vector<int>{4, 5}));
  EXPECT_EQ(pool.Count(), 1);
  released.clear();
  pool.SetCapacity(1);  // unchanged: no release
  EXPECT_TRUE(released.empty());
  pool.Register(Make(6, "", 5), false);  // registering releases down to capacity
  EXPECT_EQ(released, (std::vector<int>{3}));
  EXPECT_THROW(pool.SetCapacity(-1), GameFrameworkException);
}

TEST_F(ObjectPoolTest, InUseAndLockedAreNeverReleasedAutomatically) {
  ObjectPool<PooledThing> pool("p", false, 2, FLT_MAX);
  pool.Register(Make(0), true);
  pool.Register(Make(1), true);
  pool.Register(Make(2), true);  // third in use in a pool of 2: nothing to release
  EXPECT_TRUE(released.empty());
  // Locked before it is given back: with three objects in a pool of 2, Unspawn would otherwise
  // release it at once, as it does thing 1 below.
  pool.SetLocked(&things[0], true);
  pool.Unspawn(&things[0]);
  EXPECT_TRUE(released.empty());
  pool.Unspawn(&things[1]);
  EXPECT_EQ(released, (std::vector<int>{1}));
  EXPECT_THROW(pool.Unspawn(&things[7]), GameFrameworkException);
  EXPECT_THROW(pool.Unspawn(static_cast<const void*>(nullptr)), GameFrameworkException);
  pool.Shutdown();
  // Shutdown releases the locked 0 and the still used 2 as well.
  EXPECT_EQ(released, (std::vector<int>{1, 0, 2}));
}

TEST_F(ObjectPoolTest, AutoReleaseOnRealTimeInterval) {
  ObjectPool<PooledThing> pool("p", false, 0, 10);
  // Raised from 0 so that the idle registrations are not released straight away; the expiry check
  // in Update is then what removes them.
  pool.SetCapacity(5);
  pool.Register(Make(0), false);
  pool.Register(Make(1), false);
  now += 11s;
  pool.Update(0, 9.5f);
  EXPECT_TRUE(released.empty());
  // The second argument accumulates: 9.5 + 0.5 reaches the 10 second interval. Both objects had
  // already expired before the first Update, and that alone did not release them.
  pool.Update(0, 0.5f);
  EXPECT_EQ(released, (std::vector<int>{0, 1}));
}

TEST(ObjectPoolManager, PoolsByFullName) {
  ObjectPoolManager m;
  auto* a = m.CreateSingleSpawnObjectPool<PooledThing>("NormalPool", 50, 10);
  EXPECT_EQ(a->FullName(), ObjectPoolManager::FullName<PooledThing>("NormalPool"));
  EXPECT_TRUE(m.HasObjectPool<PooledThing>("NormalPool"));
  EXPECT_FALSE(m.HasObjectPool<PooledThing>());
  EXPECT_THROW(m.CreateMultiSpawnObjectPool<PooledThing>("NormalPool"), GameFrameworkException);
  m.CreateMultiSpawnObjectPool<PooledThing>("", 1, 1, -3);
  EXPECT_EQ(m.GetAllObjectPools(true)[0]->Name(), "");
  EXPECT_EQ(m.Count(), 2);
  EXPECT_TRUE(m.DestroyObjectPool<PooledThing>("NormalPool"));
  EXPECT_FALSE(m.DestroyObjectPool<PooledThing>("NormalPool"));
  m.Shutdown();
  EXPECT_EQ(m.Count(), 0);
}

// The forms by run-time type make and find the same pools as the typed ones,
// and refuse an empty type or one that is not a pooled object type.
TEST(ObjectPoolManager, PoolsByRunTimeType) {
  ObjectPoolManager m;
  const std::type_info* pooled = &typeid(PooledThing);
  // A type_info alone cannot build a pool of a C++ type, so the type is made known through a
  // template call first.
  ObjectPoolManager::RegisterObjectType<PooledThing>();
  ObjectPoolBase* single = m.CreateSingleSpawnObjectPool(pooled, "Cups", 5);
  EXPECT_FALSE(single->AllowMultiSpawn());
  EXPECT_EQ(single->Capacity(), 5);
  EXPECT_EQ(single, m.GetObjectPool<PooledThing>("Cups"));
  EXPECT_EQ(m.GetObjectPool(pooled, "Cups"), single);
  EXPECT_TRUE(m.CreateMultiSpawnObjectPool(pooled)->AllowMultiSpawn());
  EXPECT_TRUE(m.HasObjectPool(pooled));
  EXPECT_TRUE(m.HasObjectPool(pooled, "Cups"));
  EXPECT_FALSE(m.HasObjectPool(nullptr, "Cups"));
  EXPECT_EQ(m.GetObjectPool(static_cast<const std::type_info*>(nullptr)), nullptr);
  try {
    m.CreateSingleSpawnObjectPool(pooled, "Cups");
    ADD_FAILURE() << "a second pool of one full name";
  } catch (const GameFrameworkException& e) {
    EXPECT_EQ(std::string(e.what()), "Already exist object pool '" + single->FullName() + "'.");
  }
  const std::type_info* notPooled = &typeid(Thing);
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  const std::string badType = "Object type '" + TypeName::Of(typeid(Thing)) + "' is invalid.";
  // A missing type is refused with a different text from a type that is not poolable.
  // HasObjectPool with just a null type throws here, yet with a name as well it returned false
  // above.
  const std::vector<Case> refused = {
      {[&] { m.CreateSingleSpawnObjectPool(nullptr); }, "Object type is invalid."},
      {[&] { m.CreateMultiSpawnObjectPool(notPooled); }, badType},
      {[&] { m.GetObjectPool(notPooled, "Cups"); }, badType},
      {[&] { m.DestroyObjectPool(notPooled, "Cups"); }, badType},
      {[&] { m.HasObjectPool(static_cast<const std::type_info*>(nullptr)); }, "Object type is invalid."},
  };
  for (const auto& c : refused) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const GameFrameworkException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_TRUE(m.DestroyObjectPool(pooled, "Cups"));
  EXPECT_FALSE(m.HasObjectPool<PooledThing>("Cups"));
  m.Shutdown();
}
