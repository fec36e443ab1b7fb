/*
 * Resolves asset names through three sources in turn: the active scopes, the loaded bundles, then
 * the built-in resources. Scope and Memo are guards over process-wide state, so they must be
 * destroyed in reverse order of creation.
 */
#include "engine/assets/AssetLookup.h"

#include <unordered_map>
#include <utility>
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

// The answers kept while a Memo lives, with the scope depth they were asked at.
struct MemoState {
  int open = 0;
  std::size_t depth = 0;
  // By name, then by type (a name is asked under few types).
  std::unordered_map<std::string, std::vector<std::pair<std::string, Object*>>> found;
};
MemoState& Memos() {
  static MemoState memo;
  return memo;
}

Object* SearchPlain(const std::string& name, std::string_view type) {
  auto& stack = Stack();
  // The innermost scope is asked first, and an empty function is skipped. The type is checked
  // again because a local lookup may return an object of another type.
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

Object* FindPlain(const std::string& name, std::string_view type) {
  MemoState& memo = Memos();
  // A scope opened inside the memo changes the depth and may change answers, so such queries
  // neither read nor fill it. A memo opened at depth 1 is bypassed at depth 2.
  if (memo.open == 0 || memo.depth != Stack().size()) return SearchPlain(name, type);
  auto& types = memo.found[name];
  for (const auto& [t, o] : types)
    if (t == type) return o;
  Object* o = SearchPlain(name, type);
  // Misses are stored as null too, so a missing name is searched once. The reference stays valid
  // if the search adds other names, since unordered_map does not move its elements.
  types.emplace_back(std::string(type), o);
  return o;
}
}  // namespace

AssetLookup::Scope::Scope(LocalFind local) { Stack().push_back(std::move(local)); }
AssetLookup::Scope::~Scope() { Stack().pop_back(); }

AssetLookup::Memo::Memo() {
  MemoState& memo = Memos();
  // Only the outermost memo sets the depth; nested ones share its answers until the last one
  // closes.
  if (memo.open++ == 0) memo.depth = Stack().size();
}
AssetLookup::Memo::~Memo() {
  MemoState& memo = Memos();
  if (--memo.open == 0) memo.found.clear();
}

Object* AssetLookup::Find(const std::string& name, std::string_view type) {
  if (name.empty()) return nullptr;
  if (Object* o = FindPlain(name, type)) return o;
  if (type.empty() || type == "Object" || type == Sprite::kAssetType) {
    auto slash = name.rfind('/');
    // The whole name was tried first, so an asset with that path wins over a sprite. The split is
    // at the last slash: "ui/icons/star" asks atlas "ui/icons" for "star", while "/star" and "ui/"
    // are refused.
    if (slash != std::string::npos && slash > 0 && slash + 1 < name.size()) {
      if (auto* atlas = dynamic_cast<SpriteAtlas*>(FindPlain(name.substr(0, slash), SpriteAtlas::kAssetType))) {
        return atlas->GetSprite(name.substr(slash + 1));
      }
    }
  }
  return nullptr;
}

}  // namespace engine
