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
