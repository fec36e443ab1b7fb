/*
 * Decides which red-dot badges are lit and redraws them on notice. Start builds one trigger per
 * type from the registry, badges add themselves to the listener lists in Awake, and NotifyAll asks
 * the triggers again for the badges listening to a type. Init empties both maps, so a badge has to
 * register after it to be notified.
 */
#include "ui/widgets/RedDotModule.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"

namespace GameFramework {

namespace {
// The list is created on first use, so registering works even during static initialisation. The
// reset hook is added once, along with it.
std::vector<RedDotTriggerRegistry::Entry>& Entries() {
  static std::vector<RedDotTriggerRegistry::Entry> list;
  static bool once = [] {
    TestResets::Add("RedDotTriggerRegistry", [] { list.clear(); });
    return true;
  }();
  (void)once;
  return list;
}
}  // namespace

void RedDotTriggerRegistry::Add(Entry e) { Entries().push_back(std::move(e)); }
const std::vector<RedDotTriggerRegistry::Entry>& RedDotTriggerRegistry::All() { return Entries(); }
void RedDotTriggerRegistry::Reset() { Entries().clear(); }

void RedDotModule::Init(const ArgList&) {
  triggers_.clear();
  listeners_.clear();
  SetInitialized(true);
  CLog::Log("初始化RedDotModule完成");
  Complete();
}

// Only entries for the running game are built. Entries registered later have no trigger until
// Start runs again, and for a repeated type the last entry wins.
void RedDotModule::Start() {
  for (const auto& e : RedDotTriggerRegistry::All()) {
    CLog::Log(e.fullName);
    if (e.record.GameName != AppSetting::MineGameName() || !e.make) continue;
    auto trigger = e.make();
    if (triggers_.count(e.record.RedDotType))
      CLog::Warning(FormatMessage("RedDotModule---注册红点触发器时，检测到有红点类型【{0}】有重复的触发器，程序将使用最新的触发器",
                                  std::to_string(e.record.RedDotType)));
    triggers_[e.record.RedDotType] = std::move(trigger);
  }
}

void RedDotModule::AddRedDotItem(const std::vector<int>& types, RedDotItemBase* item) {
  for (int t : types) listeners_[t].emplace_back(item);
}

// Searches the lists of all types, so removal works even if the badge's redDotTypes changed after
// it registered. Dead references go too.
void RedDotModule::RemoveRedDotItem(RedDotItemBase* item) {
  for (auto& [type, list] : listeners_)
    std::erase_if(list, [item](const engine::Ref<RedDotItemBase>& r) { return r.Get() == item || !r; });
}

// One due type is enough, and the search stops there. A type without a trigger counts as not due;
// args may be null, as CheckRedDot passes it.
bool RedDotModule::CheckShowRedDot(const std::vector<int>& types, const RedDotArgsBase* args) const {
  for (int t : types) {
    auto it = triggers_.find(t);
    if (it != triggers_.end() && it->second->ShowRedDot(args)) return true;
  }
  return false;
}

void RedDotModule::NotifyAll(int redDotType, const RedDotArgsBase* args) {
  auto it = listeners_.find(redDotType);
  if (it == listeners_.end()) return;
  auto badges = it->second;  // a redraw may add or remove badges
  for (auto& ref : badges) {
    RedDotItemBase* badge = ref.Get();
    if (!badge) continue;
    // All types of the badge are asked, not just the notified one: a badge on types 1 and 2 stays
    // lit after a notice for 1 while 2 is due. The triggers of the other types receive the same
    // args.
    bool state = CheckShowRedDot(badge->redDotTypes, args);
    if (state == badge->isShowRedDot()) continue;
    // During the redraw isShowRedDot() still returns the old state.
    badge->RefreshRedDot(state);
    badge->SetShowRedDot(state);
  }
}

void RedDotItemBase::Awake() {
  // Fills redDotTypes, so it must come before the registration that reads them.
  SaveRedDotTyoes();
  if (auto* m = GameFrameEntry::HaveModule<RedDotModule>()) m->AddRedDotItem(redDotTypes, this);
}

// Redraws even when the state is unchanged, so the first picture matches the flag. Without the
// module the dot is off.
void RedDotItemBase::CheckRedDot() {
  auto* m = GameFrameEntry::HaveModule<RedDotModule>();
  bool state = m && m->CheckShowRedDot(redDotTypes, nullptr);
  RefreshRedDot(state);
  isShowRedDot_ = state;
}

void RedDotItemBase::OnDestroy() {
  if (auto* m = GameFrameEntry::HaveModule<RedDotModule>()) m->RemoveRedDotItem(this);
}

}  // namespace GameFramework
