#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "tests/game/foundation/RoomFixture.h"

using namespace Tolvane;

namespace {

class PictureCache : public roomtest::RoomFixture {
 protected:
  // Pictures from memory in place of the resource road.
  void Fake(LoadSpriteCtrl& c) {
    c.loadTexture = [this](const std::string& path, std::function<void(engine::Object*)> cb) {
      loads_.push_back(path);
      if (path == "missing") return cb(nullptr);
      textures_.push_back(std::make_unique<engine::Texture2D>(8, 4, path));
      cb(textures_.back().get());
    };
    c.loadMaterial = [this](const std::string& path, std::function<void(engine::Object*)> cb) {
      loads_.push_back("mat:" + path);
      textures_.push_back(std::make_unique<engine::Texture2D>(2, 2, path));  // the wrong kind
      cb(textures_.back().get());
    };
  }
  std::vector<std::string> loads_;
  std::vector<std::unique_ptr<engine::Texture2D>> textures_;
};

TEST_F(PictureCache, ASecondRequestIsAnsweredAtOnceFromTheCache) {
  LoadSpriteCtrl c;
  Fake(c);
  engine::Sprite* first = nullptr;
  c.SetSprite("home/icon", [&](engine::Sprite* s) { first = s; });
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->pivot().x, 0.0f);
  EXPECT_FLOAT_EQ(first->size().x, 8.0f);
  engine::Sprite* second = nullptr;
  c.SetSprite("home/icon", [&](engine::Sprite* s) { second = s; });
  EXPECT_EQ(second, first);
  c.SetSprite("home/icon", nullptr);
  EXPECT_EQ(loads_, std::vector<std::string>{"home/icon"});
}

TEST_F(PictureCache, AGoneTextureLoadsAgainAndMissingOrWrongAssetsGiveNoCallback) {
  LoadSpriteCtrl c;
  Fake(c);
  int calls = 0;
  c.SetTexture<int>("bg", [&](engine::Texture2D* t, int extra) { calls += extra; }, 5);
  EXPECT_EQ(calls, 5);
  textures_.clear();  // the texture's object is gone
  c.SetTexture("bg", [&](engine::Texture2D*) { ++calls; });
  EXPECT_EQ(loads_, (std::vector<std::string>{"bg", "bg"}));
  EXPECT_EQ(calls, 6);
  c.SetTexture("missing", [&](engine::Texture2D*) { ++calls; });
  c.SetMaterial("glow", [&](engine::Material*) { ++calls; });
  EXPECT_EQ(calls, 6);
}

}  // namespace

namespace {

// Requests that arrive while the first load of their path is on its way get
// the one sprite it makes; none of them is handed a sprite that is then destroyed.
TEST_F(PictureCache, RequestsDuringALoadShareItsSprite) {
  LoadSpriteCtrl c;
  std::vector<std::function<void(engine::Object*)>> inFlight;
  c.loadTexture = [&](const std::string& path, std::function<void(engine::Object*)> cb) {
    loads_.push_back(path);
    inFlight.push_back(std::move(cb));
  };
  std::vector<engine::Ref<engine::Sprite>> got;
  for (int i = 0; i < 3; ++i) c.SetSprite("SkinImgs/cupFrame_01.png", [&](engine::Sprite* s) { got.emplace_back(s); });
  ASSERT_EQ(loads_.size(), 1u) << "one load for the path";
  textures_.push_back(std::make_unique<engine::Texture2D>(8, 4, "frame"));
  inFlight.front()(textures_.back().get());
  ASSERT_EQ(got.size(), 3u);
  for (auto& s : got) {
    EXPECT_TRUE(s) << "a sprite handed out is still alive";
    EXPECT_EQ(s.Get(), got.front().Get());
  }
}

}  // namespace

namespace {

TEST_F(PictureCache, APreloadReportsEachFinishedEntryAndCompletesOnceAfterTheLast) {
  LoadSpriteCtrl c;
  std::vector<std::function<void()>> pending;  // loads answered later, one by one
  c.loadTexture = [&](const std::string& path, std::function<void(engine::Object*)> cb) {
    pending.push_back([this, path, cb] {
      if (path == "missing") return cb(nullptr);
      textures_.push_back(std::make_unique<engine::Texture2D>(8, 4, path));
      cb(textures_.back().get());
    });
  };
  std::vector<std::pair<int, int>> progress;
  int completions = 0;
  using K = LoadSpriteCtrl::PreloadKind;
  c.StartPreload({{"bg/a", K::Texture}, {"icon/b", K::Sprite}, {"missing", K::Texture}},
                 [&](int done, int total) { progress.emplace_back(done, total); }, [&] { ++completions; });
  ASSERT_EQ(pending.size(), 3u);
  pending[0]();
  pending[1]();
  EXPECT_EQ(completions, 0);
  pending[2]();  // a failed load still counts, so the preload ends
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(completions, 1);
  // What it loaded is in the caches: answered at once, without a load.
  engine::Texture2D* bg = nullptr;
  c.SetTexture("bg/a", [&](engine::Texture2D* t) { bg = t; });
  EXPECT_NE(bg, nullptr);
  engine::Sprite* icon = nullptr;
  c.SetSprite("icon/b", [&](engine::Sprite* s) { icon = s; });
  EXPECT_NE(icon, nullptr);
  EXPECT_EQ(pending.size(), 3u);

  // A new preload starts its count afresh; an empty one completes at once.
  c.StartPreload({}, nullptr, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(c.preloadFinished(), 0);
}

TEST_F(PictureCache, SetCacheNeedsBothTheAssetAndTheCache) {
  std::map<std::string, engine::Ref<engine::Texture2D>> cache;
  engine::Texture2D a(2, 2, "a"), b(2, 2, "b");
  LoadSpriteCtrl::SetCache<engine::Texture2D>("k", &a, &cache);
  LoadSpriteCtrl::SetCache<engine::Texture2D>("k", nullptr, &cache);  // a null asset changes nothing
  EXPECT_EQ(cache["k"].Get(), &a);
  LoadSpriteCtrl::SetCache<engine::Texture2D>("k", &b, &cache);
  EXPECT_EQ(cache["k"].Get(), &b);
  LoadSpriteCtrl::SetCache<engine::Texture2D>("k", &a, nullptr);
}

}  // namespace
