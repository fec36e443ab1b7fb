#pragma once
// The memory pages of the overlay beside the per-kind windows: the sample of
// every loaded object totalled by type, the reference pool's counters, and
// the per-kind windows over the engine's objects.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "debug/info/RuntimeMemoryInformationWindow.h"
#include "framework/pools/ReferencePoolInfo.h"

namespace engine {
class Object;
}

namespace CommonGameModule::Debugger {

// The objects' short type name ("Texture2D"), as the windows show it.
std::string ShortTypeName(const engine::Object& object);

class RuntimeMemorySummaryWindow : public GameFramework::ScrollableDebuggerWindowBase {
 public:
  struct TypeRecord {
    std::string Name;
    int Count = 0;
    std::int64_t Size = 0;
  };
  // Every loaded object, as (type name, size); the engine's objects by default.
  using Lister = std::function<std::vector<std::pair<std::string, std::int64_t>>()>;

  RuntimeMemorySummaryWindow();
  explicit RuntimeMemorySummaryWindow(Lister lister) : lister_(std::move(lister)) {}

  void TakeSample();
  static int CompareRecords(const TypeRecord& a, const TypeRecord& b);
  const std::vector<TypeRecord>& records() const { return records_; }

 protected:
  void DrawWindowContent() override;

 private:
  Lister lister_;
  std::vector<TypeRecord> records_;
  std::optional<std::chrono::system_clock::time_point> sampleTime_;  // none: never sampled
  int sampleCount_ = 0;
  std::int64_t sampleSize_ = 0;
};

class ReferencePoolInformationWindow : public GameFramework::ScrollableDebuggerWindowBase {
 public:
  // Keeps the shared row style as the other windows set it.
  void Initialize(const GameFramework::ArgList&) override {}
  static int CompareInfos(const GameFramework::ReferencePoolInfo& a, const GameFramework::ReferencePoolInfo& b,
                          bool fullName);
  // The library a pooled type belongs to: its outermost namespace.
  static std::string AssemblyOf(const std::string& fullTypeName);

 protected:
  void DrawWindowContent() override;

 private:
  void DrawReferencePoolInfo(const GameFramework::ReferencePoolInfo& info);
  bool showFullClassName_ = false;
  std::vector<std::pair<std::string, std::vector<GameFramework::ReferencePoolInfo>>> referencePoolInfosByAssembly_;
};

// The ten per-kind windows in their menu order, each over the engine's
// objects of its kind; kinds this engine has no objects of sample empty.
std::vector<std::pair<std::string, std::shared_ptr<RuntimeMemoryInformationWindow>>> RuntimeMemoryKindWindows();

}  // namespace CommonGameModule::Debugger
