// The facades' name rules, the asset-bundle module's caches, the atlas
// loader, the texture caches, load groups and the asynchronous pools.
#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Image.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetbundleModule.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncPrefabAssetPool.h"
#include "resources/AtlasLoader.h"
#include "resources/LoadHelper.h"
#include "resources/ResLoadGroup.h"
#include "resources/ResLoadHelper.h"
#include "tests/resources/ResFixture.h"

using namespace GameFramework;
using restest::Png;
using restest::Text;

namespace {

// Holds what a coroutine hands back to the test. If the task does not finish in the frames it is
// given, done stays false and value keeps its default, which is null for a pointer type.
template <class T>
struct Result {
  bool done = false;
  T value{};
};

// Both parameters are taken by value, so the coroutine's own frame keeps the task and the result
// alive after the caller has returned. The value is stored before done is set, so whoever sees
// done set can also read the value.
template <class T>
engine::Task<void> Capture(engine::Task<T> task, std::shared_ptr<Result<T>> out) {
  out->value = co_await std::move(task);
  out->done = true;
}

class FacadeTest : public restest::ResFixture {
 protected:
  AssetbundleModule* am = nullptr;
  // Leaves am null until it is called. The tests here add their bundles first and touch am or the
  // load helpers afterwards.
  void Start() {
    StartPipeline();
    am = GameFrameEntry::GetModule<AssetbundleModule>();
  }
  // Drives a load task to its end by running frames and returns the shared result. A task that
  // takes too long does not fail here: the caller gets value at its default, which is why the
  // tests assert on value before using it.
  template <class T>
  std::shared_ptr<Result<T>> Run(engine::Task<T> task) {
    auto r = std::make_shared<Result<T>>();
    engine::RoutineScheduler::Start(Capture<T>(std::move(task), r));
    // Stops at the first frame that sets done and gives up after 20. A coroutine that finishes
    // later still writes into live memory, because it shares ownership of the result.
    for (int i = 0; i < 20 && !r->done; ++i) Frame();
    return r;
  }
  // Runs up to 30 frames until the condition holds, testing it before each frame, so a condition
  // that is already true costs no frame. The condition runs once more in the assertion and must
  // therefore have no side effects. A failed ASSERT returns from this helper alone, and the test
  // carries on after it.
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 30 && !done(); ++i) Frame();
    ASSERT_TRUE(done());
  }
  // Builds the sheet text of an atlas with one sprite whose 2 by 2 rect covers the whole of the 2
  // by 2 images the tests store beside it.
  static std::string Atlas(const std::string& png, const char* sprite) {
    return restest::AtlasSheet(png, std::string(R"({"name": ")") + sprite + R"(", "rect": [0, 0, 2, 2]})");
  }
};

TEST_F(FacadeTest, ResLoadHelperPathRules) {
  Start();
  ResLoadHelper::LoadTexture("ui/bg", nullptr);
  ResLoadHelper::LoadMaterial("Cup", nullptr);
  ResLoadHelper::LoadPrefab("Main", nullptr);
  ResLoadHelper::LoadModelPrefab("Cup", nullptr);
  ResLoadHelper::LoadAssetNoExtName("Data/X.bytes", nullptr);
  // The type-specific calls lower the case, add their folder and suffix, then the bundle
  // extension: "Main" becomes "prefabs/main.prefab.pak3d". LoadAssetNoExtName lowers the case and
  // adds nothing, so "Data/X.bytes" becomes "data/x.bytes". A loader registered under that exact
  // name is the proof.
  for (const char* name : {"textures/ui/bg.pak3d", "materials/cup.mat.pak3d", "prefabs/main.prefab.pak3d",
                           "model/cup.prefab.pak3d", "data/x.bytes"})
    EXPECT_TRUE(rm->FindLoader(name)) << name;

  // With this switch on, the old helper starts nothing: it returns null and logs a line. The two
  // calls that follow make up the two lines counted.
  AppSetting::SetUseNewRes(true);
  bool called = false;
  EXPECT_EQ(ResLoadHelper::LoadAsset("ui/icon", [&](const ResourcesInfoPtr&) { called = true; }), nullptr);
  ResLoadHelper::LoadPrefab("Main", nullptr);
  EXPECT_EQ(Count("当前使用的是新资源加载，请使用NewResLoadHelper"), 2) << "one line per call";
  // A few frames leave time for a delayed answer, so the check shows that a refused call drops its
  // callback instead of answering late with null.
  Frames(3);
  EXPECT_FALSE(called);
}

