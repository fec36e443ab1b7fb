/*
 * Checks that a Ref tests false both when its object is marked destroyed but still in memory and
 * when it is deleted.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

struct Thing : engine::Object {
  using Object::Object;
  // Marks the object without freeing it, so the unique_ptr in the test still owns it.
  void Kill() { MarkDestroyed(); }
};

TEST(Ref, TestsFalseOnceTheObjectIsDestroyedOrDeleted) {
  auto thing = std::make_unique<Thing>("a");
  engine::Ref<Thing> ref(thing.get());
  engine::Ref<engine::Object> base = ref;
  EXPECT_TRUE(ref);
  EXPECT_EQ(base.Get(), thing.get());
  thing->Kill();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);

  auto other = std::make_unique<Thing>("b");
  engine::Ref<Thing> ref2(other.get());
  other.reset();
  EXPECT_FALSE(ref2);
  EXPECT_EQ(ref2.Get(), nullptr);
}

TEST(Ref, InstanceIdsAreUnique) {
  Thing a, b;
  EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
}

}  // namespace
