/*
 * Answers the UI's asset requests from the built-in resources folder and holds the one loader in
 * use. The typed methods of ResourcesUIAssetLoader go through LoadLater, which strips the
 * extension, starts an asynchronous load and casts the result. UIAssets keeps the current loader
 * in a single slot, filled by Install or, on demand, with the built-in one.
 */
#include "ui/core/UIAssetLoader.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {

// "UIAtlas/PublickIcon.spriteatlas" → "UIAtlas/PublickIcon": the resources folder
// looks files up by stem and picks the decoder by the wanted type.
std::string WithoutExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  // The search starts after the last slash, so a dot in a folder name is left alone, and it stops
  // at the first dot: "a.b/c.d.e" becomes "a.b/c".
  size_t dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

template <class T>
void LoadLater(const std::string& path, std::function<void(T*)> done) {
  auto req = engine::Resources::LoadAsync<T>(WithoutExtension(path));
  req->OnCompleted([done = std::move(done)](engine::AsyncOperation& op) {
    auto& r = static_cast<engine::ResourceRequest&>(op);
    // An asset of another type casts to null, so the caller sees it as a failed load.
    if (done) done(dynamic_cast<T*>(r.asset()));
  });
}

std::unique_ptr<IUIAssetLoader>& Slot() {
  static std::unique_ptr<IUIAssetLoader> loader;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("UIAssets", [] { UIAssets::Reset(); });
  return loader;
}

}  // namespace

int UIAssets::templateRequests = 0;

void ResourcesUIAssetLoader::LoadTemplate(
    const std::string& path, std::function<void(const engine::ObjectTemplate*, const std::string& info)> done) {
  LoadLater<engine::ObjectTemplate>(path, [done = std::move(done), path](engine::ObjectTemplate* t) {
    if (done) done(t, path);
  });
}

void ResourcesUIAssetLoader::LoadAtlas(const std::string& path, bool, std::function<void(engine::SpriteAtlas*)> done) {
  LoadLater<engine::SpriteAtlas>(path, std::move(done));
}

void ResourcesUIAssetLoader::LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> done) {
  LoadLater<engine::Sprite>(name, std::move(done));
}

void ResourcesUIAssetLoader::LoadTexture(const std::string& name, std::function<void(engine::Texture2D*)> done) {
  LoadLater<engine::Texture2D>(name, std::move(done));
}

IUIAssetLoader& UIAssets::Loader() {
  auto& s = Slot();
  // Install and Reset destroy the loader returned here, so fetch it anew for each use rather than
  // keeping the reference.
  if (!s) s = std::make_unique<ResourcesUIAssetLoader>();
  return *s;
}

void UIAssets::Install(std::unique_ptr<IUIAssetLoader> loader) { Slot() = std::move(loader); }

void UIAssets::Reset() {
  Slot().reset();
  templateRequests = 0;
}

}  // namespace GameFramework