TEST_F(FacadeTest, LoadHelperNameRulesReachTheRightBundlesAndAssets) {
  // The bundle for LoadTexture("ui/bg") carries the image extension: this helper builds
  // "textures/ui/bg.png.pak3d". The images differ in width (4, 2 and 3), so a width tells which
  // file was reached.
  AddBundle("textures/ui/bg.png.pak3d", {{"Textures/ui/bg.png", "Texture2D", Png(4, 2, 10, 20, 30)}});
  AddBundle("sound/click.wav.pak3d", {{"sound/click.wav", "AudioClip", {}}});
  AddBundle("cfg/level.1.json.pak3d", {{"cfg/level.1.json", "TextAsset", Text("{}")}});
  AddBundle("ui/icon.png.pak3d", {{"ui/icon.png", "Texture2D", Png(2, 2, 1, 2, 3)}});
  AddBundle("ui/icon.hd.png.pak3d", {{"ui/icon.hd.png", "Texture2D", Png(3, 3, 1, 2, 3)}});
  Start();
  auto hd = Run(LoadHelper::LoadSpriteForAll("ui/icon.hd.png"));
  ASSERT_TRUE(hd->value) << "a name with two dots still names its sprite";
  EXPECT_EQ(hd->value->texture()->width(), 3);
  auto tex = Run(LoadHelper::LoadTexture("ui/bg"));
  ASSERT_TRUE(tex->value);
  EXPECT_EQ(tex->value->width(), 4);
  auto table = Run(LoadHelper::LoadAsset<engine::TextAsset>("cfg/level.1.json", ""));
  EXPECT_TRUE(table->value) << "the stem 'level' names the asset";
  auto sprite = Run(LoadHelper::LoadSpriteForAll("ui/icon.png"));
  ASSERT_TRUE(sprite->value);
  // The sprite cache answers to the same name the load was given, and a second load returns the
  // same object instead of making a new sprite.
  EXPECT_EQ(am->GetSprite("ui/icon.png"), sprite->value);
  auto again = Run(LoadHelper::LoadSpriteForAll("ui/icon.png"));
  EXPECT_EQ(again->value, sprite->value);
  EXPECT_FLOAT_EQ(sprite->value->pivot().x, 0.0f);

  std::vector<std::string> order;
  // The two ids start with different values, so comparing them later cannot succeed unless a
  // callback has run.
  int idFromTak = -1, idFromCall = -2;
  // The third argument receives the load id before the second receives the result with the same
  // id. The caller thus knows the id by the time the texture arrives.
  LoadHelper::LoadTexture("ui/bg", [&](int id, engine::Texture2D*) { order.push_back("call"), idFromCall = id; },
                          [&](int id) { order.push_back("tak"), idFromTak = id; });
  Until([&] { return order.size() == 2; });
  EXPECT_EQ(order.front(), "tak");
  EXPECT_EQ(idFromTak, idFromCall);
  // The counter wraps before the largest int: from 2147483645 the next id is 2147483646, and the
  // one after that is 0. This avoids signed overflow and keeps ids from turning negative.
  LoadHelper::lastLoadId() = 2147483645;
  EXPECT_EQ(LoadHelper::NextLoadId(), 2147483646);
  EXPECT_EQ(LoadHelper::NextLoadId(), 0);
  EXPECT_EQ(LoadHelper::NextLoadId(), 1);
}

