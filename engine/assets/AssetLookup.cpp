#include "engine/assets/AssetLookup.h"

#include <vector>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"

namespace engine {

namespace {
std::vector<AssetLookup::LocalFind>& Stack() {
  static std::vector<AssetLookup::LocalFind> stack;
  return stack;
}

Object* FindPlain(const std::string& name, std::string_view type) {
  auto& stack = Stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (*it) {
      if (Object* o = (*it)(name, type); o && AssetDecoders::IsOfType(o, type)) return o;
    }
  }
  for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles()) {
    if (Object* o = b->LoadAsset(name, type)) return o;
  }
  return Resources::Load(name, type);
}
}  // namespace

AssetLookup::Scope::Scope(LocalFind local) { Stack().push_back(std::move(local)); }
AssetLookup::Scope::~Scope() { Stack().pop_back(); }

Object* AssetLookup::Find(const std::string& name, std::string_view type) {
  if (name.empty()) return nullptr;
  if (Object* o = FindPlain(name, type)) return o;
  if (type.empty() || type == "Object" || type == Sprite::kAssetType) {
    auto slash = name.rfind('/');
    if (slash != std::string::npos && slash > 0 && slash + 1 < name.size()) {
      if (auto* atlas = dynamic_cast<SpriteAtlas*>(FindPlain(name.substr(0, slash), SpriteAtlas::kAssetType))) {
        return atlas->GetSprite(name.substr(slash + 1));
      }
    }
  }
  return nullptr;
}

}  // namespace engine
