#include "debug/info/RuntimeMemoryInformationWindow.h"

#include <algorithm>
#include <ctime>

#include "debug/info/InfoText.h"

namespace CommonGameModule::Debugger {
namespace {

using GameFramework::Gui;
using GameFramework::GuiOptions;

std::string Yellow(const std::string& s, bool on) { return on ? "<color=yellow>" + s + "</color>" : s; }

}  // namespace

int RuntimeMemoryInformationWindow::CompareRecords(const ObjectRecord& a, const ObjectRecord& b) {
  if (a.Size != b.Size) return a.Size > b.Size ? -1 : 1;
  if (int c = a.Type.compare(b.Type)) return c;
  return a.Name.compare(b.Name);
}

void RuntimeMemoryInformationWindow::TakeSample() {
  sampleTime_ = std::chrono::system_clock::now();
  sampleSize_ = duplicateSampleSize_ = 0;
  duplicateSampleCount_ = 0;
  samples_ = lister_ ? lister_() : std::vector<ObjectRecord>{};
  for (auto& r : samples_) {
    r.Highlight = false;
    sampleSize_ += r.Size;
  }
  std::stable_sort(samples_.begin(), samples_.end(),
                   [](const ObjectRecord& a, const ObjectRecord& b) { return CompareRecords(a, b) < 0; });
  for (size_t i = 1; i < samples_.size(); ++i) {
    const auto& prev = samples_[i - 1];
    auto& r = samples_[i];
    if (r.Name == prev.Name && r.Type == prev.Type && r.Size == prev.Size) {
      r.Highlight = true;
      ++duplicateSampleCount_;
      duplicateSampleSize_ += r.Size;
    }
  }
}

void RuntimeMemoryInformationWindow::DrawWindowContent() {
  auto& gui = Gui();
  InfoText::BeginBox("<b>" + typeName_ + " Runtime Memory Information</b>");
  GuiOptions button;
  button.height = 30;
  if (gui.Button("Take Sample for " + typeName_, button)) TakeSample();
  if (!sampleTime_) {
    gui.Label("<b>Please take sample for " + typeName_ + " first.</b>");
    return InfoText::EndBox();
  }
  const std::string head = "<b>" + std::to_string(samples_.size()) + " " + typeName_ + "s (" +
                           FormatByteSize(sampleSize_) + ") obtained at " + InfoText::LocalTimeText(*sampleTime_);
  if (duplicateSampleCount_ == 0)
    gui.Label(head + ".</b>");
  else
    gui.Label(head + ", while " + std::to_string(duplicateSampleCount_) + " " + typeName_ + "s (" +
              FormatByteSize(duplicateSampleSize_) + ") might be duplicated.</b>");
  if (!samples_.empty()) {
    gui.BeginHorizontal();
    gui.Label("<b>" + typeName_ + " Name</b>");
    gui.FlexibleSpace();  // the fixed columns line up on the right
    gui.Label("<b>Type</b>", InfoText::Width(240));
    gui.Label("<b>Size</b>", InfoText::Width(80));
    gui.EndHorizontal();
  }
  const size_t shown = std::min(samples_.size(), MaxShownSamples);
  for (size_t i = 0; i < shown; ++i) {
    const auto& r = samples_[i];
    gui.BeginHorizontal();
    gui.Label(Yellow(r.Name, r.Highlight));
    gui.FlexibleSpace();
    gui.Label(Yellow(r.Type, r.Highlight), InfoText::Width(240));
    gui.Label(Yellow(FormatByteSize(r.Size), r.Highlight), InfoText::Width(80));
    gui.EndHorizontal();
  }
  InfoText::EndBox();
}

}  // namespace CommonGameModule::Debugger