TEST_F(FacadeTest, CallbackAssetLoadsAreCachedAndTemplatesCloneEachTime) {
  AddBundle("prefabs/ui/popup.prefab.pak3d", {{"Prefabs/ui/Popup.prefab.json", "GameObject", Text(R"({"name": "Popup"})")}});
  AddBundle("ui/icon.pak3d", {{"ui/Icon.txt", "TextAsset", Text("i")}});
  Start();
  engine::TextAsset* first = nullptr;
  // The bundle is not loaded yet, so the callback must not run inside this call. The check right
  // after it relies on that, and the pointer arrives during the frames that follow.
  am->SynLoadAsset<engine::TextAsset>("UI/Icon", "Icon", [&](engine::TextAsset* t) { first = t; });
  EXPECT_FALSE(first);
  Until([&] { return first != nullptr; });
  engine::TextAsset* second = nullptr;
  am->SynLoadAsset<engine::TextAsset>("UI/Icon", "Icon", [&](engine::TextAsset* t) { second = t; });
  EXPECT_EQ(second, first) << "answered from the cache inside the call";

  // Prefab loads share the cached template but hand out a fresh instance per call, hence two
  // different objects. The instance keeps the template's plain name.
  auto a = Run(LoadHelper::LoadPrefab("ui/Popup"));
  auto b = Run(LoadHelper::LoadPrefab("ui/Popup"));
  ASSERT_TRUE(a->value);
  ASSERT_TRUE(b->value);
  EXPECT_NE(a->value, b->value);
  EXPECT_EQ(a->value->Name(), "Popup");

  // A missing template calls back with null instead of never.
  bool called = false;
  // A non-null marker that is never dereferenced. Starting from null would leave the final check
  // unable to tell a null answer from a callback that left the variable alone.
  engine::GameObject* got = reinterpret_cast<engine::GameObject*>(1);
  LoadHelper::LoadPrefab("ui/Nothing", [&](int, engine::GameObject* g) { called = true, got = g; }, nullptr);
  Until([&] { return called; });
  EXPECT_EQ(got, nullptr);
}

TEST_F(FacadeTest, AtlasTexturesAreCachedPerAtlasAndSprite) {
  // Both atlases name their sprite "star" but differ in colour, so a cache keyed by sprite name
  // alone would return the red texture for B as well. A channel of 200 reads back as about 0.78,
  // clear of the 0.5 limit used below.
  AddBundle("uiatlas/a.spriteatlas.pak3d", {{"UIAtlas/A.spriteatlas.json", "SpriteAtlas", Text(Atlas("a.png", "star"))},
                                            {"a.png", "Texture2D", Png(2, 2, 200, 0, 0)}});
  AddBundle("uiatlas/b.spriteatlas.pak3d", {{"UIAtlas/B.spriteatlas.json", "SpriteAtlas", Text(Atlas("b.png", "star"))},
                                            {"b.png", "Texture2D", Png(2, 2, 0, 0, 200)}});
  Start();
  auto a = Run(LoadHelper::LoadTexture2DForAtlas("A", "star"));
  auto b = Run(LoadHelper::LoadTexture2DForAtlas("B", "star"));
  ASSERT_TRUE(a->value);
  ASSERT_TRUE(b->value);
  EXPECT_NE(a->value, b->value);
  EXPECT_GT(a->value->GetPixel(0, 0).r, 0.5f);
  EXPECT_GT(b->value->GetPixel(0, 0).b, 0.5f);

  // The record's helper also answers per sprite.
  ResourcesInfoPtr rec;
  // The record is copied out of the callback and kept, because the per-sprite lookups run on it
  // afterwards. Repeating a lookup gives the same texture, and a sprite the atlas lacks gives
  // null.
  rm->LoadAsset("UIAtlas/A.spriteatlas", [&](const ResourcesInfoPtr& r) { rec = r; });
  Until([&] { return rec != nullptr; });
  auto* star = rec->LoadTextureForAtlas("star");
  ASSERT_TRUE(star);
  EXPECT_EQ(rec->LoadTextureForAtlas("star"), star);
  EXPECT_EQ(rec->LoadTextureForAtlas("moon"), nullptr);
}

