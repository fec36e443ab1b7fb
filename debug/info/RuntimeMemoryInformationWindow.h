#pragma once
// A sample of loaded objects of one kind, largest first, with probable
// duplicates (same name, type and size as the one before) highlighted.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"

namespace CommonGameModule::Debugger {

class RuntimeMemoryInformationWindow : public GameFramework::ScrollableDebuggerWindowBase {
 public:
  struct ObjectRecord {
    std::string Name, Type;
    std::int64_t Size = 0;
    bool Highlight = false;
  };
  // Every loaded object of the kind, as name, type and size.
  using Lister = std::function<std::vector<ObjectRecord>()>;
  static constexpr size_t MaxShownSamples = 300;

  RuntimeMemoryInformationWindow(std::string typeName, Lister lister)
      : typeName_(std::move(typeName)), lister_(std::move(lister)) {}

  void TakeSample();
  static int CompareRecords(const ObjectRecord& a, const ObjectRecord& b);
  const std::vector<ObjectRecord>& samples() const { return samples_; }
  int duplicateSampleCount() const { return duplicateSampleCount_; }

 protected:
  void DrawWindowContent() override;

 private:
  std::string typeName_;
  Lister lister_;
  std::vector<ObjectRecord> samples_;
  std::optional<std::chrono::system_clock::time_point> sampleTime_;  // none: never sampled
  std::int64_t sampleSize_ = 0;
  int duplicateSampleCount_ = 0;
  std::int64_t duplicateSampleSize_ = 0;
};

}  // namespace CommonGameModule::Debugger
