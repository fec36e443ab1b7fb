#include "framework/MsgDispatcher.h"

#include <memory>
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// Never destroyed: handlers leave the bus from destructors that may run at process exit.
std::unique_ptr<MsgDispatcher>& Slot() {
  static auto* bus = new std::unique_ptr<MsgDispatcher>();
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("MsgDispatcher", [] { MsgDispatcher::ClearEvent(); });
  return *bus;
}
}  // namespace

MsgDispatcher& MsgDispatcher::Bus() {
  auto& s = Slot();
  if (!s) s.reset(new MsgDispatcher());
  return *s;
}

void MsgDispatcher::AddEventListener(const std::string& name, const EventHandler& handler) {
  if (!handler) return;
  Bus().table_[name].Add(handler);
}

void MsgDispatcher::RemoveEventListener(const std::string& name, const EventHandler& handler) {
  auto& table = Bus().table_;
  auto it = table.find(name);
  if (it == table.end()) return;
  it->second.RemoveLast(handler);
  if (it->second.Empty()) table.erase(it);
}

void MsgDispatcher::SendMessage(const std::string& name, const ArgList& args) {
  auto& table = Bus().table_;
  auto it = table.find(name);
  if (it == table.end()) return;
  // Copying the multicast shares its list, so handlers may change the table freely.
  Multicast handlers = it->second;
  handlers.Invoke(args);
}

void MsgDispatcher::SendMessage(const std::string& name) {
  static const ArgList none;
  SendMessage(name, none);
}

void MsgDispatcher::SendMessageGetKey(const std::string& name, const ArgList& args) {
  auto& table = Bus().table_;
  auto it = table.find(name);
  if (it == table.end()) return;
  ArgList withKey;
  withKey.reserve(args.size() + 1);
  withKey = args;
  withKey.emplace_back(name);
  Multicast handlers = it->second;
  handlers.Invoke(withKey);
}

bool MsgDispatcher::HasEventListener(const std::string& name) {
  auto& table = Bus().table_;
  auto it = table.find(name);
  return it != table.end() && !it->second.Empty();
}

void MsgDispatcher::ClearEvent() {
  // A send in progress keeps its own copy of the handler list; the old bus can go.
  Slot().reset(new MsgDispatcher());
}

}  // namespace GameFramework
