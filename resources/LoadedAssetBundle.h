#pragma once
// One loaded bundle of the bundle manager, with its reference count and the
// countdown that unloads it once no one holds it.

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"

namespace GameFramework {

class LoadedAssetBundle {
 public:
  LoadedAssetBundle(engine::AssetBundle* bundle, std::string name, int refCount, float spawnTime)
      : m_AssetBundle(bundle), m_assetBundleName(std::move(name)), m_ReferencedCount(refCount),
        m_SpawnTime(spawnTime) {}

  engine::AssetBundle* bundle() const { return m_AssetBundle.Get(); }
  // Unloads the engine bundle with every object loaded from it.
  void OnUnload() {
    if (auto* b = m_AssetBundle.Get()) b->Unload(true);
  }

  engine::Ref<engine::AssetBundle> m_AssetBundle;
  std::string m_assetBundleName;
  int m_ReferencedCount = 1;
  float m_retrieveStartTime = 0;
  float m_SpawnTime = 0;
  // Said once: a release with no load left to match.
  bool m_overReleased = false;
};

}  // namespace GameFramework