// A cached atlas that nothing shows gives back the references its own loads
// took (none when it was asked for while a layout was loading it), and the
// bundle manager never unloads an atlas a live image still shows.
TEST_F(FacadeTest, UnusedCachedAtlasesGiveBackTheirOwnReferencesAndShownOnesStay) {
  AddBundle("uiatlas/a.spriteatlas.pak3d", {{"UIAtlas/A.spriteatlas.json", "SpriteAtlas", Text(Atlas("a.png", "star"))},
                                            {"a.png", "Texture2D", Png(2, 2, 200, 0, 0)}});
  AddBundle("ui/layout.pak3d", {{"Layout.txt", "TextAsset", Text("layout")}}, {"uiatlas/a.spriteatlas.pak3d"});
  Start();
  const std::string atlas = "uiatlas/a.spriteatlas.pak3d";
  // Reads the bundle's reference count, or -100 when the bundle is not loaded at all. That keeps
  // "loaded with no references", which is 0, apart from "unloaded".
  auto count = [&] {
    auto it = AssetBundleManager::LoadedBundles().find(atlas);
    return it == AssetBundleManager::LoadedBundles().end() ? -100 : it->second->m_ReferencedCount;
  };
  engine::SpriteAtlas* got = nullptr;
  // Writes into got through a reference, so got has to be cleared before asking again. Otherwise a
  // wait for a non-null pointer would end at once on the old one.
  auto ask = [&] { am->SynLoadSpriteAtlas("A", [&](engine::SpriteAtlas* a) { got = a; }); };

  // Asked for once the layout has loaded it: one reference more, kept while an image shows a sprite.
  auto layout = AssetBundleManager::LoadAssetBundleAsync("ui/layout.pak3d");
  // The layout must be completely loaded before the atlas is asked for. Asking earlier is the
  // separate case at the end of this test, where the request adds no reference.
  Until([&] { return layout->IsDone(); });
  ask();
  Until([&] { return got != nullptr; });
  // One reference comes from the layout's dependency and one from the request just made.
  EXPECT_EQ(count(), 2);
  auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
  image->SetSprite(got->GetSprite("star"));
  am->ReleaseUnused();
  EXPECT_EQ(count(), 2);
  // The cache key is the bundle name followed directly by the asset name, with no separator
  // between them.
  EXPECT_NE(am->GetCachedAsset("uiatlas/a.spriteatlas.pak3dA"), nullptr);
  // Destroyed immediately, so the next ReleaseUnused already finds no image showing the atlas. It
  // then drops the cache entry together with the one reference the cache had taken, and the count
  // goes from 2 to 1.
  engine::Object::DestroyImmediate(&image->gameObject());
  am->ReleaseUnused();
  EXPECT_EQ(count(), 1) << "the layout's reference is not the cache's to give back";
  EXPECT_EQ(am->GetCachedAsset("uiatlas/a.spriteatlas.pak3dA"), nullptr);

  // No reference is left, but the countdown spares an atlas still shown.
  AssetBundleManager::UnloadAssetBundle("ui/layout.pak3d");
  // Zero references does not mean unloaded: the bundle stays in the map while its countdown runs,
  // so got can still supply a sprite for the next image.
  EXPECT_EQ(count(), 0);
  auto* late = engine::GameObject::Create("Late")->AddComponent<engine::Image>();
  late->SetSprite(got->GetSprite("star"));
  // 3660 frames are enough for the countdown to run out: the same number, run again once the image
  // is gone, does unload the bundle.
  Frames(61 * 60);
  EXPECT_EQ(count(), 0) << "a shown atlas was unloaded";
  ASSERT_NE(late->sprite(), nullptr);
  engine::Object::DestroyImmediate(&late->gameObject());
  Frames(61 * 60);
  EXPECT_EQ(count(), -100) << "the atlas nothing shows stayed";

  // Asked for while a layout loads it as a dependency, it takes no reference of
  // its own, so a release leaves the layout's.
  got = nullptr;
  // No frame runs between this call and the request, so the atlas is still being loaded as the
  // layout's dependency when it is asked for. The count of 1 afterwards is the layout's alone.
  AssetBundleManager::LoadAssetBundleAsync("ui/layout.pak3d");
  ask();
  Until([&] { return got != nullptr; });
  EXPECT_NE(got->GetSprite("star"), nullptr);
  EXPECT_EQ(count(), 1);
  // The cache took nothing for this atlas, so it must give nothing back. Dropping the count to 0
  // here would start the countdown under a layout that still depends on the atlas.
  am->ReleaseUnused();
  EXPECT_EQ(count(), 1);
}

