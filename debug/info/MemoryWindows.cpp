#include "debug/info/MemoryWindows.h"

#include <algorithm>
#include <ctime>
#include <typeinfo>

#include "debug/info/InfoText.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "framework/base/TypeName.h"
#include "framework/pools/ReferencePool.h"

namespace CommonGameModule::Debugger {
namespace {

using GameFramework::Gui;
using GameFramework::GuiOptions;
using GameFramework::ReferencePoolInfo;
using GameFramework::TypeName;

template <class T>
RuntimeMemoryInformationWindow::Lister ObjectsOf() {
  return [] {
    std::vector<RuntimeMemoryInformationWindow::ObjectRecord> out;
    for (engine::Object* o : engine::Object::AllObjects())
      if (dynamic_cast<T*>(o)) out.push_back({o->Name(), ShortTypeName(*o), o->RuntimeMemorySize(), false});
    return out;
  };
}

RuntimeMemoryInformationWindow::Lister NoObjects() {
  return [] { return std::vector<RuntimeMemoryInformationWindow::ObjectRecord>{}; };
}

}  // namespace

std::string ShortTypeName(const engine::Object& object) {
  return std::string(TypeName::Simple(TypeName::Of(typeid(object))));
}

RuntimeMemorySummaryWindow::RuntimeMemorySummaryWindow()
    : lister_([] {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (engine::Object* o : engine::Object::AllObjects()) out.emplace_back(ShortTypeName(*o), o->RuntimeMemorySize());
        return out;
      }) {}

int RuntimeMemorySummaryWindow::CompareRecords(const TypeRecord& a, const TypeRecord& b) {
  if (a.Size != b.Size) return a.Size > b.Size ? -1 : 1;
  if (a.Count != b.Count) return a.Count < b.Count ? -1 : 1;
  return a.Name.compare(b.Name);
}

void RuntimeMemorySummaryWindow::TakeSample() {
  records_.clear();
  sampleTime_ = std::chrono::system_clock::now();
  sampleCount_ = 0;
  sampleSize_ = 0;
  for (const auto& [name, size] : lister_ ? lister_() : std::vector<std::pair<std::string, std::int64_t>>{}) {
    ++sampleCount_;
    sampleSize_ += size;
    auto it = std::find_if(records_.begin(), records_.end(), [&](const TypeRecord& r) { return r.Name == name; });
    if (it == records_.end()) it = records_.insert(records_.end(), TypeRecord{name});
    ++it->Count;
    it->Size += size;
  }
  std::stable_sort(records_.begin(), records_.end(),
                   [](const TypeRecord& a, const TypeRecord& b) { return CompareRecords(a, b) < 0; });
}

void RuntimeMemorySummaryWindow::DrawWindowContent() {
  auto& gui = Gui();
  InfoText::BeginBox("<b>Runtime Memory Summary</b>");
  GuiOptions button;
  button.height = 30;
  if (gui.Button("Take Sample", button)) TakeSample();
  if (!sampleTime_) {
    gui.Label("<b>Please take sample first.</b>");
    return InfoText::EndBox();
  }
  gui.Label("<b>" + std::to_string(sampleCount_) + " Objects (" + FormatByteSize(sampleSize_) + ") obtained at " +
            InfoText::LocalTimeText(*sampleTime_) + ".</b>");
  gui.BeginHorizontal();
  // The name takes what the fixed columns leave, so they line up on the right.
  gui.Label("<b>Type</b>");
  gui.FlexibleSpace();
  gui.Label("<b>Count</b>", InfoText::Width(120));
  gui.Label("<b>Size</b>", InfoText::Width(120));
  gui.EndHorizontal();
  for (const auto& r : records_) {
    gui.BeginHorizontal();
    gui.Label(r.Name);
    gui.FlexibleSpace();
    gui.Label(std::to_string(r.Count), InfoText::Width(120));
    gui.Label(FormatByteSize(r.Size), InfoText::Width(120));
    gui.EndHorizontal();
  }
  InfoText::EndBox();
}

std::string ReferencePoolInformationWindow::AssemblyOf(const std::string& fullTypeName) {
  const auto dot = fullTypeName.find('.');
  return dot == std::string::npos ? std::string("(global)") : fullTypeName.substr(0, dot);
}

int ReferencePoolInformationWindow::CompareInfos(const ReferencePoolInfo& a, const ReferencePoolInfo& b,
                                                 bool fullName) {
  if (fullName) return a.Type().compare(b.Type());
  return TypeName::Simple(a.Type()).compare(TypeName::Simple(b.Type()));
}

void ReferencePoolInformationWindow::DrawReferencePoolInfo(const ReferencePoolInfo& info) {
  auto& gui = Gui();
  gui.BeginHorizontal();
  gui.Label(showFullClassName_ ? info.Type() : std::string(TypeName::Simple(info.Type())));
  gui.FlexibleSpace();
  for (int n : {info.UnusedReferenceCount(), info.UsingReferenceCount(), info.AcquireReferenceCount(),
                info.ReleaseReferenceCount(), info.AddReferenceCount(), info.RemoveReferenceCount()})
    gui.Label(std::to_string(n), InfoText::Width(60));
  gui.EndHorizontal();
}

void ReferencePoolInformationWindow::DrawWindowContent() {
  auto& gui = Gui();
  InfoText::BeginBox("<b>Reference Pool Information</b>");
  DrawItem("Enable Strict Check", InfoText::Flag(GameFramework::ReferencePool::EnableStrictCheck()));
  DrawItem("Reference Pool Count", std::to_string(GameFramework::ReferencePool::Count()));
  InfoText::EndBox();
  showFullClassName_ = gui.Toggle(showFullClassName_, "Show Full Class Name");

  referencePoolInfosByAssembly_.clear();
  for (auto& info : GameFramework::ReferencePool::GetAllReferencePoolInfos()) {
    const std::string assembly = AssemblyOf(info.Type());
    auto it = std::find_if(referencePoolInfosByAssembly_.begin(), referencePoolInfosByAssembly_.end(),
                           [&](const auto& g) { return g.first == assembly; });
    if (it == referencePoolInfosByAssembly_.end())
      it = referencePoolInfosByAssembly_.insert(referencePoolInfosByAssembly_.end(), {assembly, {}});
    it->second.push_back(std::move(info));
  }
  for (auto& [assembly, infos] : referencePoolInfosByAssembly_) {
    InfoText::BeginBox("<b>Assembly: " + assembly + "</b>");
    gui.BeginHorizontal();
    gui.Label(showFullClassName_ ? "<b>Full Class Name</b>" : "<b>Class Name</b>");
    gui.FlexibleSpace();
    for (const char* h : {"<b>Unused</b>", "<b>Using</b>", "<b>Acquire</b>", "<b>Release</b>", "<b>Add</b>",
                          "<b>Remove</b>"})
      gui.Label(h, InfoText::Width(60));
    gui.EndHorizontal();
    if (infos.empty()) {
      gui.Label("<i>Reference Pool is Empty ...</i>");
    } else {
      const bool full = showFullClassName_;
      std::stable_sort(infos.begin(), infos.end(),
                       [full](const auto& a, const auto& b) { return CompareInfos(a, b, full) < 0; });
      for (const auto& info : infos) DrawReferencePoolInfo(info);
    }
    InfoText::EndBox();
  }
}

std::vector<std::pair<std::string, std::shared_ptr<RuntimeMemoryInformationWindow>>> RuntimeMemoryKindWindows() {
  auto make = [](const char* type, RuntimeMemoryInformationWindow::Lister lister) {
    return std::make_shared<RuntimeMemoryInformationWindow>(type, std::move(lister));
  };
  return {
      {"Profiler/Memory/All", make("Object", ObjectsOf<engine::Object>())},
      {"Profiler/Memory/贴图", make("Texture2D", ObjectsOf<engine::Texture2D>())},
      {"Profiler/Memory/Mesh", make("Mesh", NoObjects())},
      {"Profiler/Memory/材质", make("Material", ObjectsOf<engine::Material>())},
      {"Profiler/Memory/Shader", make("Shader", NoObjects())},
      {"Profiler/Memory/动画", make("AnimationClip", ObjectsOf<engine::AnimationClip>())},
      {"Profiler/Memory/音频", make("AudioClip", ObjectsOf<engine::AudioClip>())},
      {"Profiler/Memory/Font", make("Font", ObjectsOf<engine::Font>())},
      {"Profiler/Memory/Text", make("TextAsset", ObjectsOf<engine::TextAsset>())},
      {"Profiler/Memory/序列化", make("ScriptableObject", NoObjects())},
  };
}

}  // namespace CommonGameModule::Debugger
