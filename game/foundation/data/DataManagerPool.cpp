/*
 * Keeps the list of registered manager types and owns the live managers made from it. Registration
 * comes first; OnInit then creates the managers of the current game, SaveData and the server calls
 * work on them, and OnRelease saves once more before destroying them. The type list and the save
 * switch live outside the pool object, so they do not depend on its lifetime.
 */
#include "game/foundation/data/DataManagerPool.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
// What is needed to build a manager later: className becomes its data key, and attribute carries
// its game name and whether it syncs.
struct TypeEntry {
  std::type_index type;
  std::string className;
  ModelRegister attribute;
  DataManagerPool::Factory factory;
};
// Built on first call, so types registered during static initialization find the list ready
// whatever the order of the source files.
std::vector<TypeEntry>& Types() {
  static std::vector<TypeEntry> t;
  return t;
}
bool& SaveDisabled() {
  static bool d = false;
  return d;
}
// The reset is added once, on the first call, and puts both the pool and the save switch back to
// their starting state.
std::unique_ptr<DataManagerPool>& Holder() {
  static std::unique_ptr<DataManagerPool> p;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("DataManagerPool", [] {
    Holder().reset();
    SaveDisabled() = false;
  });
  return p;
}
}  // namespace

DataManagerPool& DataManagerPool::Instance() {
  if (!Holder()) Holder() = std::make_unique<DataManagerPool>();
  return *Holder();
}

void DataManagerPool::RegisterType(std::type_index type, const std::string& className, ModelRegister attribute,
                                   Factory factory) {
  // The first registration of a type wins; a repeat is ignored, even with another name or factory.
  for (const auto& t : Types())
    if (t.type == type) return;
  Types().push_back({type, className, std::move(attribute), std::move(factory)});
}

void DataManagerPool::ClearTypes() { Types().clear(); }

std::vector<std::string> DataManagerPool::TypeNames(const std::string& gameName) {
  std::vector<std::string> names;
  for (const auto& t : Types())
    if (t.attribute.GameName == gameName) names.push_back(t.className);
  return names;
}

// Builds a throwaway manager that never joins the pool and whose OnInit is not called. Loading
// empty text makes it start fresh, and captured_ makes its save land in the local string. An
// unknown game or key, or a manager that throws, gives empty text.
std::string DataManagerPool::FreshRecord(const std::string& gameName, const std::string& key) {
  for (const auto& t : Types()) {
    if (t.attribute.GameName != gameName || t.className != key) continue;
    std::string text;
    auto manager = t.factory();
    manager->dataKey_ = t.className;
    manager->autoSyn = t.attribute.AutoSyn;
    manager->captured_ = &text;
    try {
      manager->UpdateDataCallBack("");
      manager->OnSave();
    } catch (const std::exception& ex) {
      CLog::Warning("新记录[" + key + "]无法生成=" + ex.what());
      text.clear();
    }
    return text;
  }
  return {};
}

void DataManagerPool::SetSaveDisabled(bool disabled) {
  SaveDisabled() = disabled;
  engine::Debug::LogWarning(disabled ? "禁用数据全局存储" : "激活数据全局存储");
}
bool DataManagerPool::IsSaveDisabled() { return SaveDisabled(); }

void DataManagerPool::OnInit() {
  SaveDisabled() = false;
  if (autoRegister) {
    const std::string& game = AppSetting::MineGameName();
    for (const auto& t : Types()) {
      if (t.attribute.GameName != game) continue;
      auto manager = t.factory();
      manager->dataKey_ = t.className;
      manager->autoSyn = t.attribute.AutoSyn;
      // Managers are initialized in registration order.
      AddModel(t.type, std::move(manager), true);
    }
  }
  CLog::FrameworkLog("初始化DataManagerPool完成");
}

DataManagerBase* DataManagerPool::AddModel(std::type_index type, std::unique_ptr<DataManagerBase> manager,
                                           bool init) {
  for (const auto& t : Types())
    if (t.type == type) {
      // The registered sync setting replaces whatever the manager came with, while a data key that
      // is already set is kept.
      manager->autoSyn = t.attribute.AutoSyn;
      if (manager->dataKey_.empty()) manager->dataKey_ = t.className;
    }
  for (const auto& e : managers_) {
    if (e.type != type) continue;
    CLog::Error("已添加过数据管理器:" + manager->DataKey());
    // The manager passed in is destroyed on return without OnInit; the caller gets the one already
    // held.
    return e.manager.get();
  }
  // OnInit runs before the manager joins the list, so a lookup of its own type from there finds
  // nothing, and one that throws is not added.
  if (init) manager->OnInit();
  managers_.push_back({type, std::move(manager)});
  return managers_.back().manager.get();
}

