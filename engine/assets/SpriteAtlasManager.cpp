/*
 * Passes requests for sprite atlases from code that needs one to whichever listeners are
 * subscribed, and announces each atlas that comes back. Both events live in one function-local
 * state, which is emptied when the asset store resets.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include "engine/assets/AssetStore.h"

namespace engine {

namespace {
struct State {
  Multicast<const std::string&, const SpriteAtlasManager::Callback&> requested;
  Multicast<SpriteAtlas*> registered;
};
State& S() {
  static State s;
  static bool hooked = [] {
    AssetStore::OnReset([] { SpriteAtlasManager::Reset(); });
    AssetStore::EnsureStarted();
    return true;
  }();
  (void)hooked;
  return s;
}
}  // namespace

Multicast<const std::string&, const SpriteAtlasManager::Callback&>& SpriteAtlasManager::atlasRequested() {
  return S().requested;
}

Multicast<SpriteAtlas*>& SpriteAtlasManager::atlasRegistered() { return S().registered; }

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, Callback onAtlas) {
  State& s = S();
  if (s.requested.Empty()) return false;
  // Listeners may answer later, so the wrapper owns the callback. A null atlas still reaches it
  // but is not announced.
  Callback wrapped = [onAtlas = std::move(onAtlas)](SpriteAtlas* atlas) {
    if (onAtlas) onAtlas(atlas);
    if (atlas) S().registered.Invoke(atlas);
  };
  s.requested.Invoke(tag, wrapped);
  return true;
}

void SpriteAtlasManager::Reset() {
  State& s = S();
  s.requested.Clear();
  s.registered.Clear();
}

}  // namespace engine
