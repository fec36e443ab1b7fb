#include "platform/DesktopPlatform.h"

#include <memory>

#include "platform/AssetPacks.h"

namespace platform {

DesktopJavaLayer& DesktopPlatform::Start(const std::string& contentRoot, const std::string& assetPackRoot) {
  auto layer = std::make_unique<DesktopJavaLayer>();
  layer->LoadFile(DesktopJavaLayer::DefaultPath(contentRoot));
  DesktopJavaLayer& ref = *layer;
  JavaBridge::Install(std::move(layer));
  if (!assetPackRoot.empty()) AssetPacks::Instance().SetRoot(assetPackRoot);
  ref.Start();
  return ref;
}

}  // namespace platform
