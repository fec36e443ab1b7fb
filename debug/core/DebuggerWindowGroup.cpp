/*
 * Keeps one level of a window tree and resolves "/"-separated paths by taking off the first
 * segment and handing the rest to the sub-group of that name. Registering creates the sub-groups a
 * path needs, while lookup, selection and removal only follow existing ones. The list of windows
 * and the list of names run in parallel, so a selected index fits both. Enter, leave and update
 * calls go to the selected window alone and so travel down one branch of the tree.
 */
#include "debug/core/DebuggerWindowGroup.h"

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

namespace {
// Splits at the first "/" unless it is missing or the last character.
bool SplitPath(const std::string& path, std::string& head, std::string& rest) {
  // "A/B/C" gives head "A" and rest "B/C"; "A/" does not split, so its slash stays part of a plain
  // name.
  const size_t at = path.find('/');
  if (at == std::string::npos || at + 1 == path.size()) return false;
  head = path.substr(0, at);
  rest = path.substr(at + 1);
  return true;
}
}  // namespace

IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
  // SetSelectedIndex stores its argument unchecked, and an empty group still has index 0, so the
  // range is tested here on each use.
  if (m_SelectedIndex < 0 || m_SelectedIndex >= DebuggerWindowCount()) return nullptr;
  return m_DebuggerWindows[static_cast<size_t>(m_SelectedIndex)].second.get();
}

int DebuggerWindowGroup::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < m_DebuggerWindows.size(); ++i)
    if (m_DebuggerWindows[i].first == name) return static_cast<int>(i);
  return -1;
}

void DebuggerWindowGroup::RefreshNames() {
  // Rebuilt from the window list after each change to it, so that both lists keep the same order.
  m_DebuggerWindowNames.clear();
  for (const auto& [name, w] : m_DebuggerWindows) m_DebuggerWindowNames.push_back(name);
}

DebuggerWindowGroup* DebuggerWindowGroup::ChildGroup(const std::string& name) const {
  const int i = IndexOf(name);
  if (i < 0) return nullptr;
  auto* group = dynamic_cast<DebuggerWindowGroup*>(m_DebuggerWindows[static_cast<size_t>(i)].second.get());
  if (!group) throw GameFrameworkException("Path is invalid.");
  return group;
}

void DebuggerWindowGroup::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) {
  if (path.empty()) throw GameFrameworkException("Path is invalid.");
  std::string head, rest;
  if (SplitPath(path, head, rest)) {
    const int i = IndexOf(head);
    if (i >= 0) {
      auto* group = dynamic_cast<DebuggerWindowGroup*>(m_DebuggerWindows[static_cast<size_t>(i)].second.get());
      if (!group)
        throw GameFrameworkException("Debugger window has been registered, can not create debugger window group.");
      // Only the deepest group gains an entry, so this level's names need no refresh.
      group->RegisterDebuggerWindow(rest, std::move(window));
      return;
    }
    // The window goes in before the new group is listed, so a failure leaves no empty group.
    auto group = std::make_shared<DebuggerWindowGroup>();
    group->RegisterDebuggerWindow(rest, std::move(window));
    m_DebuggerWindows.emplace_back(head, std::move(group));
    RefreshNames();
    return;
  }
  if (IndexOf(path) >= 0) throw GameFrameworkException("Debugger window has been registered.");
  m_DebuggerWindows.emplace_back(path, std::move(window));
  RefreshNames();
}

IDebuggerWindow* DebuggerWindowGroup::GetDebuggerWindow(const std::string& path) const {
  if (path.empty()) return nullptr;
  std::string head, rest;
  if (SplitPath(path, head, rest)) {
    DebuggerWindowGroup* group = ChildGroup(head);
    return group ? group->GetDebuggerWindow(rest) : nullptr;
  }
  const int i = IndexOf(path);
  return i < 0 ? nullptr : m_DebuggerWindows[static_cast<size_t>(i)].second.get();
}

bool DebuggerWindowGroup::SelectDebuggerWindow(const std::string& path) {
  if (path.empty()) return false;
  std::string head, rest;
  if (SplitPath(path, head, rest)) {
    DebuggerWindowGroup* group = ChildGroup(head);
    if (!group) return false;
    // Each level on the path selects its own segment before going deeper. Only indexes change:
    // OnEnter and OnLeave are not called from here.
    m_SelectedIndex = IndexOf(head);
    return group->SelectDebuggerWindow(rest);
  }
  const int i = IndexOf(path);
  if (i < 0) return false;
  m_SelectedIndex = i;
  return true;
}

bool DebuggerWindowGroup::UnregisterDebuggerWindow(const std::string& path) {
  if (path.empty()) return false;
  std::string head, rest;
  if (SplitPath(path, head, rest)) {
    DebuggerWindowGroup* group = ChildGroup(head);
    // A sub-group stays listed even when its last window goes.
    return group && group->UnregisterDebuggerWindow(rest);
  }
  const int i = IndexOf(path);
  if (i < 0) return false;
  // The local pointer keeps the window alive after its entry is erased, so Shutdown runs on a live
  // object that the list no longer holds.
  auto window = std::move(m_DebuggerWindows[static_cast<size_t>(i)].second);
  m_DebuggerWindows.erase(m_DebuggerWindows.begin() + i);
  window->Shutdown();
  RefreshNames();
  return true;
}

void DebuggerWindowGroup::Shutdown() {
  // Taken out first: a window's Shutdown may not reach back into a list being walked.
  auto windows = std::move(m_DebuggerWindows);
  m_DebuggerWindows.clear();
  for (auto& [name, w] : windows) w->Shutdown();
  RefreshNames();
}

void DebuggerWindowGroup::OnEnter() {
  if (auto* w = SelectedWindow()) w->OnEnter();
}
void DebuggerWindowGroup::OnLeave() {
  if (auto* w = SelectedWindow()) w->OnLeave();
}
void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (auto* w = SelectedWindow()) w->OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace GameFramework
