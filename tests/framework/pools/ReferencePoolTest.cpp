/*
 * Checks the pools that recycle plain objects: the typed reference pool with its counters and
 * strict mode, the list and set pools, and a linked list that keeps its removed nodes. The
 * reference and collection pools live in static state, so the fixture clears the reference pools
 * around each of its tests, and the collection test compares against a count it took itself. An
 * object released to a pool stays allocated and can be handed out again by a later request.
 */
#include <gtest/gtest.h>

#include "framework/pools/GameFrameworkLinkedList.h"
#include "framework/pools/ReferencePool.h"
#include "framework/pools/StackPool.h"

using namespace GameFramework;

namespace {
struct Msg : IReference {
  int value = 0;
  int clears = 0;
  void Clear() override {
    value = 0;
    ++clears;
  }
};
struct Unknown : IReference {
  void Clear() override {}
};

class ReferencePoolTest : public ::testing::Test {
 protected:
  void SetUp() override { ReferencePool::ClearAll(); }
  void TearDown() override {
    ReferencePool::SetEnableStrictCheck(false);
    ReferencePool::ClearAll();
  }
  static ReferencePoolInfo Info() {
    for (auto& i : ReferencePool::GetAllReferencePoolInfos())
      if (i.Type().find("Msg") != std::string::npos) return i;
    // No matching pool gives -1 in each count, so an expectation of 0 fails instead of passing by
    // accident.
    return ReferencePoolInfo("", -1, -1, -1, -1, -1, -1);
  }
};
}  // namespace

TEST_F(ReferencePoolTest, AcquireReusesReleasedAndCounts) {
  EXPECT_TRUE(ReferencePool::GetAllReferencePoolInfos().empty());
  auto a = ReferencePool::Acquire<Msg>();
  a->value = 5;
  // Kept to look at the object after ownership has moved back; the pool holds it idle, so the
  // pointer stays valid.
  Msg* raw = a.get();
  EXPECT_EQ(Info().AddReferenceCount(), 1);
  EXPECT_EQ(Info().UsingReferenceCount(), 1);
  ReferencePool::Release(std::move(a));
  EXPECT_EQ(raw->value, 0);
  EXPECT_EQ(Info().UnusedReferenceCount(), 1);
  auto b = ReferencePool::Acquire<Msg>();
  EXPECT_EQ(b.get(), raw);
  EXPECT_EQ(Info().AddReferenceCount(), 1);
  EXPECT_EQ(Info().AcquireReferenceCount(), 2);
  ReferencePool::Release(std::move(b));
  ReferencePool::Add<Msg>(1);
  // Only two are idle, the released one and the added one, so asking for 5 removes 2. The emptied
  // pool is still counted.
  ReferencePool::Remove<Msg>(5);
  EXPECT_EQ(Info().RemoveReferenceCount(), 2);
  EXPECT_EQ(Info().UnusedReferenceCount(), 0);
  EXPECT_EQ(ReferencePool::Count(), 1);
}

TEST_F(ReferencePoolTest, StrictModeCatchesDoubleReleaseAndUnknownTypes) {
  ReferencePool::SetEnableStrictCheck(true);
  Msg* m = ReferencePool::Acquire<Msg>().release();
  ReferencePool::Release(m);
  // Read after the first release: the refused one must leave the counters as they are here.
  auto before = Info();
  try {
    ReferencePool::Release(m);
    FAIL() << "double release passed";
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "The reference has been released.");
  }
  EXPECT_EQ(m->clears, 2);  // Clear ran before the check
  EXPECT_EQ(Info().ReleaseReferenceCount(), before.ReleaseReferenceCount());
  EXPECT_EQ(Info().UsingReferenceCount(), before.UsingReferenceCount());
  EXPECT_THROW(ReferencePool::Acquire(nullptr), GameFrameworkException);
  EXPECT_THROW(ReferencePool::Acquire(&typeid(Unknown)), GameFrameworkException);
  EXPECT_THROW(ReferencePool::Release(static_cast<IReference*>(nullptr)), GameFrameworkException);
}

TEST(CollectionPools, ListsComeBackEmptyAndDoubleReleaseIsRefused) {
  auto* l = ListPool<int>::Get();
  l->push_back(3);
  ListPool<int>::Release(l);
  int inactive = ListPool<int>::Pool().countInactive();
  ListPool<int>::Release(l);  // same element on top: logged, ignored
  EXPECT_EQ(ListPool<int>::Pool().countInactive(), inactive);
  auto* again = ListPool<int>::Get();
  EXPECT_EQ(again, l);
  EXPECT_TRUE(again->empty());
  ListPool<int>::Release(again);
  auto* s = HashSetPool<int>::Get();
  s->insert(1);
  HashSetPool<int>::Release(s);
  EXPECT_TRUE(HashSetPool<int>::Get()->empty());
}

TEST(GameFrameworkLinkedList, NodesAreCachedAndReused) {
  GameFrameworkLinkedList<int> list;
  EXPECT_THROW(list.RemoveFirst(), GameFrameworkException);
  EXPECT_THROW(list.RemoveLast(), GameFrameworkException);
  list.AddLast(1);
  auto two = list.AddLast(2);
  list.AddFirst(0);
  list.AddAfter(two, 3);
  // The iterator two survives the inserts around it: 0 1 2 3 becomes 0 1 9 2 3.
  list.AddBefore(two, 9);
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{0, 1, 9, 2, 3}));
  EXPECT_TRUE(list.Remove(9));
  EXPECT_FALSE(list.Remove(42));
  EXPECT_EQ(list.CachedNodeCount(), 1);
  list.Clear();
  // One node from Remove plus the four still linked; the next AddLast takes one back, leaving 4.
  EXPECT_EQ(list.CachedNodeCount(), 5);
  auto a = list.AddLast(7);
  EXPECT_EQ(list.CachedNodeCount(), 4);
  EXPECT_EQ(*a, 7);
  EXPECT_TRUE(list.Contains(7));
  list.ClearCachedNodes();
  EXPECT_EQ(list.CachedNodeCount(), 0);
}