void DataManagerPool::SaveData() {
  if (SaveDisabled()) {
    CLog::Warning("数据存储功能被禁用了");
    return;
  }
  for (auto& e : managers_) {
    // Caught one by one, so a manager that fails to save does not keep the others from saving.
    try {
      e.manager->OnSave();
    } catch (const std::exception& ex) {
      CLog::Error("保存数据[" + e.manager->DataKey() + "]时发生异常=" + ex.what());
    }
  }
}

void DataManagerPool::OnRelease() {
  // The last save honours the switch: records wiped at log-out are not
  // written back while the game shuts down.
  SaveData();
  // Every manager is released before the first is destroyed, so OnRelease can still reach the
  // others.
  for (auto& e : managers_) e.manager->OnRelease();
  managers_.clear();
  SaveDisabled() = false;
}

DataManagerBase* DataManagerPool::Find(std::type_index type, const char* name) {
  for (auto& e : managers_)
    if (e.type == type) return e.manager.get();
  std::string shown = name;
  // A registered type is logged under its class name; the caller's name serves only for
  // unregistered ones.
  for (const auto& t : Types())
    if (t.type == type) shown = t.className;
  CLog::Warning("未找到[" + shown + "]数据管理器");
  return nullptr;
}

DataManagerBase* DataManagerPool::FindByKey(const std::string& dataKey) {
  for (auto& e : managers_)
    if (e.manager->DataKey() == dataKey) return e.manager.get();
  return nullptr;
}

// Returns true only when the cloud's text was taken over as the record. The text is checked,
// brought into range and loaded with readingCloud_ set, and is written to disk only after loading
// succeeded.
bool DataManagerPool::ReceiveServerData(const std::string& dataKey, const std::string& text) {
  DataManagerBase* m = FindByKey(dataKey);
  if (!m) return false;
  CLog::Log("接收到服务器回传数据Key[" + dataKey + "] Info[" + text + "]");
  // Nesting is checked before any parsing, and empty text passes only for managers that treat it
  // as a record.
  bool refused = engine::JsonDepth::TooDeep(text) || (text.empty() && !m->emptyTextIsRecord);
  const std::string inRange = refused ? text : m->BringIntoRange(text, false);
  if (!refused) {
    // A damaged mark while the cloud's text is read is the cloud's, and
    // nothing is saved until it is known to be a record.
    m->readingCloud_ = true;
    m->cloudRefused_ = false;
    try {
      m->UpdateDataCallBack(inRange);
    } catch (const std::exception& e) {
      CLog::Warning("cloud record [" + dataKey + "]: " + e.what());
      m->cloudRefused_ = true;
    }
    m->readingCloud_ = false;
    refused = m->cloudRefused_;
  }
  if (refused) {
    CLog::Warning("cloud record [" + dataKey +
                  "] cannot be read: refused; the local record stays in use and is uploaded at the next sync");
    // The manager may have been left half loaded, so the local record is read again; false keeps
    // the load from asking the server once more.
    m->UpdataData(false);
    return false;
  }
  // Writing the file directly bypasses SaveLocalData, so a record that just came from the server
  // neither raises its version nor goes back as an upload.
  if (m->saveToLocal) m->WriteLocalFile(inRange);
  return true;
}

void DataManagerPool::UploadData(const std::vector<std::string>& dataKeys) {
  for (const auto& key : dataKeys) {
    DataManagerBase* m = FindByKey(key);
    if (!m) continue;
    CLog::Log("Login:账号数据同步 ------需要上传数据[" + key + "]");
    // With local saving off, OnSave only queues the upload: the file is not rewritten and the
    // version is not raised. The old setting is put back afterwards, also when OnSave throws a
    // standard exception.
    const bool local = m->saveToLocal;
    m->saveToLocal = false;
    // An unchanged text must still reach the queue.
    m->lastSavedMd5.clear();
    try {
      m->OnSave();
    } catch (const std::exception& ex) {
      CLog::Error("保存数据[" + key + "]时发生异常=" + ex.what());
    }
    m->saveToLocal = local;
  }
}

// The pointers stay owned by the pool and end with OnRelease.
const std::vector<DataManagerBase*> DataManagerPool::Managers() const {
  std::vector<DataManagerBase*> out;
  for (const auto& e : managers_) out.push_back(e.manager.get());
  return out;
}

}  // namespace GameFramework
