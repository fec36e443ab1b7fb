/*
 * Checks the picture cache with loaders that answer from memory. The fixture lists each path asked
 * for and owns the textures it hands out, so a test can count loads and also destroy a texture the
 * cache still knows.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "tests/game/startup/StartupFixture.h"

using namespace Tolvane;

namespace {

class PictureCache : public startuptest::StartupFixture {
 protected:
  // Pictures from memory in place of the resource road.
  void Fake(LoadSpriteCtrl& c) {
    // The callback runs before the loader returns, so a test can look at the result right after
    // its request.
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
  // The pointers keep each texture at its address while the vector grows; clearing the vector
  // destroys them.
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
  // An empty callback is accepted, and the cached picture still causes no second load.
  c.SetSprite("home/icon", nullptr);
  EXPECT_EQ(loads_, std::vector<std::string>{"home/icon"});
}

TEST_F(PictureCache, AGoneTextureLoadsAgainAndMissingOrWrongAssetsGiveNoCallback) {
  LoadSpriteCtrl c;
  Fake(c);
  int calls = 0;
  // The extra argument is handed back to the callback: 5 is added here, the reload below adds 1,
  // and the total stays 6 through the missing texture and the wrong kind of asset.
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
