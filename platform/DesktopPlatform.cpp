#include "platform/DesktopPlatform.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/Debug.h"
#include "platform/AssetPacks.h"
#include "platform/RecordingBridge.h"

namespace platform {

DesktopJavaLayer& DesktopPlatform::Start(const std::string& contentRoot, const std::string& assetPackRoot) {
  auto layer = std::make_unique<DesktopJavaLayer>();
  layer->LoadFile(DesktopJavaLayer::DefaultPath(contentRoot));
  DesktopJavaLayer& ref = *layer;
  // A run against the loopback server (./play.sh --online) names its domains.
  const char* overlay = std::getenv(kAnswersVariable);
  if (overlay && *overlay) layer->MergeAnswersFile(overlay);
  // A run asked to keep a record of its Java calls writes one line per call.
  const char* record = std::getenv(kRecordVariable);
  if (record && *record) {
    std::ofstream(record, std::ios::trunc).flush();
    auto recording = std::make_unique<RecordingBridge>(std::move(layer));
    recording->SetLogFile(record);
    engine::Debug::Log(std::string("desktop-java: recording the Java calls to ") + record);
    JavaBridge::Install(std::move(recording));
  } else {
    JavaBridge::Install(std::move(layer));
  }
  if (!assetPackRoot.empty()) AssetPacks::Instance().SetRoot(assetPackRoot);
  ref.Start();
  return ref;
}

}  // namespace platform