// A held load takes one reference of its own, cached or not and asked for
// while the bundle still loads or after, and none when nothing is handed
// over; each release gives one back, so the last one starts the countdown.
TEST_F(FacadeTest, HeldLoadsTakeOneReferenceEachThatTheirReleasesGiveBack) {
  AddBundle("audio/ping.pak3d", {{"Audio/Ping.txt", "TextAsset", Text("p")}});
  Start();
  auto count = [] {
    auto it = AssetBundleManager::LoadedBundles().find("audio/ping.pak3d");
    return it == AssetBundleManager::LoadedBundles().end() ? -100 : it->second->m_ReferencedCount;
  };
  std::vector<engine::TextAsset*> got;
  // Null answers are appended too, so the size of got counts answers, not successes.
  auto hold = [&](const char* asset) {
    am->SynLoadHeldAsset<engine::TextAsset>("Audio/Ping", asset, [&](engine::TextAsset* t) { got.push_back(t); });
  };
  hold("Ping");
  hold("Ping");  // while the bundle loads
  Until([&] { return got.size() == 2; });
  // Both callers waited on the same bundle load, yet each of them owns a reference.
  EXPECT_EQ(count(), 2);
  hold("Ping");  // from the cache, at once
  // No frame has run since the call, so the third entry proves an immediate answer. The assertion
  // stops the test before got[2] could be read out of range.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], got[2]);
  EXPECT_EQ(count(), 3);
  hold("Nothing");
  Until([&] { return got.size() == 4; });
  EXPECT_EQ(got[3], nullptr);
  EXPECT_EQ(count(), 3) << "a missing asset holds nothing";

  // A release names the bundle path, not the asset. Three holds are given back one by one, and the
  // count goes 2, 1, 0.
  for (int left = 2; left >= 0; --left) {
    am->ReleaseHeldAsset("Audio/Ping");
    EXPECT_EQ(count(), left);
  }
  EXPECT_EQ(Count("released more often than loaded"), 0);
  Frames(61 * 60);
  EXPECT_EQ(count(), -100);
}

TEST_F(FacadeTest, AtlasLoaderAnswersEachRequestOnceWithItsOwnAtlas) {
  AddBundle("uiatlas/a.spriteatlas.pak3d", {{"UIAtlas/A.spriteatlas.json", "SpriteAtlas", Text(Atlas("a.png", "s"))},
                                            {"a.png", "Texture2D", Png(2, 2, 1, 1, 1)}});
  AddBundle("uiatlas/b.spriteatlas.pak3d", {{"UIAtlas/B.spriteatlas.json", "SpriteAtlas", Text(Atlas("b.png", "s"))},
                                            {"b.png", "Texture2D", Png(2, 2, 1, 1, 1)}});
  Start();
  auto* go = engine::GameObject::Create("Atlases");
  go->AddComponent<AtlasLoader>();
  // Answers are collected in lists, so a request answered twice or with the other atlas shows up
  // in the comparisons below.
  std::vector<std::string> first, second;
  engine::SpriteAtlasManager::RequestAtlas("A", [&](engine::SpriteAtlas* s) { first.push_back(s ? s->Name() : "null"); });
  engine::SpriteAtlasManager::RequestAtlas("B", [&](engine::SpriteAtlas* s) { second.push_back(s ? s->Name() : "null"); });
  Until([&] { return first.size() == 1 && second.size() == 1; });
  // Extra frames after the first answers, so that a repeated callback would have time to arrive.
  Frames(3);
  EXPECT_EQ(first, std::vector<std::string>{"A"});
  EXPECT_EQ(second, std::vector<std::string>{"B"});

  // A loaded atlas is answered inside the request.
  std::string now;
  engine::SpriteAtlasManager::RequestAtlas("A", [&](engine::SpriteAtlas* s) { now = s ? s->Name() : "null"; });
  EXPECT_EQ(now, "A");
}

TEST_F(FacadeTest, LoadGroupProgressAndEmptyGroup) {
  // The three bundles hold an asset of the same name, so the path is what tells the loads apart.
  for (const char* n : {"g/a", "g/b", "g/c"}) AddBundle(std::string(n) + ".pak3d", {{"x.txt", "TextAsset", Text("x")}});
  Start();
  std::vector<float> progress;
  ResLoadGroup empty([&](float p) { progress.push_back(p); });
  bool emptyEnded = false;
  // The lambda captures nothing and gets pointers as parameters. A coroutine's frame copies its
  // parameters, while captures would stay in the lambda object, a temporary that is gone before a
  // suspended coroutine resumes.
  engine::RoutineScheduler::Start([](ResLoadGroup* g, bool* ended) -> engine::Task<void> {
    co_await g->WaiteComplete();
    *ended = true;
  }(&empty, &emptyEnded));
  // No frame has run: starting the routine executes it up to its first suspension, and an empty
  // group does not suspend it.
  EXPECT_TRUE(emptyEnded) << "ends at once";
  empty.OnLoadComplete("", nullptr);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_FLOAT_EQ(progress[0], 1.0f) << "an empty group is complete, not NaN";

  progress.clear();
  ResLoadGroup group([&](float p) { progress.push_back(p); });
  group.AddResLoad("G/A");
  group.AddResLoad("g/a");
  group.AddResLoad("g/b");
  group.AddResLoad("g/c");
  // "G/A" and "g/a" fall on one entry, so four calls leave three. Progress is then reported three
  // times, once per entry, and ends at 1.
  EXPECT_EQ(group.LoadDict().size(), 3u);
  bool ended = false;
  engine::RoutineScheduler::Start([](ResLoadGroup* g, bool* ended) -> engine::Task<void> {
    co_await g->WaiteComplete();
    *ended = true;
  }(&group, &ended));
  Until([&] { return ended; });
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

class PoolTest : public FacadeTest {};

TEST_F(PoolTest, RecycleThenSetupGivesTheSameInstanceAndLateArrivalsGoBack) {
  AddBundle("fx/star.pak3d", {{"fx/Star.prefab.json", "GameObject", Text(R"({"name": "Star"})")}});
  AddBundle("fx/moon.pak3d", {{"fx/Moon.prefab.json", "GameObject", Text(R"({"name": "Moon"})")}});
  Start();
  using namespace Tolvane_Resource;
  auto* a = engine::GameObject::Create("A")->AddComponent<AsyncGameObject>();
  auto* b = engine::GameObject::Create("B")->AddComponent<AsyncGameObject>();
  a->Setup("FX/Star");
  b->Setup("fx/star");
  // The two paths differ in case alone and share one template request. Each component still gets
  // an instance of its own from it.
  EXPECT_EQ(AsyncPrefabAssetPool::Instance()->RequestCount(), 1u);
  Until([&] { return a->instance() && b->instance(); });
  EXPECT_NE(a->instance(), b->instance());

  // Remembered before the recycle, which clears the component's pointer and parks the object in
  // the pool.
  engine::GameObject* shown = a->instance();
  a->Recycle();
  EXPECT_EQ(a->instance(), nullptr);
  a->Setup("fx/star");
  // The stack has a parked instance, so Setup takes it inside the call and no frame is needed.
  EXPECT_EQ(a->instance(), shown) << "the parked instance comes back";

  // Recycled while its template is still loading: the instance is parked, not shown.
  auto* c = engine::GameObject::Create("C")->AddComponent<AsyncGameObject>();
  c->Setup("fx/moon");
  c->Recycle();
  Frames(10);
  EXPECT_EQ(c->instance(), nullptr);
  // The late instance went to the free stack instead of appearing on c. The next Setup takes it
  // from there at once, bringing the free count from 1 to 0.
  EXPECT_EQ(AsyncPrefabAssetPool::Instance()->FreeCount("fx/moon"), 1u);
  c->Setup("fx/moon");
  EXPECT_TRUE(c->instance());
  EXPECT_EQ(AsyncPrefabAssetPool::Instance()->FreeCount("fx/moon"), 0u);
}

TEST_F(PoolTest, StacksAreLastInFirstOutAndMissingTemplatesBecomeError) {
  AddBundle("fx/none.pak3d", {{"x.txt", "TextAsset", Text("not a template")}});
  Start();
  using namespace Tolvane_Resource;
  auto* pool = AsyncPrefabAssetPool::Instance();
  auto req = pool->GetOrCreateRequest("fx/none");
  Until([&] { return req->IsLoadFinished(); });
  EXPECT_EQ(Count("加载错误:fx/none"), 1);
  auto* x = pool->Take("fx/none");
  auto* y = pool->Take("fx/none");
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->Name(), "error");
  pool->Put("fx/none", x);
  // x goes in first and y second, so the takes below must return y and then x.
  pool->Put("fx/none", y);
  EXPECT_EQ(pool->Take("fx/none"), y);
  EXPECT_EQ(pool->Take("fx/none"), x);
  pool->Put("fx/unknown", x);  // no stack: nothing happens
  EXPECT_EQ(pool->FreeCount("fx/unknown"), 0u);
}

}  // namespace
